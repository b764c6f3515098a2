// The materials room: the door knob to the left; the bottle, the gun and the plastic sheet to the
// right.

#include "rooms/framework/roomplan.h"

namespace level15art {
using namespace room;
const std::string dir = "assets/doors/door15/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door15.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }

}  // namespace level15art

namespace level15 {
using namespace room;

// left zone (x1, x2, y1, y2), right zone (x1, x2, y1, y2)
const Zones zones = {0, 100, 150, 250, 230, 320, 150, 250};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {sortingAnswer(), alwaysOnScreen({15, 310, 190, 300}), "the metal and the plastic bins"},
};

RoomPlan plan() {
    return {
        .hint = "Sort the things by what they are made of: each bin takes its own material.",
        .art = {level15art::getMainRoom, level15art::getDoorOpen, level15art::getBriefcase},
        .layers = {States, KeysHintFirst, InventoryBar, SortingPictures, Door},
        // picture 1 to 4 of the room's folder with its zone, falling to y 110
        .sorting =
            SortingPlan{
                .dir = level15art::dir,
                .pictures = {{{"bottled-water_0.jpg", "Right"},
                              {"Door-Knob.jpg", "Left"},
                              {"gun.jpg", "Right"},
                              {"plastic_sheet__73329_zoom.jpg", "Right"}}},
                .dropY = 110,
                .zones = zones,
                .labels = {"the bottle to the right", "the door knob to the left",
                           "the gun to the right", "the plastic sheet to the right"},
            },
        .clues = clues,
    };
}
}  // namespace level15
