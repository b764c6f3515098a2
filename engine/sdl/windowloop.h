#pragma once

// The window's event loop, one step at a time: events in, frames on the real clock,
// drawing when something drawn changed, asleep in the event queue while nothing moves.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/firstframes.h"
#include "engine/frameloop.h"
#include "engine/letterbox.h"
#include "engine/sdl/fullscreen.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

class WindowLoop {
  public:
    explicit WindowLoop(WindowOptions options);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Opens the window and its renderer (the video subsystem must be up); false, with the
    // reason in error, when that fails.
    bool open(std::string& error);
    // From now on events go to this engine, and its links open on the desktop.
    void attach(Engine& engine);
    // Events go nowhere again; called before the engine goes.
    void detach();

    void handle(const SDL_Event& event);
    // Where the events the loop has no use for go (the sound device's).
    void onOtherEvent(std::function<void(const SDL_Event&)> handler) {
        otherEvent_ = std::move(handler);
    }
    // Runs the frames that are due by the real clock (a few at most, after a stall).
    void runDueFrames();
    // Draws and presents when anything drawn changed or the window asked for it; true
    // when it drew.
    bool drawIfChanged();
    // Waits for events until the next frame is due (while nothing moves: until the next
    // timer, and at most maxWaitMs), then handles them, runs the frames due and draws.
    void step(double maxWaitMs = FrameLoop::noWake);
    // Times the loop woke up from waiting for events.
    uint64_t wakeUps() const { return wakeUps_; }
    bool finished() const { return finished_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The loop's renderer, once open.
    const Renderer* painter() const { return painter_.get(); }
    // Where the content lands in the drawn pixels, and in window coordinates (events).
    Viewport drawViewport() const;
    Viewport inputViewport() const;

    // The default window: portrait, 480 by 720 or as much of that as fits the display.
    static void fitToScreen(int usableWidth, int usableHeight, int& width, int& height);
    // The smallest window the content stays legible in.
    static constexpr int minimumWidth = 240, minimumHeight = 360;

  private:
    enum class Pointer { None, Mouse, Finger };
    void pointerDown(Pointer p, double x, double y);
    void pointerMove(Pointer p, double x, double y);
    void pointerUp(Pointer p, double x, double y);
    void keyEvent(const SDL_KeyboardEvent& key, bool down);
    void wheel(const SDL_MouseWheelEvent& e);
    void takeScreenshot();
    double nowMs() const;
    // The first-frame pictures of the scenes the one on screen is likely to lead to.
    std::vector<std::string> picturesAhead() const;

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Renderer> painter_;
    FirstFrames firstFrames_;
    Engine* engine_ = nullptr;
    std::function<void(const SDL_Event&)> otherEvent_;
    bool finished_ = false;
    FrameLoop frames_;
    uint64_t wakeUps_ = 0;
    bool overlayShown_ = false;            // F2
    std::unique_ptr<Group> overlayDrawn_;  // what F2 shows, while it is drawn
    Uint32 wakeEvent_ = 0;
    FullScreen fullScreen_;
    Pointer pointer_ = Pointer::None;
    SDL_FingerID finger_ = 0;
};

}  // namespace engine::sdl
