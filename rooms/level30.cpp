// The cellar: the fruit, the coal and the jacket to the left, the book to the right.

#include "rooms/framework/roomplan.h"

namespace level30art {
using namespace room;
const std::string dir = "assets/doors/door30/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door30.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }

}  // namespace level30art

namespace level30 {
using namespace room;

// left zone (x1, x2, y1, y2), right zone (x1, x2, y1, y2)
const Zones zones = {0, 140, 200, 300, 150, 300, 225, 350};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {sortingAnswer(), alwaysOnScreen({10, 320, 150, 320}),
     "the STORE corner and the gap in the bookcase"},
};

RoomPlan plan() {
    return {
        .hint =
            "Three of the pictures belong together and one does not. Find the odd one out and give "
            "it a side of its own.",
        .art = {level30art::getMainRoom, level30art::getDoorOpen, level30art::getBriefcase},
        .layers = {States, KeysHintFirst, InventoryBar, SortingPictures, Door},
        // picture 1 to 4 of the room's folder with its zone, falling to y 170
        .sorting =
            SortingPlan{
                .dir = level30art::dir,
                .pictures = {{{"apple_and_mange.jpg", "Left"},
                              {"bag_of_coal.jpg", "Left"},
                              {"book.jpg", "Right"},
                              {"leather_jacket.jpg", "Left"}}},
                .dropY = 170,
                .zones = zones,
                .labels = {"the apple and mango to the left", "the coal to the left",
                           "the book to the right", "the leather jacket to the left"},
            },
        .clues = clues,
    };
}
}  // namespace level30
