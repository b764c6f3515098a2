// The animal room: the ring's heights and the small picture tell the animals' order.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level36art {
using namespace room;
const std::string dir = "assets/doors/door36/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door36.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg"); }

// The ring on its bar, the small picture, and the picture's close-up (hidden); all stand
// on their bottom edges.
std::vector<std::unique_ptr<engine::Image>> getRingnPic() {
    std::vector<std::unique_ptr<engine::Image>> out;
    out.push_back(engine::newImage(dir + "ring.png", 30, 30, 250, 100));
    out.push_back(engine::newImage(dir + "picture.jpg", 60, 42, 290, 150));
    out.push_back(engine::newImage(dir + "picture.jpg", 250, 180, 160, 350));
    for (auto& img : out) img->anchorY = 1;
    out.back()->isVisible = false;
    return out;
}

// One cell's pictures, hidden: bird, cat, dog.
const std::array<std::string, 3> pictureNames = {"bird", "cat", "dog"};
std::array<std::unique_ptr<engine::Image>, 3> getPuzzleArt() {
    std::array<std::unique_ptr<engine::Image>, 3> out;
    const char* files[] = {"a bird.jpg", "a cat.jpg", "a dog.jpg"};
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = engine::newImage(dir + files[i], 50, 50);
        out[i]->isVisible = false;
    }
    return out;
}

// Three cells: dog, bird, cat.
PuzzleArt getPuzzle() {
    return buildPanel({.width = 320,
                       .height = 225,
                       .y = 220,
                       .ok = {160, 265},
                       .parts = {PictureCell{"colorRect1", 100, 180, getPuzzleArt, pictureNames},
                                 PictureCell{"colorRect2", 160, 180, getPuzzleArt, pictureNames},
                                 PictureCell{"colorRect3", 220, 180, getPuzzleArt, pictureNames}}});
}
}  // namespace level36art

namespace level36 {
using namespace room;

// The ring climbs its bar: bottom edge at 100, 190, 140, then 100 again.
Effect moveRing() {
    return [](StateRoom& r, const TouchEnd&) {
        engine::DisplayObject& ring = r.object("ring");
        ring.y = ring.y == 100 ? 190 : ring.y == 190 ? 140 : 100;
    };
}

// state, hit rectangle (x1, x2, y1, y2), condition, effect; the panel opens silently
const Steps steps = {
    {1, {230, 270, 80, 200}, always, sound() + moveRing(), "move the ring up its bar"},
    {1, {20, 100, 100, 180}, always, openPanel(false), "open the panel"},
};

// The small picture and its close-up: a touch on either shows or hides the close-up.
const Effect toggleCloseUp =
    branch(shown("pictureCloseUp"), hide("pictureCloseUp"), show("pictureCloseUp"));

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), alwaysOnScreen({230, 270, 60, 215}),
     "the ring on the pole stops at the top, the bottom, the middle"},
    {panelAnswer(), inCloseUp("pictureCloseUp"),
     "the small picture: the dog at the top, the cat in the middle, the bird at the bottom"},
};

// A pad is built, but nothing in this room slides it in.
RoomPlan plan() {
    return {
        .hint =
            "Move the ring and look at the small picture up close. Together they tell you which "
            "animal goes in each cell.",
        .art = {level36art::getMainRoom, level36art::getDoorOpen, level36art::getBriefcase},
        .flags = {"level36puzzle1Completed"},
        // Above the open door: the ring, the small picture, its close-up and the panel.
        .layers = {States, Keys, InventoryBar, Pad, Door,
                   pictures(level36art::getRingnPic,
                            {{"ring"}, {"smallPicture"}, {"pictureCloseUp", true}}),
                   panelLayer()},
        .steps = steps,
        .touches = {{"smallPicture", toggleCloseUp}, {"pictureCloseUp", toggleCloseUp}},
        .panels = {{.getPuzzle = level36art::getPuzzle,
                    .answers = {"dog", "bird", "cat"},
                    .labels = {"put the dog in the first cell", "put the bird in the second cell",
                               "put the cat in the third cell"},
                    .flag = "level36puzzle1Completed",
                    .onSolved = hideState(1) + showDoor()}},
        .padCode = "0",
        .clues = clues,
    };
}
}  // namespace level36
