// The upside-down room: turn the picture above the door, set its colours in the cross.

#include "rooms/framework/roomplan.h"

namespace level20art {
using namespace room;
const std::string dir = "assets/doors/door20/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door20.jpg", "2_picture_upside_down.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "3_door_open.jpg"); }

const Palette palette = {{"black", {0, 0, 0, 1}},
                         {"green", {0, 1, 0, 1}},
                         {"blue", {0, 0, 1, 1}},
                         {"red", {1, 0, 0, 1}},
                         {"dark orange", {0.8, 0.3, 0, 1}}};

// A cross of cells around the OK button: blue left, red top, green right, dark orange
// bottom.
PuzzleArt getPuzzle() {
    return buildPanel({.width = 320,
                       .height = 225,
                       .y = 220,
                       .ok = {160, 220},
                       .parts = {ColorCell{"colorRect1", 80, 220, palette},
                                 ColorCell{"colorRect2", 160, 155, palette},
                                 ColorCell{"colorRect3", 240, 220, palette},
                                 ColorCell{"colorRect4", 160, 280, palette}}});
}
}  // namespace level20art

namespace level20 {
using namespace room;

const HitRect panelSpot{20, 90, 100, 190};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {110, 210, 0, 75}, always, toStateWithSound(2), "turn the picture over"},
    {1, panelSpot, always, openPanel(), "open the panel"},
    {2, panelSpot, always, openPanel(), "open the panel"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inState(2, {112, 208, 4, 76}),
     "the picture above the door, turned the right way up"},
};

RoomPlan plan() {
    return {
        .hint =
            "The picture above the door hangs the wrong way up. Turn it, then copy its colours "
            "into the cross of cells.",
        .art = {level20art::getMainRoom, level20art::getDoorOpen, level20art::getBriefcase},
        .flags = {"level20puzzle1Completed"},
        .layers = {States, Keys, InventoryBar, panelLayer(), Door},
        .steps = steps,
        .panels = {{.getPuzzle = level20art::getPuzzle,
                    .answers = {"blue", "red", "green", "dark orange"},
                    .labels = {"set the left cell to blue", "set the top cell to red",
                               "set the right cell to green", "set the bottom cell to dark orange"},
                    .flag = "level20puzzle1Completed",
                    .onSolved = hideState(1) + showDoor()}},
        .clues = clues,
    };
}
}  // namespace level20
