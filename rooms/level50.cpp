// The tissue box room: spray the cloth from under the cushion, wipe the painting's equation
// clean, turn the tissue box twice for the letters' values.

#include "rooms/framework/roomplan.h"

namespace level50art {
using namespace room;
const std::string dir = "assets/doors/door50/";

Inventory getBriefcase() {
    return inventory(item("cloth", dir, "cloth.png", 1), item("spray", dir, "spray.png", 2, 50));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1-door50.jpg", "2-cushion-removed.jpg", "3-cloth-removed.jpg",
                               "4-spray-removed.jpg", "5-marks-removed.jpg",
                               "7-tissue-box-upside-down.jpg", "8-tissue-box-upside-down.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "10-door-open.jpg"); }
std::unique_ptr<engine::Image> zoomIn(const std::string& file) {
    return closeUp(dir + file, 280, 300, 350);
}
}  // namespace level50art

namespace level50 {
using namespace room;

// How many of the cloth and the spray are selected, and whether the cloth is sprayed.
const std::string partsSelected = "partsSelected";
const std::string sprayed = "sprayed";

// Selecting both, one after the other, sprays the cloth: the spray is used up.
Effect selectPart(const std::string& item) {
    return selectItem(item) + addToCounter(partsSelected, 1) + [](StateRoom& r, const TouchEnd&) {
        if (r.counter(partsSelected) != 2) return;
        r.itemNamed("spray").isVisible = false;
        r.counter(sprayed) = 1;
    };
}
Effect deselectPart() { return deselect() + addToCounter(partsSelected, -1); }

const HitRect painting{25, 85, 85, 160};
const HitRect box{65, 120, 190, 250};

// state, hit rectangle (x1, x2, y1, y2), condition, effect; every branch sounds first
const Steps steps = {
    {1, {250, 320, 190, 250}, always, toStateWithSound(2), "move the cushion"},
    {2, {250, 320, 200, 250}, always, pickUp(3, {"cloth"}), "take the cloth"},
    {3, {150, 220, 280, 340}, always, pickUp(4, {"spray"}), "take the spray"},
    {4, painting, counterIs(sprayed, 1) && selected("cloth"), use(5, "cloth"), "wipe the painting"},
    {5, painting, always, sound() + show("paintingZoom"), "look at the painting"},
    {5, box, always, toStateWithSound(6), "turn the tissue box"},
    {5, anywhere, always, sound() + hide("paintingZoom"), "close the painting"},
    {6, painting, always, sound() + show("paintingZoom"), "look at the painting"},
    {6, box, always, toStateWithSound(7), "turn the tissue box again"},
    {6, anywhere, always, sound() + hide("paintingZoom"), "close the painting"},
    {7, painting, always, sound() + show("paintingZoom"), "look at the painting"},
    {7, box, always, sound() + show("tissueZoom"), "look at the tissue box"},
    {7, {230, 290, 125, 180}, always, keypad(), "open the keypad"},
    {7, anywhere, always, sound() + hide("paintingZoom") + hide("tissueZoom"),
     "close the close-ups"},
};

const ItemReactions reactions = {
    {"cloth", selectPart("cloth"), deselectPart()},
    {"spray", selectPart("spray"), deselectPart()},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), inCloseUp("paintingZoom"), "the painting, wiped clean: A x B + C"},
    {padCodeAnswer(), inCloseUp("tissueZoom"), "under the tissue box: A = 8, B = 15, C = 12"},
};

RoomPlan plan() {
    return {
        .hint =
            "Spray the cloth before you wipe the painting: it hides an equation. Turn the tissue "
            "box over to learn what its letters are worth.",
        .art = {level50art::getMainRoom, level50art::getDoorOpen, level50art::getBriefcase},
        .layers = {States,
                   picture("tissueZoom",
                           [] { return level50art::zoomIn("9-issue-box-zoom-in.jpg"); }),
                   picture("paintingZoom",
                           [] { return level50art::zoomIn("6-painting-zoom-in.jpg"); }),
                   Keys, Pad, InventoryBar, Door},
        .steps = steps,
        .reactions = reactions,
        .padCode = "132",
        .padLabel = "type 132, the painting's answer",
        .clues = clues,
    };
}
}  // namespace level50
