// The fish room: fill the bottle at the tap, water the fish, take the key it guarded.

#include "rooms/framework/roomplan.h"

namespace level5art {
using namespace room;
const std::string dir = "assets/doors/door5/";

Inventory getBriefcase() {
    return inventory(item("bottle", dir, "bottle.png", 1),
                     item("wbottle", dir, "bottle_fill_water.png", 2),
                     item("key", dir, "key.png", 3));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir,
                         {"1_door5.jpg", "2_bottle_removed.jpg", "3_key.jpg", "4_key_removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "5_door_open.jpg"); }
}  // namespace level5art

namespace level5 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {50, 175, 270, 320}, always, pickUp(2, {"bottle"}), "take the bottle"},
    {2,
     {30, 100, 150, 200},
     selected("bottle"),  // filled at the tap; the state stays
     sound() + hideItem("bottle") + showItem("wbottle"),
     "fill the bottle at the tap"},
    {2, {175, 300, 175, 280}, selected("wbottle"), use(3, "wbottle"), "water the fish"},
    {3, {200, 280, 170, 225}, always, pickUp(4, {"key"}), "take the key"},
    {4, {100, 225, 80, 280}, selected("key"), use(doorOpenState, "key"), "unlock the door"},
};

RoomPlan plan() {
    return {
        .hint =
            "The fish in the dry tank is holding something. Give it some water: an empty bottle "
            "and a tap will help.",
        .art = {level5art::getMainRoom, level5art::getDoorOpen, level5art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Door},
        .steps = steps,
        .spoken = {{"wbottle", "bottle of water"}},  // as drawn
    };
}
}  // namespace level5
