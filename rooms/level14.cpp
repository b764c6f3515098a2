// The second flag room: China and Thailand to the left, Oman and Saudi Arabia to the right.

#include "rooms/framework/roomplan.h"

namespace level14art {
using namespace room;
const std::string dir = "assets/doors/door14/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door14.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }

}  // namespace level14art

namespace level14 {
using namespace room;

// left zone (x1, x2, y1, y2), right zone (x1, x2, y1, y2)
const Zones zones = {0, 100, 170, 300, 230, 320, 170, 300};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {sortingAnswer(), alwaysOnScreen({10, 315, 40, 200}), "the posters of East Asia and Arabia"},
};

RoomPlan plan() {
    return {
        .hint =
            "Drag each flag to the side of the room whose poster shows its part of the world. One "
            "wrong drop and the room starts over.",
        .art = {level14art::getMainRoom, level14art::getDoorOpen, level14art::getBriefcase},
        .layers = {States, KeysHintFirst, InventoryBar, SortingPictures, Door},
        // picture 1 to 4 of the room's folder with its zone, falling to y 110
        .sorting =
            SortingPlan{
                .dir = level14art::dir,
                .pictures = {{{"CH.jpg", "Left"},
                              {"OM.jpg", "Right"},
                              {"SA.jpg", "Right"},
                              {"TH.jpg", "Left"}}},
                .dropY = 110,
                .zones = zones,
                .labels = {"China to the left", "Oman to the right", "Saudi Arabia to the right",
                           "Thailand to the left"},
            },
        .cancelsBeforeLeaving = true,
        .clues = clues,
    };
}
}  // namespace level14
