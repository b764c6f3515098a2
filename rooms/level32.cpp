// The machine room: tools from the bag free the bar and lift the machine off the code.

#include "rooms/framework/roomplan.h"

namespace level32art {
using namespace room;
const std::string dir = "assets/doors/door32/";

// The last number is the slot in the bar. The rod needs one of its own: it appears on entering
// state 4, while the jack is still waiting to be used.
Inventory getBriefcase() {
    return inventory(item("jack", dir, "car_jack.png", 1),
                     item("screw", dir, "screw_driver.png", 2),
                     item("rod", dir, "long_bar.png", 3));
}
// The steps walk through these pictures one at a time, from 1 to 7 and never back, so a picture
// added in the middle shifts every later state number.
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(
        dir, {"1_door32.jpg", "2_bag_open.jpg", "3_stuff_removed.jpg", "4_long_bar_removed.jpg",
              "5_car_jack_put_in.jpg", "6_machine_lift_up.jpg", "7_code.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "8_door_open.jpg"); }
}  // namespace level32art

namespace level32 {
using namespace room;

// The first tap opens the bag (state 1 to 2), the second takes the tools (2 to 3). It meets the
// machine's rectangle at x 150, but no state lists both.
const HitRect bag{50, 150, 240, 340};
// Serves three steps in turn: the jack goes in at state 4, a tap without a tool lifts the machine
// at 5, the rod brings out the code at 6.
const HitRect machine{150, 300, 220, 320};
// Listed in all seven states, so the code can be typed before it is uncovered.
const HitRect keypadSpot{30, 90, 120, 180};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, bag, always, toStateWithSound(2), "open the bag"},
    {1, keypadSpot, always, keypad(), "open the keypad"},
    {2, bag, always, pickUp(3, {"jack", "screw"}), "take the jack and the screw"},
    {2, keypadSpot, always, keypad(), "open the keypad"},
    {3,
     {230, 320, 130, 180},
     selected("screw"),
     use(4, "screw") + showItem("rod"),
     "free the bar with the screw"},
    {3, keypadSpot, always, keypad(), "open the keypad"},
    {4, machine, selected("jack"), use(5, "jack"), "put the jack under the machine"},
    {4, keypadSpot, always, keypad(), "open the keypad"},
    {5, machine, always, toStateWithSound(6), "lift the machine"},
    {5, keypadSpot, always, keypad(), "open the keypad"},
    {6, machine, selected("rod"), use(7, "rod"),
     "take the code from under the machine with the rod"},  // the code shows
    {6, keypadSpot, always, keypad(), "open the keypad"},
    {7, keypadSpot, always, keypad(), "open the keypad"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), inState(7, {150, 300, 270, 320}), "the code on the floor under the machine"},
};

RoomPlan plan() {
    return {
        .hint = "The code lies under the heavy machine. The tools in the bag can lift it.",
        .art = {level32art::getMainRoom, level32art::getDoorOpen, level32art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = "3321",
        .padLabel = "type 3321, the code under the machine",
        .spoken = {{"screw", "screwdriver"}},  // as drawn
        .clues = clues,
    };
}
}  // namespace level32
