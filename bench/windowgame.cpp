#include "bench/windowgame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "engine/assets.h"
#include "engine/sdl/window.h"

namespace bench {

WindowGame::WindowGame(const GameOptions& options) {
    loop_ = std::make_unique<engine::sdl::WindowLoop>(engine::sdl::WindowOptions{
        .title = "Nimbleroot",
        .name = "bench",
        .width = options.width,
        .height = options.height,
    });
    std::string error;
    if (!loop_->open(error)) throw std::runtime_error("cannot open the window: " + error);
    session_ = std::make_unique<GameSession>(
        SessionOptions{options.dataDir, options.platform, options.adsOn, nullptr});
    loop_->attach(session_->engine());
    // A benchmark opens no browser, mail or store, whatever it taps.
    session_->engine().native().setOpenHandler({});
    step();  // the first frame, drawn at once
    if (options.sound) {
        sound_ = std::make_unique<engine::sdl::SoundDevice>(
            session_->engine(), engine::assetRoots(),
            [](const std::string& what) { std::cerr << "bench: " << what << "\n"; });
        sound_->open();
        loop_->onOtherEvent([this](const SDL_Event& e) { sound_->handle(e); });
    }
}

WindowGame::~WindowGame() {
    loop_->onOtherEvent({});
    loop_->detach();
    session_.reset();
    sound_.reset();
    loop_.reset();
}

void WindowGame::runFor(double ms) {
    const double until = engine::sdl::PictureStore::nowMs() + ms;
    // The loop sleeps as it would, but never past the end of the run.
    for (double now = engine::sdl::PictureStore::nowMs(); now < until && !loop_->finished();
         now = engine::sdl::PictureStore::nowMs()) {
        loop_->step(until - now);
    }
}

bool WindowGame::settle(double maxMs) {
    const double until = engine::sdl::PictureStore::nowMs() + maxMs;
    for (;;) {
        // A frame's sleep at most: a still screen has nothing that would wake the loop.
        step(std::clamp(until - engine::sdl::PictureStore::nowMs(), 0.0, engine::Clock::frameMs));
        if (!painter().decodingAhead()) return true;
        if (engine::sdl::PictureStore::nowMs() >= until || loop_->finished()) return false;
    }
}

void WindowGame::pushButton(Uint32 type, double x, double y) {
    const engine::Viewport v = loop_->inputViewport();
    // In a 640 by 960 window, twice the content size, a tap at (55, 135) lands on pixel (110,
    // 270).
    const engine::Point p = v.toPixels({x, y});
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = SDL_GetWindowID(loop_->window());
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    SDL_PushEvent(&e);
}

bool WindowGame::react() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) loop_->handle(e);
    // Frames run after the queue is empty, so whatever the tap set off can already show in the
    // picture drawn below.
    loop_->runDueFrames();
    return loop_->drawIfChanged();
}

bool WindowGame::press(double x, double y) {
    pushButton(SDL_MOUSEBUTTONDOWN, x, y);
    return react();
}

bool WindowGame::release(double x, double y) {
    pushButton(SDL_MOUSEBUTTONUP, x, y);
    return react();
}

engine::Point WindowGame::middleOnScreen(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    // Cut to the content area first: an object from x = -20 to 60 is tapped at 30, not at 20. The
    // object must overlap that area.
    const double x1 = std::max(b.xMin, 0.0), x2 = std::min(b.xMax, engine::contentWidth);
    const double y1 = std::max(b.yMin, 0.0), y2 = std::min(b.yMax, engine::contentHeight);
    return {(x1 + x2) / 2, (y1 + y2) / 2};
}

bool startVideo(const char* program) {
    // The pictures and sounds of this build, wherever the benchmark is started from.
    setenv("NIMBLEROOT_ASSETS", NIMBLEROOT_BUILD_DIR, 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << program << ": no display (" << SDL_GetError()
                  << "); bench/run starts a virtual one\n";
        return false;
    }
    for (const std::string& line : engine::sdl::useSystemFont()) {
        std::cerr << program << ": " << line << "\n";
    }
    return true;
}

void writeOpenSettings(const std::filesystem::path& dataDir, bool soundOn) {
    GameSettings s;
    s.soundOn = soundOn;
    s.lastLevelOpened = roomCount();  // every room open
    s.ratedUsOnAppStore = "Never";
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / settingsfile::fileName) << s.toJson().dump();
}

}  // namespace bench
