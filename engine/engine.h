#pragma once

// The engine: the stage and its scenes, the clock, input, the platform's services and
// the advertising client, run one event at a time on one thread.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/ads.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/native.h"
#include "engine/overlays.h"
#include "engine/scene.h"

namespace engine {

using KeyListener = std::function<bool(const KeyEvent&)>;

class Engine {
  public:
    explicit Engine(const SceneRegistry& registry = SceneRegistry::global());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the game runs on; exactly one exists at a time.
    static Engine& current();
    // The running engine, or nullptr when none is.
    static Engine* find();

    Group& stage() { return *stage_; }
    Group& sceneLayer() { return *sceneLayer_; }
    SceneManager& scenes() { return *scenes_; }
    Clock& clock() { return clock_; }
    Native& native() { return native_; }
    Audio& audio() { return *audio_; }
    void setAudio(std::unique_ptr<Audio> audio) { audio_ = std::move(audio); }
    AdsClient& ads() { return *ads_; }
    void setAds(std::unique_ptr<AdsClient> ads) { ads_ = std::move(ads); }
    Interstitial& interstitial() { return *interstitial_; }

    // One finger: down, moves, up. A tap follows an up that stayed within 5 units of the
    // down on the scene where the finger went down.
    void touchDown(double x, double y);
    void touchMove(double x, double y);
    void touchUp(double x, double y);
    bool fingerDown() const { return finger_.down; }
    // The control the finger holds down, to be drawn pressed: the topmost object of a
    // control's size with a touch handler (else a tap handler) where the finger went down,
    // while the finger stays on it, until it is lifted or a scroll area takes the touch
    // over. Null when there is none, or the finger has moved off it.
    const DisplayObject* pressed() const;
    // The rest of the current touch goes to this object alone (nullptr: as usual again).
    void setFocus(DisplayObject* owner);

    // A key press or release (names in desktopkeys.h); an unhandled back press applies the
    // system's back action. Escape and Enter answer an open alert; Escape is otherwise the
    // back key.
    void key(const std::string& keyName, bool down);
    // The mouse wheel turned `notches` at (x, y) (negative: towards the player): the scroll
    // area under it moves as a finger dragging that far would.
    void wheel(double x, double y, double notches);
    Handle addKeyListener(KeyListener listener);
    void removeKeyListener(Handle h);

    bool pressAlert(int button);  // false when no open alert has that button
    // The system's back action ended the app.
    bool quitRequested() const { return quit_; }

    // One frame of the clock, and the scene changes it caused.
    void frame();
    // Scene changes asked for, and the overlays brought up to date.
    void settle();

    static constexpr double tapSlop = 5;

  private:
    struct Finger {
        bool down = false;
        double xStart = 0, yStart = 0;
        double maxShift = 0;
        std::string scene;
        DisplayObject* focus = nullptr;
        std::weak_ptr<void> focusAlive;
        const DisplayObject* pressed = nullptr;
        std::weak_ptr<void> pressedAlive;
        double x = 0, y = 0;  // where the finger is now
    };
    void touch(Phase phase, double x, double y);
    void deliverKey(const std::string& keyName, bool down);
    bool answerAlertByKey(const std::string& keyName, bool down);

    std::unique_ptr<Group> stage_;
    Group* sceneLayer_;
    Group* overlayLayer_;
    Clock clock_;
    Native native_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<SceneManager> scenes_;
    OverlayStack overlays_;
    Interstitial* interstitial_;
    AlertOverlay* alerts_;  // drawn above the interstitial
    std::unique_ptr<AdsClient> ads_;
    std::map<uint64_t, KeyListener> keyListeners_;
    uint64_t nextKeyListener_ = 1;
    Finger finger_;
    std::set<std::string> keysOnAlert_;  // pressed while an alert was open
    bool quit_ = false;
};

inline Engine& engineNow() { return Engine::current(); }

}  // namespace engine
