// The bulb room: count the lit bulbs and type the number on the keypad.

#include "rooms/framework/roomplan.h"

namespace level1art {
using namespace room;
const std::string dir = "assets/doors/door1/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_Door.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_Door_open.jpg"); }
}  // namespace level1art

namespace level1 {
using namespace room;

const std::string answer = "3";  // the lit bulbs

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {25, 75, 100, 170}, always, keypad(), "open the keypad"},  // the keypad drawn at the left
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), alwaysOnScreen({20, 300, 20, 100}), "three of the five bulbs are lit"},
};

RoomPlan plan() {
    return {
        .hint =
            "Count the bulbs that are lit, then tap the keypad on the left wall and type what you "
            "counted.",
        .art = {level1art::getMainRoom, level1art::getDoorOpen, level1art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = answer,
        .padLabel = "type 3, the lit bulbs",
        .clues = clues,
    };
}
}  // namespace level1
