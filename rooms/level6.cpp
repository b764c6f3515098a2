// The letter room: the room's clue names one letter, set on a one-field panel.

#include "rooms/framework/roomplan.h"

namespace level6art {
using namespace room;
const std::string dir = "assets/doors/door6/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door6.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg"); }

// One letter from A to I: the last, I.
PuzzleArt getPuzzle() {
    return buildPanel({.width = 280,
                       .height = 188,
                       .y = 220,
                       .ok = {160, 255},
                       .parts = {TextField{"text1", 160, 200, TextList::LettersToI}}});
}
}  // namespace level6art

namespace level6 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {25, 90, 130, 200}, always, openPanel(), "open the panel"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), alwaysOnScreen({198, 316, 102, 128}),
     "the blocks run A, C, E, G and then a blank"},
};

RoomPlan plan() {
    return {
        .hint = "The letters on the blocks follow a pattern. Which letter would come next?",
        .art = {level6art::getMainRoom, level6art::getDoorOpen, level6art::getBriefcase},
        .flags = {"level6puzzle1Completed"},
        .layers = {States, Keys, InventoryBar, panelLayer(), Door},
        .steps = steps,
        .panels = {{.getPuzzle = level6art::getPuzzle,
                    .answers = {"I"},
                    .labels = {"set the letter to I"},
                    .flag = "level6puzzle1Completed",
                    .onSolved = hideState(1) + showDoor()}},
        .clues = clues,
    };
}
}  // namespace level6
