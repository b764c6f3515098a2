// The gallery: count the pictures on the walls and type the number on the keypad.

#include "rooms/framework/roomplan.h"

namespace level2art {
using namespace room;
const std::string dir = "assets/doors/door2/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door2.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door2_open.jpg"); }
}  // namespace level2art

namespace level2 {
using namespace room;

const std::string answer = "10";  // the pictures in the room

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {25, 90, 120, 190}, always, keypad(), "open the keypad"},  // the keypad drawn at the left
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), alwaysOnScreen({10, 320, 15, 300}),
     "ten pictures hang or stand about the room"},
};

RoomPlan plan() {
    return {
        .hint =
            "Count every picture in the room, even the ones that are easy to miss. The keypad on "
            "the left takes the number.",
        .art = {level2art::getMainRoom, level2art::getDoorOpen, level2art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = answer,
        .padLabel = "type 10, the pictures in the room",
        .clues = clues,
    };
}
}  // namespace level2
