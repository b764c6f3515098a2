#pragma once

// The game in a real window, composed as main composes it (the same loop, session and
// renderer), for the benchmarks to play and time. Needs a display: bench/run gives it a
// virtual one.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/session.h"
#include "bench/process.h"
#include "engine/sdl/sounddevice.h"
#include "engine/sdl/windowloop.h"

namespace bench {

struct GameOptions {
    std::filesystem::path dataDir;
    // At twice the content size the "@2x" pictures are drawn.
    int width = 640, height = 960;
    std::string platform = "android";
    bool adsOn = false;
    // The window's sound device, opened after the first frame as the game opens it;
    // otherwise the sound is only recorded.
    bool sound = false;
};

class WindowGame {
  public:
    // Opens the window and starts the game; the menu's first frame is drawn.
    explicit WindowGame(const GameOptions& options);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    engine::Engine& engine() { return session_->engine(); }
    GameSession& session() { return *session_; }
    engine::sdl::WindowLoop& loop() { return *loop_; }
    const engine::sdl::Renderer& painter() const { return *loop_->painter(); }
    std::string scene() { return engine().scenes().currentName(); }

    // One turn of the window's loop, exactly as the game runs it, but never waiting longer
    // than maxWaitMs for something to happen.
    void step(double maxWaitMs = 1000) { loop_->step(maxWaitMs); }
    // Turns of the loop for this long.
    void runFor(double ms);
    // Turns until every picture decoded ahead is uploaded, for at most maxMs; false when
    // some are still on their way.
    bool settle(double maxMs);

    // The finger, as the window's own events, at a content point. Each handles what is
    // queued, runs the frames that are due and draws if anything changed, without waiting:
    // true when it drew.
    bool press(double x, double y);
    bool release(double x, double y);
    // The same for whatever has happened without a new event.
    bool react();

    // Content coordinates of the middle of an object's part of the content area.
    static engine::Point middleOnScreen(const engine::DisplayObject& o);

  private:
    void pushButton(Uint32 type, double x, double y);

    std::unique_ptr<engine::sdl::WindowLoop> loop_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<engine::sdl::SoundDevice> sound_;
};

// Starts SDL's video for a window, with the system font and this build's pictures;
// false, with the reason on standard error, when there is no display.
bool startVideo(const char* program);

// The settings a benchmark run starts from: every room open, no rating prompt, the sound
// on or off.
void writeOpenSettings(const std::filesystem::path& dataDir, bool soundOn = true);

}  // namespace bench
