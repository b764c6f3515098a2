// The paper room: take the paper, read its four colours, set them on the panel.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level11art {
using namespace room;
const std::string dir = "assets/doors/door11/";

Inventory getBriefcase() { return inventory(item("paper", dir, "paper.jpg", 1)); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door11.jpg", "2_paper_removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "3_door_open.jpg"); }

// The paper close-up: 350 by 380 above the room, hidden.
std::unique_ptr<engine::Image> getPaper() { return closeUp(dir + "paper.jpg"); }

const Palette palette = {{"black", {0, 0, 0, 1}},
                         {"green", {0, 1, 0, 1}},
                         {"blue", {0, 0, 1, 1}},
                         {"red", {1, 0, 0, 1}},
                         {"white", {1, 1, 1, 1}}};

// Four cells: white, blue, red, red.
PuzzleArt getPuzzle() {
    return buildPanel({.width = 320,
                       .height = 225,
                       .y = 220,
                       .ok = {160, 265},
                       .parts = {ColorCell{"colorRect1", 70, 180, palette},
                                 ColorCell{"colorRect2", 130, 180, palette},
                                 ColorCell{"colorRect3", 190, 180, palette},
                                 ColorCell{"colorRect4", 250, 180, palette}}});
}
}  // namespace level11art

namespace level11 {
using namespace room;

const HitRect panelSpot{0, 100, 130, 230};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, panelSpot, always, openPanel(), "open the panel"},
    {1, {150, 250, 250, 340}, always, pickUp(2, {"paper"}), "take the paper"},
    {2, panelSpot, always, openPanel(), "open the panel"},
};

// The paper shows its close-up while it is selected.
const ItemReactions reactions = {closeUpWhileSelected("paper", "paperCloseUp")};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inItemCloseUp("paperCloseUp"), "the paper's four squares"},
};

RoomPlan plan() {
    return {
        .hint =
            "Take the paper from the floor and look at it closely. Its colours go into the panel, "
            "in the same order.",
        .art = {level11art::getMainRoom, level11art::getDoorOpen, level11art::getBriefcase},
        .flags = {"level11puzzle1Completed"},
        .layers = {States, closeUp("paperCloseUp", level11art::getPaper), Keys, InventoryBar,
                   panelLayer(), Door},
        .steps = steps,
        .reactions = reactions,
        // The open door covers whichever state is still showing.
        .panels = {{.getPuzzle = level11art::getPuzzle,
                    .answers = {"white", "blue", "red", "red"},
                    .labels = {"set the first cell to white", "set the second cell to blue",
                               "set the third cell to red", "set the fourth cell to red"},
                    .flag = "level11puzzle1Completed",
                    .onSolved = hideState(1) + showDoor()}},
        .clues = clues,
    };
}
}  // namespace level11
