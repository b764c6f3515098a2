// The tile room: the photograph on the wall shows the picture that the nine tiles of the
// panel must form.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level23art {
using namespace room;
const std::string dir = "assets/doors/door23/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door23.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }
std::unique_ptr<engine::Image> getPicZoom() {
    auto photo = engine::newImage(dir + "Natural-Scene-Tourism-Hawaii-United-States.jpg", 265, 230,
                                  160, 185);
    photo->strokeWidth = 2;
    photo->strokeColor = {0, 0, 0, 1};
    // Starts hidden; the first step shows it by its layer name, "photo".
    photo->isVisible = false;
    return photo;
}

// The nine pictures every tile shows in turn.
std::vector<std::string> tilePictures() {
    std::vector<std::string> files;
    for (int picture = 1; picture <= 9; ++picture) {
        files.push_back(dir + "img0" + std::to_string(picture) + ".jpg");
    }
    return files;
}

// The top row shows pictures 7, 8, 9, the middle 4, 5, 6, the bottom 1, 2, 3.
PuzzleArt getPuzzle() {
    std::vector<PanelPart> tiles;
    for (int t = 0; t < 9; ++t) {
        tiles.push_back(PictureTile{"img" + std::to_string(t + 1), 90.0 + 70 * (t % 3),
                                    90.0 + 70 * (t / 3), 65, tilePictures()});
    }
    return buildPanel(
        {.width = 320, .height = 320, .y = 180, .ok = {165, 295}, .parts = std::move(tiles)});
}
}  // namespace level23art

namespace level23 {
using namespace room;

// state, hit rectangle (x1, x2, y1, y2), condition, effect; none of them sounds
const Steps steps = {
    {1, {230, 320, 50, 150}, hidden("panel"), show("photo"), "look at the photograph"},
    {1, {35, 100, 70, 140}, always, hide("photo") + openPanel(false), "open the panel"},
    {1, wholePicture, always, hide("photo"), "close the photograph"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inCloseUp("photo"),
     "the photograph on the wall: the tiles show it whole, its pieces counted 1 to 9 from "
     "the bottom row up"},
};

RoomPlan plan() {
    return {
        .hint =
            "Look at the photograph on the wall, then tap the tiles until the nine pieces put it "
            "back together.",
        .art = {level23art::getMainRoom, level23art::getDoorOpen, level23art::getBriefcase},
        .flags = {"level23puzzle1Completed"},
        .layers = {States, Keys, InventoryBar, panelLayer(),
                   picture("photo", level23art::getPicZoom), Door},
        .steps = steps,
        .panels = {{.getPuzzle = level23art::getPuzzle,
                    .answers = {"7", "8", "9", "4", "5", "6", "1", "2", "3"},
                    .labels = {"set the top left tile to picture 7",
                               "set the top middle tile to picture 8",
                               "set the top right tile to picture 9",
                               "set the middle left tile to picture 4",
                               "set the centre tile to picture 5",
                               "set the middle right tile to picture 6",
                               "set the bottom left tile to picture 1",
                               "set the bottom middle tile to picture 2",
                               "set the bottom right tile to picture 3"},
                    .flag = "level23puzzle1Completed",
                    .onSolved = hideState(1) + showDoor(),
                    .name = "panel"}},
        .cancelsBeforeLeaving = true,
        .clues = clues,
    };
}
}  // namespace level23
