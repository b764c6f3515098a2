// The pantry: the fruit and the oil to the left, the glass jar and the painting to the right.

#include "rooms/framework/roomplan.h"

namespace level24art {
using namespace room;
const std::string dir = "assets/doors/door24/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door24.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }

}  // namespace level24art

namespace level24 {
using namespace room;

// left zone (x1, x2, y1, y2), right zone (x1, x2, y1, y2)
const Zones zones = {50, 120, 175, 300, 200, 260, 175, 300};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {sortingAnswer(), alwaysOnScreen({40, 280, 60, 200}),
     "the FOOD corner and the DECOR sideboard"},
};

RoomPlan plan() {
    return {
        .hint =
            "Each side of the room has a theme. Drag every falling picture to the side it belongs "
            "with.",
        .art = {level24art::getMainRoom, level24art::getDoorOpen, level24art::getBriefcase},
        .layers = {States, KeysHintFirst, InventoryBar, SortingPictures, Door},
        // picture 1 to 4 of the room's folder with its zone, falling to y 110
        .sorting =
            SortingPlan{
                .dir = level24art::dir,
                .pictures = {{{"fruit.png", "Left"},
                              {"glass_jar.png", "Right"},
                              {"oil.png", "Left"},
                              {"painting.png", "Right"}}},
                .dropY = 110,
                .zones = zones,
                .labels = {"the fruit to the left", "the glass jar to the right",
                           "the oil to the left", "the painting to the right"},
            },
        .cancelsBeforeLeaving = true,
        .clues = clues,
    };
}
}  // namespace level24
