// The colour room: "Not White" asks for the one digit that is not the white one.

#include "rooms/framework/roomplan.h"

namespace level8art {
using namespace room;
const std::string dir = "assets/doors/door8/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door8.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg"); }

// One digit from 1 to 9: the digit 1, position 2.
PuzzleArt getPuzzle() {
    return buildPanel({.width = 280,
                       .height = 188,
                       .y = 220,
                       .ok = {160, 265},
                       .parts = {TextField{"text1", 160, 220, TextList::Digits1to9},
                                 Label{"Not White", 160, 170, 33, false, {0.8, 0.45, 0.1, 1}}}});
}
}  // namespace level8art

namespace level8 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {225, 310, 140, 210}, always, openPanel(), "open the panel"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), alwaysOnScreen({15, 205, 16, 94}),
     "the one digit on the board that is not white"},
};

RoomPlan plan() {
    return {
        .hint = "The panel wants the number that is not white. Look closely at the board.",
        .art = {level8art::getMainRoom, level8art::getDoorOpen, level8art::getBriefcase},
        .flags = {"level8puzzle1Completed"},
        .layers = {States, Keys, InventoryBar, panelLayer(), Door},
        .steps = steps,
        .panels = {{.getPuzzle = level8art::getPuzzle,
                    .answers = {"1"},
                    .labels = {"set the digit to 1"},
                    .flag = "level8puzzle1Completed",
                    .onSolved = hideState(1) + showDoor()}},
        .clues = clues,
    };
}
}  // namespace level8
