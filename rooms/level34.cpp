// The water room: take the motor, put it in, switch the water's colour, follow the arrows.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level34art {
using namespace room;
const std::string dir = "assets/doors/door34/";

Inventory getBriefcase() { return inventory(item("motor", dir, "motor.png", 1)); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(
        dir, {"1_door34.jpg", "2_motor_removed.jpg", "3_motor_put_in.jpg", "4_water_change.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "5_door_open.jpg"); }

const Palette palette = {{"black", {0, 0, 0, 1}},
                         {"green", {0, 1, 0, 1}},
                         {"blue", {0, 0, 1, 1}},
                         {"rust", {0.7, 0.2, 0, 1}},
                         {"white", {1, 1, 1, 1}}};
// An arrow 65 long and 20 high, pointing right.
const std::vector<engine::Point> arrow = {{5, 5},   {40, 5},  {40, 0}, {70, 10},
                                          {40, 20}, {40, 15}, {5, 15}};

// Read along the arrows: green (given), rust; then right to left below: blue, black.
PuzzleArt getPuzzle() {
    return buildPanel({.width = 320,
                       .height = 225,
                       .y = 220,
                       .ok = {160, 285},
                       .parts = {PresetCell{"colorRect1", 90, 160, palette[1].color, 2},
                                 ColorCell{"colorRect2", 230, 160, palette},
                                 ColorCell{"colorRect3", 90, 220, palette},
                                 ColorCell{"colorRect4", 230, 220, palette}, Shape{arrow, 160, 160},
                                 Shape{arrow, 160, 220, 180}}});
}
}  // namespace level34art

namespace level34 {
using namespace room;

const HitRect machine{150, 260, 230, 330};
const HitRect panelSpot{30, 90, 130, 200};

// state, hit rectangle (x1, x2, y1, y2), condition, effect; the panel opens silently
const Steps steps = {
    {1, machine, always, pickUp(2, {"motor"}), "take the motor"},
    {1, panelSpot, always, openPanel(false), "open the panel"},
    {2, machine, selected("motor"), use(3, "motor"), "put the motor in"},
    {2, panelSpot, always, openPanel(false), "open the panel"},
    {3, machine, always, toStateWithSound(4), "switch the water's colour"},
    {3, panelSpot, always, openPanel(false), "open the panel"},
    {4, machine, always, toStateWithSound(3), "switch the water's colour back"},
    {4, panelSpot, always, openPanel(false), "open the panel"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {fieldAnswer(0), inState(3, {156, 262, 230, 312}),
     "pumping right, the green water comes out rust"},
    {fieldAnswer(1), inState(4, {156, 262, 230, 312}),
     "pumping left, the black water comes out blue"},
    {fieldAnswer(2), inState(4, {156, 262, 230, 312}),
     "pumping left, the black water comes out blue"},
};

// A pad is built, but nothing in this room slides it in.
RoomPlan plan() {
    return {
        .hint =
            "Give the motor its place and switch it on and off: watch how the water changes "
            "colour. The arrows on the panel follow that change.",
        .art = {level34art::getMainRoom, level34art::getDoorOpen, level34art::getBriefcase},
        .flags = {"level34puzzle1Completed"},
        .layers = {States, panelLayer(), Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .panels = {{.getPuzzle = level34art::getPuzzle,
                    .answers = {"rust", "blue", "black"},
                    .labels = {"set the second cell to rust", "set the third cell to blue",
                               "set the fourth cell to black"},
                    .flag = "level34puzzle1Completed",
                    .onSolved = hideState(3) + hideState(4) + showDoor()}},
        .padCode = "0",
        .clues = clues,
    };
}
}  // namespace level34
