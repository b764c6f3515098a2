// The science room: physics to the left, medicine to the right, three to one.

#include "rooms/framework/roomplan.h"

namespace level25art {
using namespace room;
const std::string dir = "assets/doors/door25/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door25.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "6_door_open.jpg", 360); }

}  // namespace level25art

namespace level25 {
using namespace room;

// left zone (x1, x2, y1, y2), right zone (x1, x2, y1, y2)
const Zones zones = {0, 100, 150, 350, 230, 320, 200, 340};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {sortingAnswer(), alwaysOnScreen({0, 320, 140, 240}),
     "the science corner and the medicine cabinet"},
};

RoomPlan plan() {
    return {
        .hint =
            "Sort the pictures by subject: science on one side, medicine on the other. The sides "
            "need not get two each.",
        .art = {level25art::getMainRoom, level25art::getDoorOpen, level25art::getBriefcase},
        .layers = {States, KeysHintFirst, InventoryBar, SortingPictures, Door},
        // picture 1 to 4 of the room's folder with its zone, falling to y 110
        .sorting =
            SortingPlan{
                .dir = level25art::dir,
                .pictures = {{{"33940-bigthumbnail.jpg", "Left"},
                              {"gliders2.jpg", "Left"},
                              {"injection.jpg", "Right"},
                              {"za3426-paper-airplane-pictures-and-templates-09.jpg", "Left"}}},
                .dropY = 110,
                .zones = zones,
                .labels = {"the first picture to physics", "the gliders to physics",
                           "the injection to medicine", "the paper plane to physics"},
            },
        .cancelsBeforeLeaving = true,
        .clues = clues,
    };
}
}  // namespace level25
