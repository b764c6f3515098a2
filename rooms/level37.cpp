// The television room: mend the wire with the repair tab, switch on, read the code.

#include "rooms/framework/roomplan.h"

namespace level37art {
using namespace room;
const std::string dir = "assets/doors/door37/";

Inventory getBriefcase() { return inventory(item("repair_tab", dir, "repair_tab.png", 1)); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(
        dir, {"1_door37.jpg", "2_repair_tab_removed.jpg", "3_wire_repaired.jpg", "4_TV_on.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "5_door_open.jpg"); }
}  // namespace level37art

namespace level37 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {200, 250, 180, 230}, always, pickUp(2, {"repair_tab"}), "take the repair tab"},
    {2,
     {90, 220, 275, 330},
     selected("repair_tab"),
     use(3, "repair_tab"),
     "mend the wire"},  // the wire mended
    {3, {220, 320, 140, 225}, always, toStateWithSound(4), "switch the television on"},
    {4, {35, 85, 125, 185}, always, keypad(), "open the keypad"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), inState(4, {236, 318, 138, 222}), "the television counts down 8, 6, 4"},
};

RoomPlan plan() {
    return {
        .hint =
            "The television would show the clue, if its wire were not broken. Mend it and switch "
            "it on.",
        .art = {level37art::getMainRoom, level37art::getDoorOpen, level37art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = "2",
        .padLabel = "type 2, the code on the television",
        .spoken = {{"repair_tab", "roll of repair tape"}},  // as drawn
        .clues = clues,
    };
}
}  // namespace level37
