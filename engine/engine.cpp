#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/desktopkeys.h"
#include "engine/pressed.h"
#include "engine/scrollview.h"

namespace engine {
namespace {
Engine* running = nullptr;
}

Engine::Engine(const SceneRegistry& registry)
    : stage_(newGroup()),
      sceneLayer_(stage_->insert(newGroup())),
      overlayLayer_(stage_->insert(newGroup())),
      audio_(std::make_unique<RecordingAudio>()),
      overlays_(*overlayLayer_),
      interstitial_(&overlays_.push<Interstitial>()),
      alerts_(&overlays_.push<AlertOverlay>(native_)) {
    if (running) throw std::logic_error("only one engine at a time");
    // Set before the scene manager is made, so that current() already works for code run from
    // there.
    running = this;
    scenes_ = std::make_unique<SceneManager>(*sceneLayer_, registry);
    ads_ = std::make_unique<HouseAdsClient>(clock_, *interstitial_, native_);
}

Engine::~Engine() {
    scenes_.reset();  // scenes go first: their destroy handlers may use the engine
    running = nullptr;
}

Engine* Engine::find() { return running; }

Engine& Engine::current() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

void Engine::touchDown(double x, double y) {
    if (finger_.down) touchUp(x, y);  // a lost lift: end the old touch first
    finger_ = {true, x, y, 0, scenes_->currentName(), nullptr, {}, nullptr, {}, x, y};
    if (!overlays_.topmost()) {
        if (const DisplayObject* control = controlAt(*sceneLayer_, x, y)) {
            finger_.pressed = control;
            finger_.pressedAlive = control->lifetime();
        }
    }
    touch(Phase::Began, x, y);
}

void Engine::touchMove(double x, double y) {
    if (!finger_.down) return;
    finger_.maxShift =
        std::max({finger_.maxShift, std::abs(x - finger_.xStart), std::abs(y - finger_.yStart)});
    finger_.x = x;
    finger_.y = y;
    touch(Phase::Moved, x, y);
}

void Engine::touchUp(double x, double y) {
    if (!finger_.down) return;
    finger_.maxShift =
        std::max({finger_.maxShift, std::abs(x - finger_.xStart), std::abs(y - finger_.yStart)});
    // Read before the Ended event, which may close the overlay; otherwise the lift that closes it
    // would also tap the scene beneath.
    const bool overlayUp = overlays_.topmost() != nullptr;
    touch(Phase::Ended, x, y);
    const Finger ended = finger_;
    // Cleared before the tap goes out, so tap handlers find no touch under way.
    finger_ = {};
    if (overlayUp || ended.maxShift > tapSlop || ended.scene != scenes_->currentName()) return;
    // The Ended event may itself have opened an overlay, which then blocks the tap.
    if (overlays_.topmost()) return;
    const auto receivers = receiversAt(*sceneLayer_, x, y, HandlerKind::Tap);
    deliverTap(receivers, {x, y, 1, nullptr});
    settle();
}

// Picks one route: the topmost overlay, which hears only the end of a touch, else the focused
// object, else the receivers under the point.
void Engine::touch(Phase phase, double x, double y) {
    const TouchEvent event{phase, x, y, finger_.xStart, finger_.yStart, 1, nullptr};
    if (Overlay* top = overlays_.topmost()) {
        if (phase == Phase::Ended) top->touchEnded(x, y);
    } else if (finger_.focus) {
        // If the focused object is gone the event is dropped, not passed to what lies beneath.
        if (!finger_.focusAlive.expired() && finger_.focus->onTouch) {
            TouchEvent focused = event;
            focused.target = finger_.focus;
            // A copy, since the handler may replace onTouch or destroy its object while it runs.
            auto handler = finger_.focus->onTouch;
            handler(focused);
        }
    } else {
        deliverTouch(receiversAt(*sceneLayer_, x, y, HandlerKind::Touch), event);
    }
    settle();
}

const DisplayObject* Engine::pressed() const {
    if (!finger_.down || !finger_.pressed || finger_.pressedAlive.expired()) return nullptr;
    const bool onIt = finger_.pressed->contentBounds().contains(finger_.x, finger_.y);
    return onIt ? finger_.pressed : nullptr;
}

// A null owner ends the focus but does not bring the pressed look back.
void Engine::setFocus(DisplayObject* owner) {
    if (owner) finger_.pressed = nullptr;  // the touch is a scroll now, not a press
    finger_.focus = owner;
    finger_.focusAlive = owner ? owner->lifetime() : std::weak_ptr<void>{};
}

void Engine::key(const std::string& keyName, bool down) {
    if (answerAlertByKey(keyName, down)) {
        settle();
        return;
    }
    // Renamed on press and release alike, so listeners see a matching pair of "back" events.
    deliverKey(keyName == "escape" ? "back" : keyName, down);
}

// The release of a key that answered an alert goes nowhere either, so that it does not
// act on the screen beneath as a back key.
bool Engine::answerAlertByKey(const std::string& keyName, bool down) {
    if (keyName != "escape" && keyName != "enter") return false;
    // True only if the press was taken by an alert, even when that alert has since closed.
    if (!down) return keysOnAlert_.erase(keyName) > 0;
    if (!native_.alertOpen()) return false;
    keysOnAlert_.insert(keyName);
    // A key that matches no button is still swallowed while the alert is open.
    if (const int button = alertButtonForKey(native_.alerts().back(), keyName))
        native_.pressAlertButton(button);
    return true;
}

void Engine::wheel(double x, double y, double notches) {
    if (overlays_.topmost() || finger_.down) return;
    // The first scroll view among the receivers takes the whole turn; the others do not move.
    for (const Receiver& r : receiversAt(*sceneLayer_, x, y, HandlerKind::Touch)) {
        if (auto* area = dynamic_cast<ScrollView*>(r.object)) {
            area->scrollBy(notches * ScrollView::wheelStep);
            break;
        }
    }
    settle();
}

void Engine::deliverKey(const std::string& keyName, bool down) {
    const KeyEvent event{keyName, down};
    bool handled = false;
    if (Overlay* top = overlays_.topmost()) {
        top->key(event);
        handled = true;  // an overlay keeps the app open
    } else {
        std::vector<uint64_t> ids;
        // Listeners may add or remove others while they run, so the ids are copied and each is
        // looked up again: a removed one is skipped, and a new one waits for the next key.
        for (const auto& [id, _] : keyListeners_) ids.push_back(id);
        for (uint64_t id : ids) {
            auto it = keyListeners_.find(id);
            if (it == keyListeners_.end()) continue;
            // Copied so that a listener can remove itself during its own call.
            auto listener = it->second;
            if (listener(event)) {
                handled = true;
                break;
            }
        }
    }
    // Quits on the press only; the release of an unhandled back key does nothing.
    if (keyName == "back" && down && !handled) quit_ = true;
    settle();
}

Handle Engine::addKeyListener(KeyListener listener) {
    const uint64_t id = nextKeyListener_++;
    keyListeners_.emplace(id, std::move(listener));
    return {id};
}

void Engine::removeKeyListener(Handle h) { keyListeners_.erase(h.id); }

bool Engine::pressAlert(int button) {
    const bool ok = native_.pressAlertButton(button);
    settle();
    return ok;
}

void Engine::frame() {
    clock_.step();
    settle();
}

void Engine::settle() {
    // Scenes go first, so the alert overlay is synced after whatever they do here.
    scenes_->settle();
    alerts_->sync();
}

}  // namespace engine
