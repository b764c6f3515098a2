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

// Object 1 to 4 with its zone, falling to y 110.
Draggables getDraggableObj(const Zones& zones, const Reports& reports) {
    return draggableObjects(dir,
                            {{
                                {"fruit.png", "Left"},
                                {"glass_jar.png", "Right"},
                                {"oil.png", "Left"},
                                {"painting.png", "Right"},
                            }},
                            zones, 110, reports);
}
}  // namespace level24art

namespace level24 {
using namespace room;

// left zone (x1, x2, y1, y2), right zone (x1, x2, y1, y2)
const Zones zones = {50, 120, 175, 300, 200, 260, 175, 300};

RoomPlan plan() {
    return {
        .art = {level24art::getMainRoom, level24art::getDoorOpen, level24art::getBriefcase},
        .layers = {States, KeysHintFirst, InventoryBar, SortingPictures, Door},
        .getDraggableObj = level24art::getDraggableObj,
        .zones = zones,
        .dragLabels = {"the fruit to the left", "the glass jar to the right", "the oil to the left",
                       "the painting to the right"},
        .cancelsBeforeLeaving = true,
    };
}
}  // namespace level24
