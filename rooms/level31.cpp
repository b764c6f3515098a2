// The glasses room: wear the glasses to see the sum on the wall, enter 13 - 1.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level31art {
using namespace room;
// Ends in a slash because getDoorOpen() joins it straight to a file name.
const std::string dir = "assets/doors/door31/";

// The steps and reactions find the item by the string "glasses", not by its file name, so a new
// name here has to be repeated there.
Inventory getBriefcase() { return inventory(item("glasses", dir, "glass.png", 1)); }
// A picture's place in this list is its state number, counted from 1: the third is state 3, which
// namedStates calls glassesOn. Inserting a picture shifts the numbers used below.
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door31.jpg", "2_glass_removed.jpg", "3_glass_wear.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "4_door_open.jpg"); }

// Digits reading 1 3 - 1.
PuzzleArt getPuzzle() {
    // The answers in plan() go to the text fields in order and the minus label takes none, so
    // text4 is the third field and needs the last "1".
    return buildPanel(
        {.width = 320,
         .height = 188,
         .y = 220,
         .ok = {165, 245},
         .parts = {TextField{"text1", 90, 200, TextList::Digits0to9},
                   TextField{"text2", 140, 200, TextList::Digits0to9}, Label{"-", 190, 200},
                   TextField{"text4", 240, 200, TextList::Digits0to9}}});
}
}  // namespace level31art

namespace level31 {
using namespace room;

// Listed for all three states, so the panel opens with or without the glasses.
const HitRect panelSpot{30, 90, 120, 200};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {110, 200, 275, 330}, always, pickUp(2, {"glasses"}), "take the glasses"},
    {1, panelSpot, always, openPanel(), "open the panel"},
    {2, panelSpot, always, openPanel(), "open the panel"},
    {3, panelSpot, always, openPanel(), "open the panel"},
};

// The room is seen through the glasses exactly while they are selected.
const ItemReactions reactions = {
    {"glasses", selectItem("glasses") + hide("glassesOff") + show("glassesOn"),
     hide("glassesOn") + show("glassesOff") + deselect()},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inState(3, {220, 310, 70, 166}),
     "the board, seen through the glasses, reads 13 - 1"},
};

RoomPlan plan() {
    return {
        .hint = "Take the glasses and put them on. The room looks different through them.",
        .art = {level31art::getMainRoom, level31art::getDoorOpen, level31art::getBriefcase},
        .flags = {"level31puzzle1Completed"},
        .layers = {States, panelLayer(), Keys, InventoryBar, Door},
        .steps = steps,
        .reactions = reactions,
        .panels = {{.getPuzzle = level31art::getPuzzle,
                    .answers = {"1", "3", "1"},
                    .labels = {"set the first digit to 1", "set the second digit to 3",
                               "set the third digit to 1"},
                    .flag = "level31puzzle1Completed",
                    .onSolved = hideState(3) + hideState(2) + showDoor()}},
        .namedStates = {{"glassesOff", 2}, {"glassesOn", 3}},
        .clues = clues,
    };
}
}  // namespace level31
