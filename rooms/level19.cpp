// The prime room: the primes on the wall run in order; type the one that completes them.

#include "rooms/framework/roomplan.h"

namespace level19art {
using namespace room;
const std::string dir = "assets/doors/door19/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door19.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg"); }
}  // namespace level19art

namespace level19 {
using namespace room;

const std::string answer = "11";  // the next prime

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {25, 90, 120, 190}, always, keypad(), "open the keypad"},  // the keypad drawn at the left
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), alwaysOnScreen({214, 316, 72, 130}),
     "the board reads 2, 3, 5, 7 and a question mark: the next prime"},
};

RoomPlan plan() {
    return {
        .hint = "The numbers on the wall are prime numbers in order. Which prime comes next?",
        .art = {level19art::getMainRoom, level19art::getDoorOpen, level19art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = answer,
        .padLabel = "type the prime that completes the row",
        .clues = clues,
    };
}
}  // namespace level19
