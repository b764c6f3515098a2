#include "tools/solver/roomplay.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "engine/headless/script.h"
#include "rooms/framework/roomscene.h"

namespace solver {
namespace {

// At most ten significant digits and no trailing zeros: 160.0 gives "160", 12.5 gives "12.5".
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

}  // namespace

std::string tapCommand(double x, double y) { return "tap " + number(x) + " " + number(y); }

std::string dragCommand(double x1, double y1, double x2, double y2, int moves) {
    return "drag " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2) + " " +
           std::to_string(moves);
}

std::string waitCommand(double ms) { return "wait " + number(ms); }

bool isWait(const std::string& command) { return command.rfind("wait ", 0) == 0; }

RoomPlay::RoomPlay(int room, PlayOptions options) : room_(room), options_(std::move(options)) {
    // Process id and room make the name, so two plays of one room must not be alive at once in a
    // process: startGame empties the directory.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("nimbleroot-solve-" + std::to_string(::getpid()) + "-" + std::to_string(room));
    enter();
}

RoomPlay::~RoomPlay() {
    session_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

std::string RoomPlay::nextScene() const { return room::sceneAfter(room_); }

void RoomPlay::startGame() {
    session_.reset();  // one engine at a time
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    SessionOptions options{dataDir_, options_.platform, false, options_.scenes};
    session_ = std::make_unique<GameSession>(options);

    // As the level select does it.
    gamesettings().lastLevelOpened = std::max(gamesettings().lastLevelOpened, room_);
    globals().levelInPlay = room_;
    // Copied after the level is set but before the room's scene is entered, so that enter restores
    // a state the room has not touched.
    globalsAtEntry_ = globals();
    settingsAtEntry_ = gamesettings();
    engine().scenes().gotoScene(room::sceneName(room_));
    engine().settle();
}

void RoomPlay::enter() {
    ++entries_;
    // A game that left the room, or that shows an alert nothing here can close without
    // side effects, starts over; otherwise the room starts over through the relay, which
    // builds it afresh as a restart does.
    if (!session_ || where() != Where::InRoom || engine().native().alertOpen() ||
        engine().fingerDown()) {
        startGame();
        return;
    }
    globals() = globalsAtEntry_;
    gamesettings() = settingsAtEntry_;
    globals().sceneToReLoad = room::sceneName(room_);
    engine().scenes().gotoScene("dummyscene");
    engine().settle();
    // The second restore undoes what the relay and the room's building changed, but exitPicture
    // must stay as the new room left it: the copy dates from before the room was built.
    engine::Image* door = globals().exitPicture;
    globals() = globalsAtEntry_;
    globals().exitPicture = door;
    if (where() != Where::InRoom) startGame();
}

// True says only that the player was in the room before each command; the last one may have led
// out, so ask where() afterwards. A refused command throws.
bool RoomPlay::replay(const std::vector<std::string>& commands) {
    enter();
    for (const std::string& c : commands) {
        if (where() != Where::InRoom) return false;
        run(c);
    }
    return true;
}

void RoomPlay::run(const std::string& command) {
    const auto parsed = engine::headless::parseLine(command, 1);
    if (!parsed.command) {
        throw std::runtime_error("\"" + command + "\" is not a driver command" +
                                 (parsed.error.empty() ? "" : ": " + parsed.error));
    }
    std::ostringstream out;
    const std::string error = session_->driver().execute(*parsed.command, out);
    if (!error.empty()) throw std::runtime_error("\"" + command + "\": " + error);
}

std::string RoomPlay::scene() const { return session_->engine().scenes().currentName(); }

Where RoomPlay::where() const {
    const std::string scene = this->scene();
    if (scene == room::sceneName(room_)) return Where::InRoom;
    if (scene == nextScene()) return Where::NextRoom;
    return Where::Elsewhere;
}

engine::Scene* RoomPlay::roomScene() {
    return where() == Where::InRoom ? engine().scenes().current() : nullptr;
}

}  // namespace solver
