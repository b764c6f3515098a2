// Days and seasons: join each number or month on the left with what it belongs to on the right.

#include "rooms/framework/roomplan.h"

namespace level42art {
using namespace room;
const std::string dir = "assets/doors/door42/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door42.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }

}  // namespace level42art

namespace level42 {
using namespace room;

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {matchingAnswer(), alwaysOnScreen({28, 277, 44, 356}), "the pictures on the two boards"},
};

RoomPlan plan() {
    return {
        .hint =
            "Pair the numbers and months on the left with what they belong to on the right. Think "
            "of orbits, and of the seasons south of the equator.",
        .art = {level42art::getMainRoom, level42art::getDoorOpen, level42art::getBriefcase},
        .layers = {States, Keys, InventoryBar, MatchingPictures, Door},
        // left rows 1 to 4, right rows 1 to 4, and the four pairs (lines 2, 5, 11, 16)
        .matching =
            MatchingPlan{
                .dir = level42art::dir,
                .pictures = {"27.jpg", "365.jpg", "january.jpg", "June.jpg", "Earth.jpg",
                             "Moon.jpg", "summer.jpg", "Winter.jpg"},
                .pairs = {{
                    {1, 2},  // 27 days and the Moon
                    {2, 1},  // 365 days and the Earth
                    {3, 3},  // January and summer
                    {4, 4},  // June and winter
                }},
                .labels = {"27 days with the Moon", "365 days with the Earth",
                           "January with summer", "June with winter"},
            },
        .clues = clues,
    };
}
}  // namespace level42
