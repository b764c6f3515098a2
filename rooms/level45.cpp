// The basketball room: put the ball in the net to reach the panel, spell the country.

#include "rooms/framework/roomplan.h"

namespace level45art {
using namespace room;
const std::string dir = "assets/doors/door45/";

// The ball is known by this exact name, capital B included, in the pickUp, selected and use calls
// of the steps.
Inventory getBriefcase() { return inventory(item("basketBall", dir, "basket-ball.png", 1)); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    // List order gives the state numbers: 1 with the ball on the floor side of the room, 2 once it
    // is taken, 3 with it in the net. A picture added in the middle would shift the later states,
    // and the steps and hideState(3) would have to follow.
    return statePictures(dir, {"1-door45.jpg", "2-basket-ball-removed.jpg", "3-ball-in-net.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "4-door-open.jpg"); }

// Six letters: B, R, A, Z, I, L.
PuzzleArt getPuzzle() {
    // Six fields need a tighter pitch than the 50 used for four letters in level 43. At 40 apart
    // they run from x 60 to x 260, a span of 200, which fits the panel's width of 320; at 50 the
    // span would be 250.
    return buildPanel({.width = 320,
                       .height = 188,
                       .y = 220,
                       .ok = {165, 255},
                       .parts = {TextField{"text1", 60, 200, TextList::Letters},
                                 TextField{"text2", 100, 200, TextList::Letters},
                                 TextField{"text3", 140, 200, TextList::Letters},
                                 TextField{"text4", 180, 200, TextList::Letters},
                                 TextField{"text5", 220, 200, TextList::Letters},
                                 TextField{"text6", 260, 200, TextList::Letters}}});
}
}  // namespace level45art

namespace level45 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {190, 260, 230, 320}, always, pickUp(2, {"basketBall"}), "take the ball"},
    {2,
     {240, 320, 100, 170},
     selected("basketBall"),
     use(3, "basketBall"),
     "put the ball in the net"},                                     // in the net
    {3, {30, 90, 140, 200}, always, openPanel(), "open the panel"},  // reachable only now
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inState(3, {110, 190, 38, 94}),
     "the flag on the score board: green, a yellow diamond, a blue globe"},
};

RoomPlan plan() {
    return {
        .hint =
            "The panel will not open until the basketball is in the net. The six letters spell the "
            "name of a country.",
        .art = {level45art::getMainRoom, level45art::getDoorOpen, level45art::getBriefcase},
        .flags = {"level45puzzle1Completed"},
        .layers = {States, Keys, panelLayer(), InventoryBar, Door},
        .steps = steps,
        .panels = {{.getPuzzle = level45art::getPuzzle,
                    .answers = {"B", "R", "A", "Z", "I", "L"},
                    .labels = {"set the first letter to B", "set the second letter to R",
                               "set the third letter to A", "set the fourth letter to Z",
                               "set the fifth letter to I", "set the sixth letter to L"},
                    .flag = "level45puzzle1Completed",
                    .onSolved = hideState(3) + showDoor()}},
        .spoken = {{"basketBall", "basketball"}},  // as drawn
        .clues = clues,
    };
}
}  // namespace level45
