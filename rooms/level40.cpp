// The television room: switch the television on; its spot opens a first panel, whose right
// answer leads straight to a second panel of colours.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level40art {
using namespace room;
const std::string dir = "assets/doors/door40/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door40.jpg", "2_TV_on.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "3_door_open.jpg", 360); }

// "? + 3", then O & 1 5.
PuzzleArt getPuzzle() {
    return buildPanel({.width = 320,
                       .height = 188,
                       .y = 220,
                       .ok = {165, 270},
                       .parts = {Label{"? + 3", 160, 165}, Label{"&", 140, 220},
                                 TextField{"text2", 90, 220, TextList::Letters},
                                 TextField{"text3", 190, 220, TextList::Digits0to9},
                                 TextField{"text4", 240, 220, TextList::Digits0to9}}});
}

const Palette browns = {{"light brown", {0.6, 0.47, 0.3, 1}},
                        {"brown", {0.45, 0.3, 0.2, 1}},
                        {"dark brown", {0.3, 0.2, 0.16, 1}},
                        {"olive brown", {0.45, 0.35, 0.2, 1}}};

// A column of four browns: the first and last fixed, the middle two to find.
PuzzleArt getColorPuzzle() {
    return buildPanel({.width = 220,
                       .height = 350,
                       .y = 170,
                       .ok = {165, 290},
                       .parts = {PresetCell{"colorRect1", 163, 55, browns[0].color, 1, false},
                                 ColorCell{"colorRect2", 163, 115, browns},
                                 ColorCell{"colorRect3", 163, 175, browns},
                                 PresetCell{"colorRect4", 163, 235, browns[2].color, 3, false}}});
}
}  // namespace level40art

namespace level40 {
using namespace room;

// 0 until the first panel is solved, then 1: the television's spot opens the second.
const std::string stage = "stage";

Panel& panelNamed(StateRoom& r, const std::string& name) {
    return static_cast<Panel&>(r.object(name));
}

Effect openPanelOfTheStage() {
    return [](StateRoom& r, const TouchEnd&) {
        panelNamed(r, r.counter(stage) == 0 ? "panel1" : "panel2").open();
    };
}

// The first panel solved: the second opens at once.
Effect toSecondPanel() {
    return [](StateRoom& r, const TouchEnd&) {
        panelNamed(r, "panel2").open();
        r.counter(stage) = 1;
    };
}

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {230, 290, 180, 240}, always, toStateWithSound(2), "switch the television on"},
    {2, {30, 90, 100, 150}, always, sound() + openPanelOfTheStage(), "open the panel"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(0), inState(2, {226, 296, 174, 240}), "the television: ? + 3 = R & 18"},
    {panelAnswer(1), alwaysOnScreen({20, 104, 170, 292}), "the browns of the chest's drawers"},
};

RoomPlan plan() {
    return {
        .hint =
            "Switch on the television first. Its spot then opens a riddle, and after that a column "
            "of colours to complete.",
        .art = {level40art::getMainRoom, level40art::getDoorOpen, level40art::getBriefcase},
        .flags = {"level40puzzleCompleted", "level40puzzle1Completed"},
        .layers = {States, Keys, panelLayer(0), panelLayer(1), InventoryBar, Door},
        .steps = steps,
        .panels = {{.getPuzzle = level40art::getPuzzle,
                    .answers = {"O", "1", "5"},
                    .labels = {"set the letter to O", "set the first digit to 1",
                               "set the second digit to 5"},
                    .flag = "level40puzzleCompleted",
                    .onSolved = toSecondPanel(),
                    .name = "panel1"},
                   {.getPuzzle = level40art::getColorPuzzle,
                    .answers = {"olive brown", "brown"},
                    .labels = {"set the second cell to olive brown", "set the third cell to brown"},
                    .flag = "level40puzzle1Completed",
                    .onSolved = hideState(2) + showDoor(),
                    .name = "panel2"}},
        .clues = clues,
    };
}
}  // namespace level40
