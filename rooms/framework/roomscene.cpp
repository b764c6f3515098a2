#include "rooms/framework/roomscene.h"

#include <algorithm>

#include "app/buildconfig.h"  // generated
#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/sfx.h"
#include "app/share.h"
#include "app/timer_transition_cancellation.h"
#include "rooms/framework/inventory.h"
#include "rooms/framework/roomkeys.h"

engine::Group* briefcase = nullptr;

namespace room {

std::string sceneName(int number) { return "level" + std::to_string(number); }

std::string sceneAfter(int number) {
    return number >= roomCount() ? endScreen : sceneName(number + 1);
}

void answerSharePrompt(int button) { share::answerShare(button); }

void writeToSupport(const std::string& subject) {
    engine::Engine::current().native().showMailPopup(buildconfig::supportAddress, subject, " ");
}

void showSponsorsAlertOnAndroid() {
    engine::Native& native = engine::Engine::current().native();
    if (native.platform != "android") return;
    native.showAlert("Sponsors",
                     "Please visit the ads of our sponsors and help us keep this game free.",
                     {"OK"});
}

std::unique_ptr<engine::Image> roomPicture(const std::string& path, double bottom) {
    auto img = engine::newImage(path, 384, 402, 160, bottom);
    // Anchored at its lower edge, so bottom is where the picture ends: with 380, the 402-unit
    // height spans y -22 to 380.
    img->anchorY = 1;
    return img;
}

std::vector<std::unique_ptr<engine::Image>> statePictures(const std::string& dir,
                                                          const std::vector<std::string>& files,
                                                          double bottom) {
    std::vector<std::unique_ptr<engine::Image>> out;
    for (const std::string& f : files) {
        out.push_back(roomPicture(dir + f, bottom));
        // Tested after the push, so size 1 means the first file; every later picture starts
        // hidden.
        out.back()->isVisible = out.size() == 1;
    }
    return out;
}

std::unique_ptr<engine::Image> doorPicture(const std::string& path, double bottom) {
    auto img = roomPicture(path, bottom);
    img->isVisible = false;
    return img;
}

std::unique_ptr<engine::Group> inventoryBar() {
    auto bar = engine::newGroup();
    for (int i = 0; i < 4; ++i) {
        bar->insert(engine::newImage("assets/briefcase.jpg", 50, 50, 25 + 50 * i, 0));
    }
    bar->x = 5;
    bar->y = 410;
    return bar;
}

RoomScene::RoomScene(int number) : number_(number) {}

void RoomScene::created() { input_ = true; }

void RoomScene::willShow() {
    // Emptied before build() adds to them, so that a second showing does not keep entries of the
    // first.
    largeViews_.clear();
    handlers_.clear();
    build();
}

void RoomScene::didShow() {
    engine::Engine& e = engine::Engine::current();
    e.scenes().removeHidden();
    // Handlers collected by attach() go live only now, so a touch during the scene change finds
    // none of them.
    for (auto& [object, handler] : handlers_) object->onTouch = handler;
    if (doorOpen_) {
        doorOpen_->onTouch = onTouchEnd([this](double, double) { openDoor(); });
    }
    keyListener_ = e.addKeyListener([this](const engine::KeyEvent& ev) { return onKey(ev); });
}

void RoomScene::willHide() {
    if (cancelsBeforeLeaving()) {
        cancelAllTransitions();
        cancelAllTimers();
    }
}

void RoomScene::didHide() {
    for (auto& [object, handler] : handlers_) object->onTouch = nullptr;
    if (doorOpen_) doorOpen_->onTouch = nullptr;
    engine::Engine::current().removeKeyListener(keyListener_);
    keyListener_ = {};
    cancelAllTransitions();
    cancelAllTimers();
}

void RoomScene::destroyed() {
    forget();
    states_.clear();
    inventoryGroup_ = nullptr;
    largeViews_.clear();
    handlers_.clear();
    // The next room may already have stored its own door here, so the pointer is cleared only if
    // it is still this room's.
    if (globals().exitPicture == doorOpen_) globals().exitPicture = nullptr;
    doorOpen_ = nullptr;
    briefcase = nullptr;
    input_ = false;
}

void RoomScene::attach(engine::DisplayObject* object, engine::TouchHandler handler) {
    handlers_.emplace_back(object, std::move(handler));
}

engine::TouchHandler RoomScene::onTouchEnd(std::function<void(double, double)> fn) {
    return [this, fn = std::move(fn)](const engine::TouchEvent& e) {
        // input_ is read when the touch ends, not when the handler is made; it is true from
        // created() to destroyed().
        if (e.phase == engine::Phase::Ended && input_) fn(e.x, e.y);
        return false;
    };
}

void RoomScene::keep(RoomArt& art, bool storeExitPicture) {
    states_.clear();
    // Ownership stays with art for now. Moving a unique_ptr later leaves the object where it is,
    // so the pointers taken here stay good.
    for (auto& s : art.states) states_.push_back(s.get());
    doorOpen_ = art.doorOpen.get();
    briefcase = art.bar.get();
    if (storeExitPicture) globals().exitPicture = doorOpen_;
    auto group = engine::newGroup();
    inventoryGroup_ = group.get();
    group->insert(std::move(art.bar));
    for (auto& item : art.items) group->insert(std::move(item));
    art.items.clear();
    art.inventoryGroup = std::move(group);
}

RoomArt roomArt(std::vector<std::unique_ptr<engine::Image>> states,
                std::unique_ptr<engine::Image> doorOpen, Inventory briefcase) {
    RoomArt art;
    art.states = std::move(states);
    art.doorOpen = std::move(doorOpen);
    art.bar = std::move(briefcase.bar);
    art.items = std::move(briefcase.items);
    return art;
}

RoomArt roomArt(const ArtModule& module) {
    return roomArt(module.getMainRoom(), module.getDoorOpen(), module.getBriefcase());
}

void RoomScene::layerKeys() {
    Keys keys = makeKeys();
    layer(std::move(keys.home));
    layer(std::move(keys.hint));
}

RoomScene::Keys RoomScene::makeKeys() { return {artassets::getHomeKey(), artassets::getHintKey()}; }

void RoomScene::hideRoomPictures() {
    for (engine::Image* s : states_) s->isVisible = false;
    if (doorOpen_) doorOpen_->isVisible = false;
    for (engine::DisplayObject* o : largeViews_) o->isVisible = false;
}

std::vector<std::string> RoomScene::scenesAhead() const {
    return {sceneAfter(globals().levelInPlay.value_or(number_))};
}

void RoomScene::openDoor() { leaveToNextRoom(); }

void RoomScene::leaveToNextRoom() {
    sfx::playTouchSound();
    hideRoomPictures();
    Globals& g = globals();
    // Out of the last room to the end screen, with nothing saved.
    if (g.levelInPlay.value_or(number_) >= roomCount()) {
        engine::Engine::current().scenes().gotoScene(endScreen);
        return;
    }
    g.levelInPlay = g.levelInPlay.value_or(number_) + 1;
    gamesettings().lastLevelOpened = std::max(*g.levelInPlay, gamesettings().lastLevelOpened);
    settingsfile::save();
    engine::Engine::current().scenes().gotoScene(room::sceneName(*g.levelInPlay));
}

void RoomScene::startOver() {
    // Set before the scene change, so that the name is in place when the relay scene is entered.
    globals().sceneToReLoad = room::sceneName(number_);
    engine::Engine::current().scenes().gotoScene("dummyscene");
}

bool RoomScene::onKey(const engine::KeyEvent& event) {
    if (event.keyName != "back") return false;
    // The press only returns true; the release does the work, going to the menu when the room view
    // is visible or there is none.
    if (event.down) return true;
    if (roomView() && !roomView()->isVisible) {
        sfx::playTouchSound();
    } else {
        engine::Engine::current().scenes().gotoScene("menu");
    }
    return false;
}

}  // namespace room
