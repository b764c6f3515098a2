// The tank room: fill the tank with the lighter, take the wood, read its code on the pad.

#include "rooms/framework/roomplan.h"

namespace level21art {
using namespace room;
const std::string dir = "assets/doors/door21/";

Inventory getBriefcase() {
    return inventory(item("lighter", dir, "lighter.png", 1), item("wood", dir, "wood.jpg", 2));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door21.jpg", "2_lighter_remove.jpg", "3_tank_filled_water.jpg",
                               "4_wood_remove.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "5_door_open.jpg"); }

// As large as a state picture, at its place.
std::unique_ptr<engine::Image> getWood() {
    auto img = roomPicture(dir + "wood.jpg");
    img->isVisible = false;
    return img;
}
}  // namespace level21art

namespace level21 {
using namespace room;

const HitRect keypadSpot{30, 100, 110, 190};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {190, 260, 160, 270}, always, pickUp(2, {"lighter"}), "take the lighter"},
    {1, keypadSpot, always, keypad(), "open the keypad"},
    {2, keypadSpot, always, keypad(), "open the keypad"},
    {2, {225, 300, 100, 200}, selected("lighter"), use(3, "lighter"), "light the tank"},
    {3, keypadSpot, always, keypad(), "open the keypad"},
    {3, {20, 120, 190, 260}, always, pickUp(4, {"wood"}), "take the wood"},
    {4, keypadSpot, always, keypad(), "open the keypad"},
};

// The wood's close-up shows the code; it has no handler, so touches reach the room.
const ItemReactions reactions = {
    closeUpWhileSelected("wood", "woodCloseUp"),
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), inItemCloseUp("woodCloseUp"), "the code carved into the wood"},
};

RoomPlan plan() {
    return {
        .hint =
            "The wood carries the code, but you can only take it once the tank is filled. See what "
            "the lighter can do there.",
        .art = {level21art::getMainRoom, level21art::getDoorOpen, level21art::getBriefcase},
        .layers = {States, closeUp("woodCloseUp", level21art::getWood), Keys, InventoryBar, Pad,
                   Door},
        .steps = steps,
        .reactions = reactions,
        .padCode = "321",
        .padLabel = "type 321, the code on the wood",
        .clues = clues,
    };
}
}  // namespace level21
