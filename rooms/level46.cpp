// The holiday room: a long chain from the rug to the curtains; the opener frees a bottle,
// the key opens the drawer with a paper, and the clue spells a word after "H".

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level46art {
using namespace room;
const std::string dir = "assets/doors/door46/";

Inventory getBriefcase() {
    // The bottle is the one item here that no pickUp hands over: the state 4 step shows it with
    // showItem when the opener takes the cap off.
    return inventory(item("opener", dir, "opener.png", 1), item("key", dir, "key.png", 3),
                     item("paper", dir, "paper.jpg", 2), item("bottle", dir, "bottle.jpg", 1));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    // The state number comes from the place in this list, not from the number in the file name.
    // The names skip 6, so "7-key.jpg" is state 6 and "11-Curtains-folded.jpg" is state 10.
    return statePictures(
        dir, {"01-door46.jpg", "02-rug-folded.jpg", "03-opener-removed.jpg", "04-box-removed.jpg",
              "05-cap-removed.jpg", "7-key.jpg", "8-key-removed.jpg", "9-drawer-open.jpg",
              "10-paper-removed.jpg", "11-Curtains-folded.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "11-door-open.jpg"); }

// The paper close-up, then the bottle close-up.
std::vector<std::unique_ptr<engine::Image>> getZoomIns() {
    // The order of these two matches the names given in the plan, "paperZoom" and then
    // "bottleZoom". Swapping one list without the other would show the paper when the bottle is
    // selected.
    std::vector<std::unique_ptr<engine::Image>> out;
    out.push_back(closeUp(dir + "paper.jpg", 280, 300, 350));
    out.push_back(closeUp(dir + "bottle.jpg", 300, 350));
    return out;
}

// H, then O L I D A Y.
PuzzleArt getPuzzle() {
    // The H is a fixed label, so the player fills in six letters and the answers start with "O".
    std::vector<PanelPart> parts = {Label{"H", 40, 200}};
    // Builds text1 to text6 at x = 80 + 40 * i: the first at 80, the last at 80 + 200 = 280. With
    // the H at 40, all seven letters keep the same distance. The 80.0 makes the sum a double,
    // because a brace initialiser rejects a non-constant int for a floating-point value.
    for (int i = 0; i < 6; ++i) {
        parts.push_back(
            TextField{"text" + std::to_string(i + 1), 80.0 + 40 * i, 200, TextList::Letters});
    }
    return buildPanel({.width = 320, .height = 188, .y = 220, .ok = {165, 255}, .parts = parts});
}
}  // namespace level46art

namespace level46 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {100, 200, 260, 340}, always, toStateWithSound(2), "fold the rug"},
    {2, {100, 170, 265, 330}, always, pickUp(3, {"opener"}), "take the opener"},
    {3, {235, 290, 200, 270}, always, toStateWithSound(4), "move the box"},
    {4,
     {240, 290, 200, 250},
     selected("opener"),
     use(5, "opener") + showItem("bottle"),
     "take the cap off with the opener"},
    {5, {40, 110, 200, 260}, always, toStateWithSound(6), "find the key"},
    {6, {50, 100, 200, 250}, always, pickUp(7, {"key"}), "take the key"},
    {7, {200, 275, 190, 260}, selected("key"), use(8, "key"), "open the drawer"},
    {8, {220, 280, 180, 250}, always, pickUp(9, {"paper"}), "take the paper"},
    {9, {250, 320, 50, 170}, always, toStateWithSound(10), "fold the curtains"},
    {10, {30, 90, 140, 190}, always, openPanel(), "open the panel"},
};

// The bottle can be looked at from state 5 on and the paper from state 9 on, both before the panel
// opens in state 10.
const ItemReactions reactions = {closeUpWhileSelected("bottle", "bottleZoom"),
                                 closeUpWhileSelected("paper", "paperZoom")};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {fieldAnswer(0), inItemCloseUp("bottleZoom"), "the bottle's label reads H O L I"},
    {fieldAnswer(1), inItemCloseUp("bottleZoom"), "the bottle's label reads H O L I"},
    {fieldAnswer(2), inItemCloseUp("bottleZoom"), "the bottle's label reads H O L I"},
    {fieldAnswer(3), inItemCloseUp("paperZoom"), "the paper in the drawer reads H _ _ _ D A Y"},
    {fieldAnswer(4), inItemCloseUp("paperZoom"), "the paper in the drawer reads H _ _ _ D A Y"},
    {fieldAnswer(5), inItemCloseUp("paperZoom"), "the paper in the drawer reads H _ _ _ D A Y"},
};

RoomPlan plan() {
    return {
        .hint =
            "Search the whole room: the bottle and the paper you find are clues. Together they "
            "complete the word that starts with H.",
        .art = {level46art::getMainRoom, level46art::getDoorOpen, level46art::getBriefcase},
        .flags = {"level46puzzle1Completed"},
        .layers = {States, panelLayer(),
                   pictures(level46art::getZoomIns, {{"paperZoom"}, {"bottleZoom"}}), Keys,
                   InventoryBar, Door},
        .steps = steps,
        .reactions = reactions,
        .panels = {{.getPuzzle = level46art::getPuzzle,
                    .answers = {"O", "L", "I", "D", "A", "Y"},
                    .labels = {"set the first letter to O", "set the second letter to L",
                               "set the third letter to I", "set the fourth letter to D",
                               "set the fifth letter to A", "set the sixth letter to Y"},
                    .flag = "level46puzzle1Completed",
                    .onSolved = hideState(10) + showDoor()}},
        .clues = clues,
    };
}
}  // namespace level46
