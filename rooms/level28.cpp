// Pairs across the world: join each thing on the left with its counterpart on the right.

#include "rooms/framework/roomplan.h"

namespace level28art {
using namespace room;
const std::string dir = "assets/doors/door28/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door28.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }

}  // namespace level28art

namespace level28 {
using namespace room;

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {matchingAnswer(), alwaysOnScreen({20, 290, 10, 360}),
     "the things of the East and of the West on the two boards"},
};

RoomPlan plan() {
    return {
        .hint =
            "Each picture on the left has a partner of the same kind on the right. Tap one on each "
            "side to join them with a line.",
        .art = {level28art::getMainRoom, level28art::getDoorOpen, level28art::getBriefcase},
        .layers = {States, Keys, InventoryBar, MatchingPictures, Door},
        // left rows 1 to 4, right rows 1 to 4, and the four pairs (lines 4, 6, 9, 15)
        .matching =
            MatchingPlan{
                .dir = level28art::dir,
                .pictures = {"chinese_gown.jpg", "greenbelt.png", "red_BG.jpg", "sushi.jpg",
                             "european_union_640.png", "paliha-550-34.jpg", "pizza.jpg", "Tie.jpg"},
                .pairs = {{
                    {1, 4},  // the gown and the tie
                    {2, 2},  // greenbelt and paliha-550-34
                    {3, 1},  // the red flag and the European flag
                    {4, 3},  // sushi and pizza
                }},
                .labels = {"the gown with the tie", "the greenbelt with its partner",
                           "the red flag with the European flag", "sushi with pizza"},
            },
        .cancelsBeforeLeaving = true,
        .clues = clues,
    };
}
}  // namespace level28
