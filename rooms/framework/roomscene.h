#pragma once

// The room skeleton: how a room scene is built, shown, left and destroyed; its input
// flag, its door and its back key. A room gives its art and its handlers.

#include <memory>
#include <string>
#include <vector>

#include "app/gamerooms.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/scene.h"

// The inventory bar of the room being built.
extern engine::Group* briefcase;

namespace room {

// The pictures every room has, made by the room's art module.
struct RoomArt {
    std::vector<std::unique_ptr<engine::Image>> states;  // the room view first
    std::unique_ptr<engine::Image> doorOpen;
    std::unique_ptr<engine::Group> bar;                 // the inventory bar
    std::vector<std::unique_ptr<engine::Image>> items;  // the room's items, in their order
    // Made by RoomScene::keep: the bar, then the items.
    std::unique_ptr<engine::Group> inventoryGroup;
};

struct Inventory;
// A room's standard art from its art module's getMainRoom, getDoorOpen and getBriefcase.
RoomArt roomArt(std::vector<std::unique_ptr<engine::Image>> states,
                std::unique_ptr<engine::Image> doorOpen, Inventory briefcase);

// A room's art module, for rooms that are their data alone.
struct ArtModule {
    std::vector<std::unique_ptr<engine::Image>> (*getMainRoom)();
    std::unique_ptr<engine::Image> (*getDoorOpen)();
    Inventory (*getBriefcase)();
};
RoomArt roomArt(const ArtModule& module);

// The common place of room pictures: 384 by 402 units, bottom centre at (160, bottom).
std::unique_ptr<engine::Image> roomPicture(const std::string& path, double bottom = 380);
// The state pictures of a room, in order: the first visible, the rest hidden.
std::vector<std::unique_ptr<engine::Image>> statePictures(const std::string& dir,
                                                          const std::vector<std::string>& files,
                                                          double bottom = 380);
// The open-door picture: at the room view's place, hidden.
std::unique_ptr<engine::Image> doorPicture(const std::string& path, double bottom = 380);
// The inventory bar: four empty slots at (30, 410) to (180, 410).
std::unique_ptr<engine::Group> inventoryBar();

class RoomScene : public engine::Scene {
  public:
    explicit RoomScene(int number);

    void created() override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;
    void destroyed() override;
    // The next room, the one its door leads to.
    std::vector<std::string> scenesAhead() const override;

    int number() const { return number_; }
    bool inputEnabled() const { return input_; }

    engine::Image* roomView() const { return states_.empty() ? nullptr : states_.front(); }
    const std::vector<engine::Image*>& states() const { return states_; }
    engine::Image* doorOpen() const { return doorOpen_; }
    engine::Group* inventoryGroup() const { return inventoryGroup_; }

  protected:
    // Creates the room's art and inserts it into view() in the room's layer order. The
    // skeleton's helpers below keep what every room has.
    virtual void build() = 0;
    // The room's own clean-up when destroyed, beyond the skeleton's references.
    virtual void forget() {}
    // True in rooms that stop their tweens just before leaving the screen.
    virtual bool cancelsBeforeLeaving() const { return false; }

    // Attaches a handler to an object once the room is on screen, and detaches it when
    // the room leaves.
    void attach(engine::DisplayObject* object, engine::TouchHandler handler);
    // A room handler: runs on the end of a touch while the input flag is set.
    engine::TouchHandler onTouchEnd(std::function<void(double x, double y)> fn);

    // Keeps the room's standard pictures (state pictures, open door, bar) and puts the bar
    // and the items into art.inventoryGroup. Sets exitPicture to the open door unless
    // told not to.
    void keep(RoomArt& art, bool storeExitPicture = true);
    // The home key and hint key, made now.
    struct Keys {
        std::unique_ptr<engine::Group> home;
        std::unique_ptr<engine::Image> hint;
    };
    Keys makeKeys();
    // Inserts the home key, then the hint key.
    void layerKeys();
    // Inserts an object into the view, on top of what is there, and returns it.
    template <class T>
    T* layer(std::unique_ptr<T> object) {
        return view().insert(std::move(object));
    }
    // Also hidden when the door is tapped, beside the state pictures and the open door.
    void hideAtDoor(engine::DisplayObject* object) { largeViews_.push_back(object); }

    // The door: what a tap on the visible open-door picture does. Rooms that show an
    // alert first, or that lead elsewhere, override it.
    virtual void openDoor();
    // Hides the room's pictures, raises progress, saves, and goes to the next room.
    void leaveToNextRoom();
    // Enters the room afresh through the relay scene, which destroys it on the way.
    void startOver();
    void hideRoomPictures();

  private:
    bool onKey(const engine::KeyEvent& event);

    int number_;
    bool input_ = false;
    std::vector<engine::Image*> states_;
    engine::Image* doorOpen_ = nullptr;
    engine::Group* inventoryGroup_ = nullptr;
    std::vector<engine::DisplayObject*> largeViews_;
    std::vector<std::pair<engine::DisplayObject*, engine::TouchHandler>> handlers_;
    engine::Handle keyListener_;
};

// The name of a room's scene: "level" followed by the number.
std::string sceneName(int number);
// The scene the last room's door leads to.
inline constexpr const char* endScreen = "postgameselfpromo";
// Where room `number`'s door leads: the next room, or the end screen after the last room
// of the table (roomCount()).
std::string sceneAfter(int number);

// What a room's share prompt does with its answer, as the menu's does: mail, a message, or
// nothing.
void answerSharePrompt(int button);
// Opens a mail to the game's support address under `subject`.
void writeToSupport(const std::string& subject);

// The sponsors' alert some rooms show at their door, on Android only. It does not wait:
// the room goes on at once and the alert stays up over the next room.
void showSponsorsAlertOnAndroid();

}  // namespace room
