// The mirror room: take the mirror, put it in its frame, read the colours it shows.

#include "rooms/framework/roomplan.h"

namespace level22art {
using namespace room;
const std::string dir = "assets/doors/door22/";

// The name "mirror" joins the pieces: pickUp, selected and use in the steps all refer to the item
// by this same string.
Inventory getBriefcase() { return inventory(item("mirror", dir, "mirror.png", 1)); }
// The order follows the state numbers: 1 with the mirror still to be taken, 2 without it, 3 with
// it in the frame, which use(3, "mirror") moves on to.
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door22.jpg", "2_mirror_removed.jpg", "3_mirror_put_in.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "4_door_open.jpg"); }

// The names are what .answers in plan() refers to, so a colour renamed here must be renamed there
// too. The components are red, green, blue and opacity from 0 to 1, so magenta is {1, 0, 1, 1}.
const Palette palette = {{"black", {0, 0, 0, 1}},
                         {"green", {0, 1, 0, 1}},
                         {"magenta", {1, 0, 1, 1}},
                         {"red", {1, 0, 0, 1}},
                         {"white", {1, 1, 1, 1}}};

// Four cells: green, red, red, green.
PuzzleArt getPuzzle() {
    // The cells stand 60 apart in one row, from x 70 to 250, centred on x 160 like the OK button
    // below them. Their order is that of .answers: colorRect3 takes the third, "red".
    return buildPanel({.width = 320,
                       .height = 225,
                       .y = 220,
                       .ok = {160, 265},
                       .parts = {ColorCell{"colorRect1", 70, 180, palette},
                                 ColorCell{"colorRect2", 130, 180, palette},
                                 ColorCell{"colorRect3", 190, 180, palette},
                                 ColorCell{"colorRect4", 250, 180, palette}}});
}
}  // namespace level22art

namespace level22 {
using namespace room;

const HitRect panelSpot{20, 100, 80, 170};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {100, 250, 250, 350}, always, pickUp(2, {"mirror"}), "take the mirror"},
    {1, panelSpot, always, openPanel(), "open the panel"},
    {2, {220, 300, 140, 300}, selected("mirror"), use(3, "mirror"), "put the mirror in its frame"},
    {2, panelSpot, always, openPanel(), "open the panel"},
    {3, panelSpot, always, openPanel(), "open the panel"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inState(3, {226, 298, 144, 260}), "the four squares in the mirror"},
};

RoomPlan plan() {
    return {
        .hint =
            "Take the mirror and hang it on the wall. What it shows gives the colours for the "
            "panel.",
        .art = {level22art::getMainRoom, level22art::getDoorOpen, level22art::getBriefcase},
        .flags = {"level22puzzle1Completed"},
        .layers = {States, panelLayer(), Keys, InventoryBar, Door},
        .steps = steps,
        .panels = {{.getPuzzle = level22art::getPuzzle,
                    .answers = {"green", "red", "red", "green"},
                    .labels = {"set the first cell to green", "set the second cell to red",
                               "set the third cell to red", "set the fourth cell to green"},
                    .flag = "level22puzzle1Completed",
                    .onSolved = hideState(3) + showDoor()}},
        .clues = clues,
    };
}
}  // namespace level22
