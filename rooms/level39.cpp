// The block room: each block shows a number and its multiples; type the missing number.

#include "rooms/framework/roomplan.h"

namespace level39art {
using namespace room;
const std::string dir = "assets/doors/door39/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door39.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg"); }
}  // namespace level39art

namespace level39 {
using namespace room;

const std::string answer = "28";  // the missing number

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {25, 75, 100, 170}, always, keypad(), "open the keypad"},  // drawn at the left
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), alwaysOnScreen({200, 320, 110, 280}),
     "the tower of multiples: 7, 14, 21 and a gap"},
};

RoomPlan plan() {
    return {
        .hint =
            "Each block shows a number and its multiples. One number is missing: that is the code.",
        .art = {level39art::getMainRoom, level39art::getDoorOpen, level39art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = answer,
        .padLabel = "type 28, the missing number",
        .clues = clues,
    };
}
}  // namespace level39
