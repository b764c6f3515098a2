// The fridge room: cook the burger from the cupboard, eat it, move the fridge, open the door.

#include "rooms/framework/roomplan.h"

namespace level10art {
using namespace room;
const std::string dir = "assets/doors/door10/";

Inventory getBriefcase() { return inventory(item("burger", dir, "burger.png", 1, 50)); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door10.jpg", "2_cupboard_open.jpg", "3_burger_removed.jpg",
                               "4_burger_on_stove.jpg", "5_stove_on.jpg", "6_burger_removed.jpg",
                               "7_refrigerator_moved.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "8_door_open.jpg"); }
}  // namespace level10art

namespace level10 {
using namespace room;

const HitRect stove{175, 250, 200, 275};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {20, 100, 100, 280}, always, toStateWithSound(2), "open the cupboard"},
    {2, {20, 100, 125, 220}, always, pickUp(3, {"burger"}), "take the burger"},
    {3, stove, selected("burger"), use(4, "burger"),
     "put the burger on the stove"},                                 // on the stove
    {4, stove, always, toStateWithSound(5), "switch the stove on"},  // the stove is on
    {5, stove, always, toStateWithSound(6), "eat the burger"},       // the cooked burger is eaten
    {6, {100, 250, 100, 300}, always, toStateWithSound(7), "move the fridge"},
    {7, {90, 240, 80, 230}, always, openDoorStep(), "open the door"},
};

// A pad is built, but nothing in this room slides it in.
RoomPlan plan() {
    return {
        .hint = "The fridge is too heavy to move on an empty stomach. Find something to cook.",
        .art = {level10art::getMainRoom, level10art::getDoorOpen, level10art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = "0",
    };
}
}  // namespace level10
