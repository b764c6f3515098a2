// The picture room: two pictures on the walls share a number; enter it on the pad.

#include "rooms/framework/stateroom.h"
#include "rooms/framework/utility.h"

namespace level17art {
using namespace room;
const std::string dir = "assets/doors/door17/";

Inventory getBriefcase() { return inventory(item("paper", dir, "paper.jpg", 1)); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door17.jpg", "2_paper_removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "3_door_open.jpg"); }

std::unique_ptr<engine::Image> getPaper() { return closeUp(dir + "paper.jpg"); }
// The two pictures on the walls, picture 1 first.
std::vector<std::unique_ptr<engine::Image>> getPics() {
    return closeUps(dir, {"picture1.jpg", "picture2.jpg"});
}
}  // namespace level17art

namespace level17 {
using namespace room;

const HitRect keypadSpot{30, 100, 130, 200};
const HitRect picture1{0, 90, 50, 130};
const HitRect picture2{240, 320, 60, 170};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, keypadSpot, always, keypad()},
    {1, {175, 270, 170, 250}, always, pickUp(2, {"paper"})},
    {1, picture1, always, sound() + show("picture1CloseUp")},
    {1, picture2, always, sound() + show("picture2CloseUp")},
    {2, keypadSpot, always, keypad()},
    {2, picture1, always, sound() + show("picture1CloseUp")},
    {2, picture2, always, sound() + show("picture2CloseUp")},
};

// Either picture closes both.
const Effect closePictures = sound() + hide("picture1CloseUp") + hide("picture2CloseUp");

const ItemReactions reactions = {
    closeUpWhileSelected("paper", "paperCloseUp"),
};

class Room : public StateRoom {
  public:
    using StateRoom::StateRoom;

  private:
    void build() override {
        auto art = roomArt(level17art::getMainRoom(), level17art::getDoorOpen(),
                           level17art::getBriefcase());
        auto pad = utility::getNumPad("*", "3");
        auto pics = level17art::getPics();
        auto paper = level17art::getPaper();
        keep(art);
        layerStates(art);
        layerCloseUp("picture1CloseUp", std::move(pics[0]));
        layerCloseUp("picture2CloseUp", std::move(pics[1]));
        layerCloseUp("paperCloseUp", std::move(paper));
        layerKeys();
        layer(std::move(art.inventoryGroup));
        setNumPad(layer(std::move(pad)));
        layer(std::move(art.doorOpen));
        useSteps(steps);
        useItemReactions(reactions);
        useTouches("picture1CloseUp", closePictures);
        useTouches("picture2CloseUp", closePictures);
    }
};

const RoomRegistration<Room> registration{17};
}  // namespace level17
