// The picture room: two pictures on the walls share a number; enter it on the pad.

#include "rooms/framework/roomplan.h"

namespace level17art {
using namespace room;
// The closing slash is needed because file names are joined straight on: dir + "paper.jpg" gives
// "assets/doors/door17/paper.jpg".
const std::string dir = "assets/doors/door17/";

Inventory getBriefcase() { return inventory(item("paper", dir, "paper.jpg", 1)); }
// The order follows the state numbers in the steps: picture 1 still has the paper, and pickUp(2,
// ...) moves on to picture 2 without it.
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door17.jpg", "2_paper_removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "3_door_open.jpg"); }

std::unique_ptr<engine::Image> getPaper() { return closeUp(dir + "paper.jpg"); }
// The two pictures on the walls, picture 1 first.
std::vector<std::unique_ptr<engine::Image>> getPics() {
    // The order must match the layer names in plan(), where picture1.jpg becomes
    // "picture1CloseUp".
    return closeUps(dir, {"picture1.jpg", "picture2.jpg"});
}
}  // namespace level17art

namespace level17 {
using namespace room;

// The numbers are not two corner points: this rectangle covers x 30 to 100 and y 130 to 200.
const HitRect keypadSpot{30, 100, 130, 200};
const HitRect picture1{0, 90, 50, 130};
const HitRect picture2{240, 320, 60, 170};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, keypadSpot, always, keypad(), "open the keypad"},
    {1, {175, 270, 170, 250}, always, pickUp(2, {"paper"}), "take the paper"},
    {1, picture1, always, sound() + show("picture1CloseUp"), "look at the first picture"},
    {1, picture2, always, sound() + show("picture2CloseUp"), "look at the second picture"},
    {2, keypadSpot, always, keypad(), "open the keypad"},
    {2, picture1, always, sound() + show("picture1CloseUp"), "look at the first picture"},
    {2, picture2, always, sound() + show("picture2CloseUp"), "look at the second picture"},
};

// Either picture closes both.
const Effect closePictures = sound() + hide("picture1CloseUp") + hide("picture2CloseUp");

// "paper" must be the item name given in getBriefcase(), and "paperCloseUp" the name of the
// close-up layer in plan().
const ItemReactions reactions = {
    closeUpWhileSelected("paper", "paperCloseUp"),
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), inCloseUp("picture1CloseUp"), "three balloons in the first picture"},
    {padCodeAnswer(), inCloseUp("picture2CloseUp"), "three fish in the second picture"},
    {padCodeAnswer(), inItemCloseUp("paperCloseUp"), "the paper asks what the two share"},
};

RoomPlan plan() {
    return {
        .hint =
            "Look at the two pictures on the walls. The number they have in common opens the door.",
        .art = {level17art::getMainRoom, level17art::getDoorOpen, level17art::getBriefcase},
        .layers = {States, closeUps(level17art::getPics, {"picture1CloseUp", "picture2CloseUp"}),
                   closeUp("paperCloseUp", level17art::getPaper), Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .reactions = reactions,
        .touches = {{"picture1CloseUp", closePictures}, {"picture2CloseUp", closePictures}},
        .padCode = "3",
        .padLabel = "type 3, the pictures' shared number",
        .clues = clues,
    };
}
}  // namespace level17
