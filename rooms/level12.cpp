// The wheel room: flip the switch, read the wheel's new colours, set them in the triangle.

#include "rooms/framework/roomplan.h"

namespace level12art {
using namespace room;
const std::string dir = "assets/doors/door12/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door12.jpg", "2_wheel_color_change.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "3_door_open.jpg"); }

const Palette palette = {{"black", {0, 0, 0, 1}},
                         {"green", {0, 1, 0, 1}},
                         {"blue", {0, 0, 1, 1}},
                         {"red", {1, 0, 0, 1}},
                         {"orange", {1, 0.5, 0, 1}}};

// A triangle of cells around the OK button: blue lower left, orange top, green lower right.
PuzzleArt getPuzzle() {
    return buildPanel({.width = 320,
                       .height = 225,
                       .y = 220,
                       .ok = {160, 240},
                       .parts = {ColorCell{"colorRect1", 80, 240, palette},
                                 ColorCell{"colorRect2", 160, 175, palette},
                                 ColorCell{"colorRect3", 240, 240, palette}}});
}
}  // namespace level12art

namespace level12 {
using namespace room;

const HitRect panelSpot{30, 100, 125, 200};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1,
     {220, 300, 180, 270},
     always,
     toStateWithSound(2),
     "flip the switch"},  // the switch: the wheel changes colour
    {1, panelSpot, always, openPanel(), "open the panel"},
    {2, panelSpot, always, openPanel(), "open the panel"},  // the switch does not turn back
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inState(2, {120, 200, 20, 100}), "the wheel above the door, lit by the switch"},
};

RoomPlan plan() {
    return {
        .hint =
            "Try the switch and watch the wheel above the door. Its colours belong in the triangle "
            "of the panel.",
        .art = {level12art::getMainRoom, level12art::getDoorOpen, level12art::getBriefcase},
        .flags = {"level12puzzle1Completed"},
        .layers = {States, Keys, InventoryBar, panelLayer(), Door},
        .steps = steps,
        .panels = {{.getPuzzle = level12art::getPuzzle,
                    .answers = {"blue", "orange", "green"},
                    .labels = {"set the lower left cell to blue", "set the top cell to orange",
                               "set the lower right cell to green"},
                    .flag = "level12puzzle1Completed",
                    .onSolved = hideState(1) + showDoor()}},
        .cancelsBeforeLeaving = true,
        .clues = clues,
    };
}
}  // namespace level12
