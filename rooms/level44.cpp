// The poster room: under the bed cover a key opens the cupboard; the poster inside tells
// the time to set on the panel.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level44art {
using namespace room;
const std::string dir = "assets/doors/door44/";

// The steps, the reaction and the plan refer to items by these names, so a renamed item has to be
// renamed there too.
Inventory getBriefcase() {
    return inventory(item("key", dir, "key.png", 1), item("poster", dir, "poster.jpg", 1));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    // Five pictures give states 1 to 5 by their place in the list. For example, use(4, "key")
    // leads to the fourth one, the open cupboard.
    return statePictures(dir, {"1-door44.jpg", "2-bedcover-removed.jpg", "3-key-removed.jpg",
                               "4-cupboard-open.jpg", "5-poster-removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "6-door-open.jpg"); }
// The close-up is drawn from the same file as the poster item, so replacing that picture changes
// both.
std::unique_ptr<engine::Image> getPosterZoom() { return closeUp(dir + "poster.jpg", 300, 350); }

// 2 : 10.
PuzzleArt getPuzzle() {
    // The colon is a Label and takes no answer, so three fields face the three answers "2", "1",
    // "0" in order. The field names skip "text2"; the colon stands in that place.
    return buildPanel(
        {.width = 320,
         .height = 188,
         .y = 220,
         .ok = {165, 255},
         .parts = {TextField{"text1", 90, 200, TextList::Digits0to9}, Label{":", 140, 195},
                   TextField{"text3", 190, 200, TextList::Digits0to9},
                   TextField{"text4", 240, 200, TextList::Digits0to9}}});
}
}  // namespace level44art

namespace level44 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {0, 100, 240, 280}, always, toStateWithSound(2), "take the bed cover off"},
    {2, {35, 85, 240, 280}, always, pickUp(3, {"key"}), "take the key"},
    {3, {230, 300, 100, 200}, selected("key"), use(4, "key"), "open the cupboard"},
    {4, {230, 300, 125, 175}, always, pickUp(5, {"poster"}), "take the poster"},
    {5,
     {35, 85, 140, 190},
     always,
     openPanel() + deselect() + hide("posterZoom"),
     "open the panel"},
};

// "posterZoom" is also the name of the layer in the plan and of the picture that the state 5 step
// hides. That step deselects the poster as well, so the panel does not open with the close-up
// still on show.
const ItemReactions reactions = {closeUpWhileSelected("poster", "posterZoom")};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inItemCloseUp("posterZoom"),
     "the station clock on the poster, at ten past two"},
};

RoomPlan plan() {
    return {
        .hint =
            "Something lies under the bed cover, and the cupboard hides a poster. The poster tells "
            "you the time to enter.",
        .art = {level44art::getMainRoom, level44art::getDoorOpen, level44art::getBriefcase},
        .flags = {"level44puzzle1Completed"},
        .layers = {States, picture("posterZoom", level44art::getPosterZoom), Keys, InventoryBar,
                   panelLayer(), Door},
        .steps = steps,
        .reactions = reactions,
        .panels = {{.getPuzzle = level44art::getPuzzle,
                    .answers = {"2", "1", "0"},
                    .labels = {"set the first digit to 2", "set the second digit to 1",
                               "set the third digit to 0"},
                    .flag = "level44puzzle1Completed",
                    .onSolved = hideState(5) + showDoor()}},
        .clues = clues,
    };
}
}  // namespace level44
