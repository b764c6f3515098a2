// The broken key room: find the key's two halves and the glue, open the tube, mend the key.

#include "engine/engine.h"
#include "rooms/framework/roomplan.h"

namespace level33art {
using namespace room;
const std::string dir = "assets/doors/door33/";

// The open tube comes last, so it lies above the closed one in slot 3.
Inventory getBriefcase() {
    return inventory(item("key1", dir, "key_part1.png", 1), item("key2", dir, "key_part2.png", 2),
                     item("key", dir, "key.png", 1), item("glue", dir, "Glue_tube.png", 3),
                     item("glueOpen", dir, "Glue_tube_open.png", 3));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door33.jpg", "2_key.jpg", "3_key_removed.jpg", "4_glue_tube.jpg",
                               "5_glue_tube_removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "6_door_open.jpg"); }

// Key part 1, the closed tube and the open tube.
std::vector<std::unique_ptr<engine::Image>> getZoom() {
    return closeUps(dir, {"key_part1.png", "Glue_tube.png", "Glue_tube_open.png"});
}
}  // namespace level33art

namespace level33 {
using namespace room;

const HitRect left{0, 100, 160, 260};
const HitRect right{170, 300, 220, 330};
const HitRect doorway{80, 240, 50, 280};

const std::string zoomNames[] = {"keyPartCloseUp", "glueCloseUp", "glueOpenCloseUp"};

Condition glued() {
    return {[](const StateRoom& r) { return r.counterValue("glue") >= 1; }};
}

// Going right from state 3 finds the tube again unless the mended key and no tube are
// in the bar.
Effect goRight() {
    const Condition oneTube =
        (inBar("glue") && !inBar("glueOpen")) || (!inBar("glue") && inBar("glueOpen"));
    return sound() + branch(oneTube || !inBar("key"), toState(4), toState(5));
}

// Back to the broken key on the left, until the key's parts are in the bar.
const Effect goLeft =
    sound() + branch(!inBar("key1") && !inBar("key2") && !inBar("key"), toState(2));

// The key opens the door without a sound.
const Effect unlock = toState(doorOpenState) + hideItem("key");

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, left, always, toStateWithSound(2), "look left"},  // the broken key shows
    {1, right, always, toStateWithSound(4), "look right"},
    {2, left, always, pickUp(3, {"key1", "key2"}), "take the key's two halves"},
    {3, right, always, goRight(), "look right"},
    {3, doorway, selected("key"), unlock, "unlock the door with the mended key"},
    {4, right, always, pickUp(5, {"glue"}), "take the glue"},
    {5, left, always, goLeft, "look left"},
    {5, doorway, selected("key"), unlock, "unlock the door with the mended key"},
};

// The open tube and then both parts, one after the other, mend the key.
const Effect mend =
    branch(counterIs("glue", 3), hideItem("key1") + hideItem("key2") + hideItem("glueOpen") +
                                     hide("keyPartCloseUp") + showItem("key"));
const Effect countPart = branch(glued(), addToCounter("glue", 1)) + mend;

// Key part 1 selected, a tap on the closed tube opens it.
const Effect openTube =
    hideItem("glue") + showItem("glueOpen") + setCounter("glue", 0) + deselect() + sound();

const ItemReactions reactions = {
    {"glueOpen", selectItem("glueOpen") + setCounter("glue", 1) + show("glueOpenCloseUp"),
     setCounter("glue", 0) + hide("glueOpenCloseUp") + deselect()},
    {"key1", selectItem("key1") + show("keyPartCloseUp") + countPart,
     addToCounter("glue", -1) + hide("keyPartCloseUp") + deselect()},
    {"key2", selectItem("key2") + countPart, addToCounter("glue", -1) + deselect()},
    {"glue", branch(selected("key1"), openTube, selectItem("glue") + show("glueCloseUp")),
     hide("glueCloseUp") + deselect()},
};

void hideCloseUps(StateRoom& r) {
    for (const std::string& c : zoomNames) r.object(c).isVisible = false;
}

// Any of the three close-ups closes all three, without a sound.
const Effect closeAll = [](StateRoom& r, const TouchEnd&) { hideCloseUps(r); };

// The share prompt stays up over the next room, which its answer does not leave.
void askToShare(PlannedRoom& room) {
    engine::Engine::current().native().showAlert(
        "Share our Game", "Consider sharing our game with your friends and family.",
        {"Email", "SMS", "Later"}, answerSharePrompt);
    room.leaveToNextRoom();
}

RoomPlan plan() {
    return {
        .hint =
            "The key is broken in two. Open the glue with one of the key parts, then glue the two "
            "parts together.",
        .art = {level33art::getMainRoom, level33art::getDoorOpen, level33art::getBriefcase},
        // Built as every room with a code is, but nothing here slides the pad in.
        .layers = {States,
                   closeUps(level33art::getZoom, {std::begin(zoomNames), std::end(zoomNames)}),
                   Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .reactions = reactions,
        .touches = {{zoomNames[0], closeAll}, {zoomNames[1], closeAll}, {zoomNames[2], closeAll}},
        .padCode = "0",
        .onDeselectAll = hideCloseUps,
        .door = askToShare,
        .spoken = {{"key1", "handle half of the key"},
                   {"key2", "toothed half of the key"},
                   {"glue", "glue tube"},
                   {"glueOpen", "open glue tube"}},  // as drawn
    };
}
}  // namespace level33
