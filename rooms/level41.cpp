// The rope room: a range tool opens the plate, two rope pieces tied reach the key's box.

#include "rooms/framework/roomplan.h"

namespace level41art {
using namespace room;
const std::string dir = "assets/doors/door41/";

// Both pieces show the same picture.
Inventory getBriefcase() {
    return inventory(item("range_tool", dir, "range_tool.png", 1),
                     item("rope1", dir, "rope2.png", 1), item("rope2", dir, "rope2.png", 2),
                     item("rope", dir, "rope.png", 1), item("key", dir, "key.png", 1));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(
        dir, {"1_door41.jpg", "2_closet_open.jpg", "3_range_tool_removed.jpg",
              "4_steal_plate_open.jpg", "5_rope_removed.jpg", "6_key.jpg", "7_key_removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "8_door_open.jpg"); }
}  // namespace level41art

namespace level41 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {240, 320, 75, 170}, always, toStateWithSound(2), "open the closet"},
    {2, {240, 320, 90, 150}, always, pickUp(3, {"range_tool"}), "take the range tool"},
    {3, {100, 225, 280, 340}, selected("range_tool"), use(4, "range_tool"), "open the plate"},
    {4, {110, 210, 280, 335}, always, pickUp(5, {"rope1", "rope2"}), "take the rope pieces"},
    {5,
     {235, 300, 40, 90},
     selected("rope"),
     use(6, "rope"),
     "let the key out of the box"},  // the box lets the key out
    {6, {200, 280, 280, 335}, always, pickUp(7, {"key"}), "take the key"},
    {7, {100, 210, 70, 270}, selected("key"), use(doorOpenState, "key"), "unlock the door"},
};

// The two pieces, selected one after the other, are tied into the rope.
Effect takePiece(const std::string& piece) {
    return selectItem(piece) + addToCounter("ropePieces", 1) +
           branch(counterIs("ropePieces", 2),
                  hideItem("rope1") + hideItem("rope2") + showItem("rope"));
}
Effect dropPiece() { return addToCounter("ropePieces", -1) + deselect(); }

const ItemReactions reactions = {
    {"rope1", takePiece("rope1"), dropPiece()},
    {"rope2", takePiece("rope2"), dropPiece()},
};

RoomPlan plan() {
    return {
        .hint =
            "The box above the cupboard is out of reach. Tie the two pieces of rope together and "
            "try again.",
        .art = {level41art::getMainRoom, level41art::getDoorOpen, level41art::getBriefcase},
        .layers = {States, Keys, InventoryBar, Door},
        .steps = steps,
        .reactions = reactions,
        // The door is opened by the room's own last step, so it is not the exit picture.
        .doorIsExitPicture = false,
        .cancelsBeforeLeaving = true,
        .spoken = {{"range_tool", "wrench"},
                   {"rope1", "first piece of rope"},
                   {"rope2", "second piece of rope"}},  // as drawn
    };
}
}  // namespace level41
