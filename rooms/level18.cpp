// The rusted lock room: take the key and the oil can, oil the lock, turn the key.

#include "rooms/framework/roomplan.h"

namespace level18art {
using namespace room;
const std::string dir = "assets/doors/door18/";

Inventory getBriefcase() {
    return inventory(item("oil", dir, "oil.png", 1), item("key", dir, "key.png", 2, 50));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door18.jpg", "2_key.jpg", "3_key_removed.jpg", "4_oil.jpg",
                               "5_oil_removed.jpg", "6_oil_put_in.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "7_door_open.jpg"); }

std::unique_ptr<engine::Image> getOilZoom() { return closeUp(dir + "oil.png"); }
}  // namespace level18art

namespace level18 {
using namespace room;

const HitRect lock{90, 130, 150, 200};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {50, 100, 70, 220}, always, toStateWithSound(2), "find the key"},
    {2, {50, 100, 75, 130}, always, pickUp(3, {"key"}), "take the key"},
    {3, {0, 50, 70, 220}, always, toStateWithSound(4), "find the oil can"},
    {4, {0, 50, 100, 170}, always, pickUp(5, {"oil"}), "take the oil can"},
    {5, lock, selected("oil"), use(6, "oil"), "oil the lock"},
    {6, lock, selected("key"), use(doorOpenState, "key"), "unlock the door"},
};

const ItemReactions reactions = {
    closeUpWhileSelected("oil", "oilCloseUp"),
};

RoomPlan plan() {
    return {
        .hint = "The lock is rusted. Oil it before you try the key.",
        .art = {level18art::getMainRoom, level18art::getDoorOpen, level18art::getBriefcase},
        .layers = {States, closeUp("oilCloseUp", level18art::getOilZoom), Keys, InventoryBar, Door},
        .steps = steps,
        .reactions = reactions,
        // Closes on touch; the oil stays selected.
        .touches = {{"oilCloseUp", sound() + hide("oilCloseUp")}},
    };
}
}  // namespace level18
