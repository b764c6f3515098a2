// The block room: each block shows a number and its multiples; type the missing number.

#include "rooms/framework/keypadroom.h"
#include "rooms/framework/utility.h"

namespace level39art {
using namespace room;
const std::string dir = "assets/doors/door39/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door39.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg"); }
}  // namespace level39art

namespace level39 {
using namespace room;

const std::string answer = "28";  // the missing number

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {25, 75, 100, 170}, always, keypad()},  // the keypad drawn at the left
};

class Room : public KeypadRoom {
  public:
    using KeypadRoom::KeypadRoom;

  private:
    void build() override {
        buildKeypadRoom(roomArt(level39art::getMainRoom(), level39art::getDoorOpen(),
                                level39art::getBriefcase()),
                        utility::getNumPad("*", answer), steps);
    }
};

const RoomRegistration<Room> registration{39};
}  // namespace level39
