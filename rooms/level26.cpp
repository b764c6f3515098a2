// Then and now: join each old thing on the left with what took its place on the right.

#include "rooms/framework/roomplan.h"

namespace level26art {
using namespace room;
const std::string dir = "assets/doors/door26/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door26.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }

}  // namespace level26art

namespace level26 {
using namespace room;

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {matchingAnswer(), alwaysOnScreen({20, 290, 10, 360}),
     "the old things on the THEN board and the new on the NOW board"},
};

RoomPlan plan() {
    return {
        .hint =
            "Every picture on the left has a modern partner on the right that does the same job. "
            "To connect two pictures, tap one on the left and then one on the right: a line joins "
            "them. A picture belongs to one line only, so a new connection replaces its old one. "
            "When all four lines are right, the door opens.",
        .art = {level26art::getMainRoom, level26art::getDoorOpen, level26art::getBriefcase},
        .layers = {States, Keys, InventoryBar, MatchingPictures, Door},
        // left rows 1 to 4, right rows 1 to 4, and the four pairs (lines 2, 8, 9, 15)
        .matching =
            MatchingPlan{
                .dir = level26art::dir,
                .pictures = {"handheld_fan.jpg", "horse.jpg", "letter.jpg", "old_pen.jpg",
                             "phone.jpg", "fan.jpg", "laptop.jpg", "car.jpg"},
                .pairs = {{
                    {1, 2},  // the hand fan and the fan
                    {2, 4},  // the horse and the car
                    {3, 1},  // the letter and the phone
                    {4, 3},  // the old pen and the laptop
                }},
                .labels = {"the hand fan with the fan", "the horse with the car",
                           "the letter with the phone", "the old pen with the laptop"},
            },
        .clues = clues,
    };
}
}  // namespace level26
