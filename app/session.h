#pragma once

// One run of the game on an engine: what main starts, and what tests play.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/datafolder.h"
#include "engine/engine.h"
#include "engine/headless/driver.h"
#include "engine/store.h"

struct SessionOptions {
    std::filesystem::path dataDir;
    std::string platform = "android";
    bool adsOn = true;
    // The scenes the game can go to; the game's own when null. Must outlive the session.
    const engine::SceneRegistry* scenes = nullptr;
    // The data folder, taken by the caller, for at least the session's life; the session
    // takes dataDir itself when null. Saves follow it when it is replaced.
    engine::DataFolder* folder = nullptr;
    // What the Guide button opens unless the build sets another address: the file link of
    // the installed or built guide in the window, the site's own page in the browser.
    std::string bundledGuide;
};

class GameSession {
  public:
    // Starts the game: the menu is on screen when the constructor returns.
    explicit GameSession(const SessionOptions& options);
    // Ends it; a record that could not be saved is tried once more.
    ~GameSession();

    engine::Engine& engine() { return *engine_; }
    engine::JsonStore& store() { return store_; }
    engine::headless::Driver& driver() { return *driver_; }
    void setScreenshot(std::function<std::string(const std::string&)> screenshot);

  private:
    std::unique_ptr<engine::DataFolder> ownFolder_;
    engine::JsonStore store_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::headless::Driver> driver_;
};

// The game's members of a dump: levelInPlay, settings, music and touchSounds.
void addGameState(nlohmann::ordered_json& dump);
