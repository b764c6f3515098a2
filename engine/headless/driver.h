#pragma once

// Plays the engine from a script of input commands and dumps its state.

#include <functional>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/headless/script.h"

namespace engine::headless {

struct DriverHooks {
    // Adds the game's own members to a dump (levelInPlay, settings, music, touchSounds).
    std::function<void(nlohmann::ordered_json&)> gameState;
    // Writes the current frame as a PNG; returns an error message, empty on success.
    std::function<std::string(const std::string& file)> screenshot;
};

class Driver {
  public:
    Driver(Engine& engine, DriverHooks hooks);

    // Runs the script; returns the exit status (0, or 2 after an error on err).
    int run(std::istream& script, std::ostream& out, std::ostream& err);
    // Runs one command; returns an error message, empty when it went well.
    std::string execute(const Command& cmd, std::ostream& out);

    void setScreenshot(std::function<std::string(const std::string&)> hook) {
        hooks_.screenshot = std::move(hook);
    }
    nlohmann::ordered_json dump() const;
    double timeMs() const { return timeMs_; }
    void wait(double ms);

  private:
    Engine& engine_;
    DriverHooks hooks_;
    double timeMs_ = 0;
};

}  // namespace engine::headless
