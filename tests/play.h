/*
 * Wraps one game session that starts on an emptied data directory. Most input is formatted as text
 * commands for the session's driver, while questions about the screen take a new JSON dump and
 * search its lists, so each answer reflects the moment of the call. Entering a room bypasses the
 * commands: it sets the progress values first, then changes scene.
 */
#pragma once

// Plays the headless game as a person would, for tests: taps, drags, waits, alert buttons,
// and what is on screen.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/session.h"
#include "driver_lines.h"
#include "engine/headless/script.h"

namespace play {

// A fresh data directory per test.
inline std::filesystem::path freshDataDir(const std::string& name) {
    // The process id keeps test processes running at once apart. Within one process the same name
    // gives the same path, so a second Player of that name wipes the first one's files.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("nimbleroot-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class Player {
  public:
    explicit Player(const std::string& name, std::string platform = "android", bool ads = false)
        : session_({freshDataDir(name), std::move(platform), ads}) {}

    GameSession& session() { return session_; }
    engine::Engine& engine() { return session_.engine(); }

    // Runs driver commands, one a line; fails the test on a driver error.
    void run(const std::string& script) { play::runDriverLines(session_.driver(), script); }
    void tap(double x, double y) { run("tap " + num(x) + " " + num(y)); }
    void drag(double x1, double y1, double x2, double y2, int moves = 10) {
        run("drag " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " +
            std::to_string(moves));
    }
    void wait(double ms) { session_.driver().wait(ms); }
    void alert(int button) { run("alert " + std::to_string(button)); }
    void back() { run("key back"); }

    // Enters room n as the level select does.
    void enterRoom(int n) {
        // Only ever raises the progress: entering room 4 after reaching 50 leaves 50.
        gamesettings().lastLevelOpened = std::max(gamesettings().lastLevelOpened, n);
        globals().levelInPlay = n;
        engine().scenes().gotoScene("level" + std::to_string(n));
        engine().settle();
    }

    nlohmann::ordered_json dump() const { return session_.driver().dump(); }
    std::string scene() const { return session_.engine().scenes().currentName(); }
    std::vector<std::string> images() const { return strings("images"); }
    std::vector<std::string> texts() const { return strings("texts"); }
    bool showing(const std::string& image) const {
        // Held in a local because images() returns a new vector each time, and begin and end must
        // come from the same one.
        const auto all = images();
        return std::find(all.begin(), all.end(), image) != all.end();
    }
    long countOf(const std::string& image) const {
        const auto all = images();
        return std::count(all.begin(), all.end(), image);
    }
    bool hasText(const std::string& text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    int touchSounds() const { return dump()["touchSounds"].get<int>(); }

  private:
    // A stream writes 90.0 as "90", with at most six significant digits.
    static std::string num(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    std::vector<std::string> strings(const char* member) const {
        std::vector<std::string> out;
        // The dump must outlive the loop over its member. Being const, it cannot gain a missing
        // member through [], so the name must exist.
        const auto state = dump();
        for (const auto& v : state[member]) out.push_back(v.get<std::string>());
        return out;
    }
    mutable GameSession session_;
};

}  // namespace play
