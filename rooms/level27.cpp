// The parrot room: open the pack, scrape the cream off a biscuit, feed the parrot its key.

#include "rooms/framework/roomplan.h"

namespace level27art {
using namespace room;
const std::string dir = "assets/doors/door27/";

Inventory getBriefcase() {
    return inventory(item("pack", dir, "pack_of_biscuits.png", 1),
                     item("creamBiscuit", dir, "cream_biscuit.png", 2),
                     item("biscuit", dir, "cream_removed.png", 3), item("key", dir, "key.png", 4));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(
        dir, {"1_door_27.jpg", "2_biscuit_removed.jpg", "3_key.jpg", "4_key_removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "5_door_open.jpg"); }

// The cream biscuit (from y 100 down) and then the plain one.
std::vector<std::unique_ptr<engine::Image>> getBiscuits() {
    std::vector<std::unique_ptr<engine::Image>> biscuits;
    biscuits.push_back(closeUp(dir + "cream_biscuit.png", 350, 280));
    biscuits.push_back(closeUp(dir + "cream_removed.png"));
    return biscuits;
}
}  // namespace level27art

namespace level27 {
using namespace room;

const HitRect packPlace{50, 150, 175, 260};
const HitRect parrot{200, 300, 150, 250};

// The cream comes off where the pack lay; the state stays.
const Effect scrapeCream =
    sound() + hideItem("creamBiscuit") + showItem("biscuit") + setCounter("creamUsed", 1);

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, packPlace, always, pickUp(2, {"pack"}), "take the pack"},
    {2, packPlace, selected("creamBiscuit"), scrapeCream, "scrape the cream off the biscuit"},
    {2, parrot, selected("biscuit"), use(3, "biscuit"),
     "feed the parrot the biscuit"},  // the parrot lets the key go
    {3, parrot, always, pickUp(4, {"key"}), "take the key"},
    {4, {80, 250, 50, 280}, selected("key"), use(doorOpenState, "key"), "unlock the door"},
};

// The pack shows the cream biscuit only until its cream has been used.
const ItemReactions reactions = {
    {"pack", selectItem("pack") + branch(counterIs("creamUsed", 0), show("creamCloseUp")),
     hide("creamCloseUp") + deselect()},
    closeUpWhileSelected("creamBiscuit", "creamCloseUp"),
    closeUpWhileSelected("biscuit", "biscuitCloseUp"),
};

// Either close-up closes both; closed with the pack selected, it yields the cream biscuit.
const Effect closeBiscuits = sound() + hide("creamCloseUp") + hide("biscuitCloseUp") +
                             branch(selected("pack"), showItem("creamBiscuit"));

RoomPlan plan() {
    return {
        .hint =
            "The parrot wants a biscuit, but not one with cream. Open the pack and take the cream "
            "off first.",
        .art = {level27art::getMainRoom, level27art::getDoorOpen, level27art::getBriefcase},
        .layers = {States, closeUps(level27art::getBiscuits, {"creamCloseUp", "biscuitCloseUp"}),
                   Keys, InventoryBar, Door},
        .steps = steps,
        .reactions = reactions,
        .touches = {{"creamCloseUp", closeBiscuits}, {"biscuitCloseUp", closeBiscuits}},
        .cancelsBeforeLeaving = true,
        .spoken = {{"pack", "pack of biscuits"}},  // as drawn
    };
}
}  // namespace level27
