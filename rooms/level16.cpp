// The pages room: read the two pages on the walls, enter their number on the panel.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level16art {
using namespace room;
const std::string dir = "assets/doors/door16/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door16.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg"); }

// Page 1 and page 2: close-ups of 350 by 380 at one place above the room, hidden.
std::vector<std::unique_ptr<engine::Image>> getPaper() {
    return closeUps(dir, {"page1.jpg", "page2.jpg"});
}

// Two digits: 6 and 4.
PuzzleArt getPuzzle() {
    return buildPanel({.width = 280,
                       .height = 188,
                       .y = 250,
                       .ok = {160, 290},
                       .parts = {TextField{"text1", 140, 235, TextList::Digits1to9},
                                 TextField{"text2", 180, 235, TextList::Digits1to9}}});
}
}  // namespace level16art

namespace level16 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {0, 100, 80, 200}, always, sound() + show("page1"), "read the first page"},
    {1, {240, 320, 80, 200}, always, sound() + show("page2"), "read the second page"},
    {1, {100, 240, 50, 270}, always, openPanel(), "open the panel"},
};

// A touch on either page closes both; it goes on to the room beneath.
const Effect closePages = sound() + hide("page1") + hide("page2");

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {fieldAnswer(0), inCloseUp("page1"), "the die on page 1"},
    {fieldAnswer(1), inCloseUp("page2"), "the die on page 2"},
};

RoomPlan plan() {
    return {
        .hint = "Open the pages on both walls. Together they give the two digits for the panel.",
        .art = {level16art::getMainRoom, level16art::getDoorOpen, level16art::getBriefcase},
        .flags = {"level16puzzle1Completed"},
        .layers = {States, closeUps(level16art::getPaper, {"page1", "page2"}), Keys, InventoryBar,
                   panelLayer(), Door},
        .steps = steps,
        .touches = {{"page1", closePages}, {"page2", closePages}},
        .panels = {{.getPuzzle = level16art::getPuzzle,
                    .answers = {"6", "4"},
                    .labels = {"set the first digit to 6", "set the second digit to 4"},
                    .flag = "level16puzzle1Completed",
                    .onSolved = hideState(1) + showDoor()}},
        .clues = clues,
    };
}
}  // namespace level16
