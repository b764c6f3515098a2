// The painting room: spill the water on the painting, wipe it; its symbol is the code.

#include "rooms/framework/roomplan.h"

namespace level9art {
using namespace room;
const std::string dir = "assets/doors/door9/";

Inventory getBriefcase() {
    // These names are the ones pickUp, selected and use refer to in the steps.
    return inventory(item("cloth", dir, "cloth.png", 1),
                     item("glass", dir, "glass_of_water.png", 2));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    // A picture's place in the list is its state: pickUp(2, {"glass"}) leads to the second, where
    // the glass is gone.
    return statePictures(dir, {"1_door9.jpg", "2_glass_water_removed.jpg", "3_cloth_removed.jpg",
                               "4_water_spilled.jpg", "5_water_clean.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "6_door_open.jpg"); }
}  // namespace level9art

namespace level9 {
using namespace room;

// Has a step in each of the five states, so the code can be typed before the painting is wiped. It
// meets the shelf only along y 175.
const HitRect keypadSpot{30, 100, 110, 175};
// Serves two steps: state 1 gives the glass here, state 2 the cloth.
const HitRect shelf{30, 120, 175, 250};
// Answers only in states 3 and 4, and only with the right item selected: the glass first, then the
// cloth.
const HitRect painting{240, 320, 90, 180};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, shelf, always, pickUp(2, {"glass"}), "take the glass"},
    {1, keypadSpot, always, keypad(), "open the keypad"},
    {2, shelf, always, pickUp(3, {"cloth"}), "take the cloth"},
    {2, keypadSpot, always, keypad(), "open the keypad"},
    {3, painting, selected("glass"), use(4, "glass"), "spill the water on the painting"},
    {3, keypadSpot, always, keypad(), "open the keypad"},
    {4, painting, selected("cloth"), use(5, "cloth"), "wipe the painting"},
    {4, keypadSpot, always, keypad(), "open the keypad"},
    {5, keypadSpot, always, keypad(), "open the keypad"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), inState(5, {245, 315, 92, 178}), "the painting, washed clean, shows X, ten"},
};

RoomPlan plan() {
    return {
        .hint =
            "The painting is covered in mud. Wash it and wipe it clean: the symbol underneath "
            "stands for the code.",
        .art = {level9art::getMainRoom, level9art::getDoorOpen, level9art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = "10",
        .padLabel = "type 10, the painting's symbol",
        .clues = clues,
    };
}
}  // namespace level9
