#include "tools/solver/scripts.h"

#include <sstream>
#include <stdexcept>

#include "rooms/framework/roomscene.h"

namespace solver {
namespace {

// A backslash goes before each quote and backslash: a"b becomes "a\"b". Other characters pass
// unchanged.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string roomScript(const RoomReport& report) {
    std::ostringstream s;
    s << "# Room " << report.room
      << " from the moment it is entered to the tap on its open door: " << report.inputs
      << " inputs, the fewest that open it"
      << (report.fairnessChecked && report.clues > 0 ? " with every answer's clue seen first" : "")
      << ".\n";
    for (const std::string& c : report.solution) s << c << "\n";
    return s.str();
}

DoorAlert doorAlert(const RoomReport& report, const PlayOptions& options) {
    const std::string where = "room " + std::to_string(report.room) + ": ";
    RoomPlay play(report.room, options);
    // The result can be ignored: a solution that stops short fails the test of where() just below.
    play.replay(report.solution);
    if (play.where() != Where::NextRoom) {
        throw std::runtime_error(where + "the solution does not lead to the next room");
    }
    if (!play.engine().native().alertOpen()) return {};
    // A copy, because the replays below start the game again and destroy the engine that held the
    // alert.
    const engine::Alert shown = play.engine().native().alerts().back();
    for (size_t b = 1; b <= shown.buttons.size(); ++b) {
        // Each button is tried from a fresh play, since the one before may have opened something
        // or left the scene.
        play.replay(report.solution);
        // Taken after the replay, which replaces the engine.
        engine::Native& native = play.engine().native();
        const size_t opened = native.opened().size();
        play.run("alert " + std::to_string(b));
        // The button wanted closes the alert, stays in the next room and adds nothing to opened().
        // Buttons count from 1, which leaves 0 to mean no alert.
        if (!native.alertOpen() && play.where() == Where::NextRoom &&
            native.opened().size() == opened) {
            return {static_cast<int>(b), shown.title};
        }
    }
    throw std::runtime_error(where + "no button of the alert at the door only closes it");
}

std::string wholeGameScript(const std::vector<RoomReport>& reports,
                            const std::vector<DoorAlert>& alerts, const std::string& platform) {
    std::ostringstream expect, play;
    int dumps = 0;
    const auto dump = [&](const std::string& what) {
        play << "dump  # " << what << "\n";
        return ++dumps;
    };

    expect << "#! args --headless --script @SCRIPT@ --data-dir @DATA@ --ads off";
    if (platform != "android") expect << " --platform " << platform;
    expect << "\n";
    expect << "#! stderr empty\n";

    int n = dump("the menu at the first start");
    expect << "#! dump " << n << " scene = \"menu\"\n";
    expect << "#! dump " << n << " settings lastLevelOpened = 1\n";
    play << "tap 160 240  # play\n";
    n = dump("the level select");
    expect << "#! dump " << n << " scene = \"levels\"\n";
    play << "tap 55 135  # the tile of room 1\n";
    n = dump("room 1");
    expect << "#! dump " << n << " scene = \"level1\"\n";
    expect << "#! dump " << n << " levelInPlay = 1\n";

    for (size_t i = 0; i < reports.size(); ++i) {
        const RoomReport& r = reports[i];
        play << "\n# Room " << r.room << ": " << r.inputs << " inputs\n";
        for (const std::string& c : r.solution) play << c << "\n";
        if (r.room == roomCount()) {
            n = dump("the end screen");
            expect << "#! dump " << n << " scene = " << quoted(room::endScreen) << "\n";
            expect << "#! dump " << n << " settings lastLevelOpened = " << r.room << "\n";
            continue;
        }
        const int next = r.room + 1;
        n = dump("room " + std::to_string(next) + ", through the door of room " +
                 std::to_string(r.room));
        expect << "#! dump " << n << " scene = " << quoted(room::sceneName(next)) << "\n";
        expect << "#! dump " << n << " levelInPlay = " << next << "\n";
        expect << "#! dump " << n << " settings lastLevelOpened = " << next << "\n";
        const DoorAlert alert = i < alerts.size() ? alerts[i] : DoorAlert{};
        if (alert.button == 0) {
            expect << "#! dump " << n << " alerts = []\n";
        } else {
            // An open alert takes every touch: it is closed before the next room is played.
            expect << "#! dump " << n << " alerts 0 title = " << quoted(alert.title) << "\n";
            play << "alert " << alert.button << "  # closes the alert the door left up\n";
        }
    }
    play << "tap 50 50  # the end screen's back icon\n";
    n = dump("the menu again");
    expect << "#! dump " << n << " scene = \"menu\"\n";
    expect << "#! saved lastLevelOpened = " << roomCount() << "\n";

    std::ostringstream s;
    s << "# The whole game as a new player plays it: from a first start on an empty data\n"
         "# directory through the menu and the level select into room 1, every room by its\n"
         "# discovery path (the shortest way out on which each answer's clue is seen before\n"
         "# the answer is entered; each door leads straight to the next room), the end screen,\n"
         "# and back to the menu. Made by `nimbleroot-solve --whole-game`; make it again when\n"
         "# a room changes.\n";
    s << expect.str() << "\n" << play.str();
    return s.str();
}

}  // namespace solver
