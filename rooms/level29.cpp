// The kitchen: unhealthy food to the left, healthy food to the right.

#include "rooms/framework/roomplan.h"

namespace level29art {
using namespace room;
const std::string dir = "assets/doors/door29/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door29.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }

}  // namespace level29art

namespace level29 {
using namespace room;

// left zone (x1, x2, y1, y2), right zone (x1, x2, y1, y2)
const Zones zones = {0, 100, 100, 300, 230, 320, 100, 300};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {sortingAnswer(), alwaysOnScreen({0, 320, 100, 240}), "the FAST FOOD and the HEALTHY corners"},
};

RoomPlan plan() {
    return {
        .hint = "Junk food goes to one side of the room, healthy food to the other.",
        .art = {level29art::getMainRoom, level29art::getDoorOpen, level29art::getBriefcase},
        .layers = {States, KeysHintFirst, InventoryBar, SortingPictures, Door},
        // picture 1 to 4 of the room's folder with its zone, falling to y 70
        .sorting =
            SortingPlan{
                .dir = level29art::dir,
                .pictures = {{{"Fire_chicken.jpg", "Left"},
                              {"fresh_fruit.jpg", "Right"},
                              {"glass_of_cola.jpg", "Left"},
                              {"mango.jpg", "Right"}}},
                .dropY = 70,
                .zones = zones,
                .labels = {"the fried chicken to the left", "the fresh fruit to the right",
                           "the cola to the left", "the mango to the right"},
            },
        .cancelsBeforeLeaving = true,
        .door = leaveAfterSponsors,
        .clues = clues,
    };
}
}  // namespace level29
