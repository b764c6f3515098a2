// The lion room: take the brush, paint the lion on the canvas, spell its name on the panel.

#include "rooms/framework/roomplan.h"

namespace level4art {
using namespace room;
const std::string dir = "assets/doors/door4/";

// The name "brush" ties the item to its two steps: pickUp(2, ...) puts it in the bar, and painting
// asks for it to be selected.
Inventory getBriefcase() { return inventory(item("brush", dir, "Brush.png", 1)); }
// State 1 has the brush still lying there, state 2 is without it and state 3 has the lion painted.
// The steps and hideState(3) rely on this order.
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door4.jpg", "2_brush_removed.jpg", "3_lion_painting.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "4_door_open.jpg"); }

// Four letters: L, I, O, N.
PuzzleArt getPuzzle() {
    // The fields stand 50 apart, from x 90 to 240, and their order here is the order of the
    // answers: text1 takes "L" and text4 takes "N". Swapping two fields would change the word to
    // be spelled.
    return buildPanel({.width = 320,
                       .height = 188,
                       .y = 220,
                       .ok = {165, 245},
                       .parts = {TextField{"text1", 90, 200, TextList::Letters},
                                 TextField{"text2", 140, 200, TextList::Letters},
                                 TextField{"text3", 190, 200, TextList::Letters},
                                 TextField{"text4", 240, 200, TextList::Letters}}});
}
}  // namespace level4art

namespace level4 {
using namespace room;

// Used in all three states, so the name can be entered before the lion is painted. It ends at y
// 190, clear of the brush's rectangle, which starts at 250.
const HitRect panelSpot{20, 90, 130, 190};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {10, 100, 250, 300}, always, pickUp(2, {"brush"}), "take the brush"},
    {1, panelSpot, always, openPanel(), "open the panel"},
    {2, {230, 320, 80, 180}, selected("brush"), use(3, "brush"), "paint the lion"},
    {2, panelSpot, always, openPanel(), "open the panel"},
    {3, panelSpot, always, openPanel(), "open the panel"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inState(3, {243, 307, 98, 162}), "the lion painted on the canvas"},
};

RoomPlan plan() {
    return {
        .hint =
            "Take the brush and paint on the empty canvas. What appears is the word for the panel.",
        .art = {level4art::getMainRoom, level4art::getDoorOpen, level4art::getBriefcase},
        .flags = {"level4puzzle1Completed"},
        .layers = {States, panelLayer(), Keys, InventoryBar, Door},
        .steps = steps,
        .panels = {{.getPuzzle = level4art::getPuzzle,
                    .answers = {"L", "I", "O", "N"},
                    .labels = {"set the first letter to L", "set the second letter to I",
                               "set the third letter to O", "set the fourth letter to N"},
                    .flag = "level4puzzle1Completed",
                    .onSolved = hideState(3) + showDoor()}},
        .clues = clues,
    };
}
}  // namespace level4
