// The lever room: open the cupboard, take the lever, put it back in its place, pull it.

#include "rooms/framework/roomplan.h"

namespace level3art {
using namespace room;
const std::string dir = "assets/doors/door3/";

Inventory getBriefcase() { return inventory(item("lever", dir, "lever.png", 1)); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(
        dir, {"1-door3.jpg", "2-Cupboard_open.jpg", "3-lever_removed.jpg", "4_lever_put_in.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "5_door_open.jpg"); }
}  // namespace level3art

namespace level3 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {220, 310, 170, 300}, always, toStateWithSound(2), "open the cupboard"},
    {2, {230, 300, 180, 280}, always, pickUp(3, {"lever"}), "take the lever"},
    {3,
     {30, 100, 100, 200},
     selected("lever"),
     use(4, "lever"),
     "put the lever in its place"},  // put in its place
    {4, {30, 100, 110, 190}, always, openDoorStep(), "pull the lever"},
};

// A pad is built, but nothing in this room slides it in.
RoomPlan plan() {
    return {
        .hint =
            "The lever that opens the door has broken off. Perhaps the cupboard keeps something to "
            "take its place.",
        .art = {level3art::getMainRoom, level3art::getDoorOpen, level3art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = "0",
    };
}
}  // namespace level3
