// The rope room: hang the rope to read the text, break the frame with the hammer from the
// bed; the code is the sum of the two numbers.

#include "rooms/framework/roomplan.h"

namespace level48art {
using namespace room;
const std::string dir = "assets/doors/door48/";

Inventory getBriefcase() {
    return inventory(item("hammer", dir, "hammer.png", 2), item("rope", dir, "rope.png", 1));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1-door48.jpg", "2-box-open.jpg", "3-rope-removed.jpg",
                               "4-rope-hang-on.jpg", "5-rope-hang-on.jpg", "6-text.jpg",
                               "8-bed-up.jpg", "9-hammer-removed.jpg", "10-frame-broken.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "11-door-open.jpg"); }
std::unique_ptr<engine::Image> getTextZoom() {
    return closeUp(dir + "7-text-zoom-in.jpg", 280, 300, 350);
}
}  // namespace level48art

namespace level48 {
using namespace room;

// The state the room returns to when the rope comes down; the hammer taken.
const std::string returnState = "returnState";
const std::string hammerTaken = "hammerTaken";

// Leaves the text for the return state.
Effect toReturnState() {
    return [](StateRoom& r, const TouchEnd& t) { toState(r.counter(returnState))(r, t); };
}
// The rope comes back to its slot, unselected.
Effect ropeBack() {
    return [](StateRoom& r, const TouchEnd&) {
        engine::Image& rope = r.itemNamed("rope");
        rope.isVisible = true;
        deselectAll({&rope});
    };
}
// Hangs the rope from this state, and comes back here afterwards.
Effect hangRopeFromHere() {
    return [](StateRoom& r, const TouchEnd& t) { r.counter(returnState) = t.state; };
}

const HitRect hook{100, 200, 40, 85};
const HitRect frame{100, 160, 90, 160};

// state, hit rectangle (x1, x2, y1, y2), condition, effect; every branch sounds first
const Steps steps = {
    {1, {125, 200, 270, 325}, always, toStateWithSound(2), "open the box"},
    {2, {125, 200, 270, 325}, always, pickUp(3, {"rope"}), "take the rope"},
    {3, hook, selected("rope"), use(4, "rope"), "hang the rope"},
    {4, {90, 150, 30, 85}, always, toStateWithSound(5), "follow the rope"},
    {5, {120, 170, 25, 85}, always, toStateWithSound(6), "find the text"},
    {6, {130, 190, 25, 80}, always, sound() + show("textZoom"), "read the text"},
    {6,
     {240, 320, 200, 320},
     hidden("textZoom"),
     sound() + toReturnState() + ropeBack(),
     "take the rope down"},
    {6, frame, hidden("textZoom") && selected("hammer"),
     toStateWithSound(9) + ropeBack() + hideItem("hammer"), "break the frame"},
    {6, anywhere, counterIs(hammerTaken, 1),
     sound() + hide("textZoom") + toReturnState() + ropeBack(), "take the rope down"},
    {6, anywhere, always, sound() + hide("textZoom"), "close the text"},
    {7,
     {250, 320, 250, 300},
     always,
     pickUp(8, {"hammer"}) + setCounter(hammerTaken, 1),
     "take the hammer"},
    {7, hook, selected("rope"), use(4, "rope"), "hang the rope"},
    {8, frame, selected("hammer"), toStateWithSound(9) + ropeBack() + hideItem("hammer"),
     "break the frame"},
    {8, hook, selected("rope"), hangRopeFromHere() + use(4, "rope"), "hang the rope"},
    {9, {230, 280, 135, 180}, always, keypad(), "open the keypad"},
    {9, hook, selected("rope"), hangRopeFromHere() + use(4, "rope"), "hang the rope"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), inCloseUp("textZoom"), "the blind reads 500 + ?"},
    {padCodeAnswer(), inState(9, {100, 160, 90, 160}), "behind the broken frame: 400"},
};

RoomPlan plan() {
    return {
        .hint =
            "Hang up the rope to read the text, and find a use for the hammer hidden under the "
            "bed. Add the two numbers you find.",
        .art = {level48art::getMainRoom, level48art::getDoorOpen, level48art::getBriefcase},
        .layers = {States, picture("textZoom", level48art::getTextZoom), Keys, Pad, InventoryBar,
                   Door},
        .steps = steps,
        .padCode = "900",
        .padLabel = "type 900, the code behind the frame",
        .counters = {{returnState, 7}},
        .itemsHiddenAtDoor = {"rope"},
        .clues = clues,
    };
}
}  // namespace level48
