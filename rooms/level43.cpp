// The lever room: a lever any touch switches, and four letters on the panel.

#include "rooms/framework/roomplan.h"

namespace level43art {
using namespace room;
const std::string dir = "assets/doors/door43/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    // The place in this list is the state number the steps use: the first picture is state 1, the
    // second state 2. Swapping the two would turn the lever rows round, since plain(2) is meant to
    // show the lever on.
    return statePictures(dir, {"1_door43.jpg", "2_lever_on.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "3_door_open.jpg", 360); }

// Four letters: E, G, O, Z.
PuzzleArt getPuzzle() {
    // The four fields stand 50 apart and are centred above the OK button: (90 + 240) / 2 = 165.
    return buildPanel({.width = 320,
                       .height = 188,
                       .y = 220,
                       .ok = {165, 255},
                       .parts = {TextField{"text1", 90, 200, TextList::Letters},
                                 TextField{"text2", 140, 200, TextList::Letters},
                                 TextField{"text3", 190, 200, TextList::Letters},
                                 TextField{"text4", 240, 200, TextList::Letters}}});
}
}  // namespace level43art

namespace level43 {
using namespace room;

// Both states share this spot. It lies inside the area that the lever rows cover, so its rows stay
// ahead of the wholePicture rows; behind them, a touch on the panel could switch the lever
// instead.
const HitRect panelSpot{30, 90, 125, 175};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, panelSpot, always, openPanel(), "open the panel"},
    {1, wholePicture, always, toStateWithSound(2), "switch the lever on"},
    {2, panelSpot, always, openPanel(), "open the panel"},
    {2, wholePicture, always, toStateWithSound(1), "switch the lever off"},
};

// The room gives no order for the four letters: the tags hang from left to right.
// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), alwaysOnScreen({30, 310, 60, 300}),
     "the yellow letter tags, read from left to right"},
};

RoomPlan plan() {
    return {
        .hint =
            "The lever flips with every touch but does not change the answer. Look around the room "
            "for the four letters.",
        .art = {level43art::getMainRoom, level43art::getDoorOpen, level43art::getBriefcase},
        .flags = {"level43puzzle1Completed"},
        .layers = {States, Keys, panelLayer(), InventoryBar, Door},
        .steps = steps,
        .panels = {{.getPuzzle = level43art::getPuzzle,
                    .answers = {"E", "G", "O", "Z"},
                    .labels = {"set the first letter to E", "set the second letter to G",
                               "set the third letter to O", "set the fourth letter to Z"},
                    .flag = "level43puzzle1Completed",
                    .onSolved = hideState(1) + hideState(2) + showDoor()}},
        .door = leaveAfterSponsors,
        .clues = clues,
    };
}
}  // namespace level43
