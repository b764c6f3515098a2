// The flag room: turn the four arrows in the room, change the flag, open the door.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level35art {
using namespace room;
const std::string dir = "assets/doors/door35/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door35.jpg", "2_flag_change.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "3_door_open.jpg"); }

constexpr engine::Color red{1, 0, 0, 1};
constexpr engine::Color blue{0, 0, 1, 1};

// Four arrows built pointing up; positions 1 up, 2 right, 3 down, 4 left. Red stays up,
// blue turns down.
PuzzleArt getPuzzle() {
    return buildSwitches({.arrow = {{30, 5}, {40, 5}, {40, 2}, {60, 6}, {40, 10}, {40, 7}, {30, 7}},
                          .rotation = -90,
                          .switches = {{"1", red, {262, 95}, {255, 95}, 30, 50},
                                       {"2", blue, {277, 95}, {285, 95}, 30, 50},
                                       {"3", red, {262, 155}, {255, 155}, 30, 55},
                                       {"4", blue, {277, 155}, {285, 155}, 30, 55}}});
}
}  // namespace level35art

namespace level35 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1,
     {30, 80, 130, 190},
     flag("level35puzzle1Completed"),
     toStateWithSound(2),
     "change the flag"},
    {2, {80, 230, 50, 270}, always, openDoorStep(), "open the door"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inState(1, {18, 92, 24, 104}),
     "the picture above the flag: the red balloon rises, the blue raindrop falls"},
};

RoomPlan plan() {
    return {
        .hint =
            "Tap the arrows by the door to turn them until each colour points its own way, then "
            "try the flag on the left.",
        .art = {level35art::getMainRoom, level35art::getDoorOpen, level35art::getBriefcase},
        .flags = {"level35puzzle1Completed"},
        // The switches stand above the open door and keep turning once it is open.
        .layers = {States, Keys, InventoryBar, Door, panelLayer()},
        .steps = steps,
        .panels = {{.getPuzzle = level35art::getPuzzle,
                    .answers = {"up", "down", "up", "down"},
                    .labels = {"point the first red arrow up", "point the first blue arrow down",
                               "point the second red arrow up", "point the second blue arrow down"},
                    .flag = "level35puzzle1Completed"}},
        .clues = clues,
    };
}
}  // namespace level35
