// nimbleroot-solve: proves that rooms can be escaped, by searching every state a player
// can reach in each, that each answer's clue can be seen before the answer is entered, and
// writes each room's discovery path (the shortest solution that does so) as a driver script.
//
//   nimbleroot-solve [ROOM...] [--script DIR] [--whole-game FILE] [--platform android|ios]
//                    [--max-states N] [--counter-bound N] [--trace]

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "rooms/rooms.h"
#include "tools/solver/scripts.h"
#include "tools/solver/search.h"

namespace {

// The rooms of the game's table, 1 to its last.
const int lastRoom = static_cast<int>(rooms::table().size());

const std::string rooms = std::to_string(lastRoom);
const std::string usage =
    "usage: nimbleroot-solve [ROOM...] [--script DIR] [--whole-game FILE]\n"
    "                        [--platform android|ios] [--max-states N] [--counter-bound N]\n"
    "                        [--trace]\n"
    "  ROOM               a room number, 1 to " +
    rooms + "; all " + rooms +
    " when none is named\n"
    "  --script DIR       writes each solved room's discovery path to DIR/roomNN.txt\n"
    "  --whole-game FILE  writes the driver script that plays the whole game (all " +
    rooms +
    " rooms)\n"
    "  --platform NAME    what the platform query answers (default android)\n"
    "  --max-states N     gives up on a room after N states (default 20000)\n"
    "  --counter-bound N  leaves out states whose room counters lie beyond N either way\n"
    "                     (default 12)\n"
    "  --trace            writes every state found, with the inputs that reach it\n";

// An empty path means its option was not given, which is why readArguments refuses an empty value
// for both. A list of rooms left empty is filled with the whole table before main sees it.
struct Arguments {
    std::vector<int> rooms;
    std::filesystem::path scriptDir;
    std::filesystem::path wholeGame;
    solver::SearchOptions search;
};

// The whole text must be a decimal number: "12x" stops before the end and fails, as do "+5", " 5"
// and a number too large for long. "-3" passes, so each caller checks its own range.
bool wholeNumber(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// Reads the command line; prints what is wrong and returns false on a bad one.
bool readArguments(int argc, char** argv, Arguments& args) {
    const auto fail = [](const std::string& what) {
        std::cerr << "nimbleroot-solve: " << what << "\n" << usage;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::cout << usage;
            std::exit(0);
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a directory");
            args.scriptDir = v;
        } else if (a == "--whole-game") {
            if (!value(v) || v.empty()) return fail("--whole-game needs a file");
            args.wholeGame = v;
        } else if (a == "--platform") {
            if (!value(v) || (v != "android" && v != "ios")) {
                return fail("--platform is android or ios");
            }
            args.search.play.platform = v;
        } else if (a == "--counter-bound") {
            long n = 0;
            if (!value(v) || !wholeNumber(v, n) || n < 0 || n > 1000000) {
                return fail("--counter-bound needs a whole number from 0 to 1000000");
            }
            args.search.counterBound = static_cast<int>(n);
        } else if (a == "--trace") {
            args.search.trace = &std::cerr;
        } else if (a == "--max-states") {
            long n = 0;
            if (!value(v) || !wholeNumber(v, n) || n < 1) {
                return fail("--max-states needs a whole number of at least 1");
            }
            args.search.maxStates = static_cast<size_t>(n);
        } else if (!a.empty() && a[0] == '-') {
            return fail("unknown option " + a);
        } else {
            long n = 0;
            if (!wholeNumber(a, n) || n < 1 || n > lastRoom) {
                return fail("\"" + a + "\" is not a room number (1 to " + rooms + ")");
            }
            args.rooms.push_back(static_cast<int>(n));
        }
    }
    if (!args.wholeGame.empty() && !args.rooms.empty()) {
        return fail("--whole-game plays every room: name no rooms with it");
    }
    if (args.rooms.empty()) {
        for (int n = 1; n <= lastRoom; ++n) args.rooms.push_back(n);
    }
    return true;
}

// Writes a file whole; prints what went wrong and returns false when it could not.
bool writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk may show only now; the test comes after it and
    // also catches a file that did not open.
    out.close();
    if (!out) {
        std::cerr << "nimbleroot-solve: cannot write " << file.string() << "\n";
        return false;
    }
    return true;
}

// At least two digits, so that the files sort in room order: room 7 gives room07.txt.
std::string scriptName(int room) {
    char name[32];
    std::snprintf(name, sizeof name, "room%02d.txt", room);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!readArguments(argc, argv, args)) return 2;
    if (!args.scriptDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(args.scriptDir, error);
        if (error) {
            std::cerr << "nimbleroot-solve: cannot make " << args.scriptDir.string() << ": "
                      << error.message() << "\n";
            return 2;
        }
    }

    bool allSolved = true;
    bool written = true;
    std::vector<solver::RoomReport> reports;
    try {
        for (int room : args.rooms) {
            solver::RoomReport report = solver::solveRoom(room, args.search);
            std::cout << solver::reportLine(report) << std::endl;
            allSolved = allSolved && solver::proven(report);
            if (report.solved && !args.scriptDir.empty()) {
                written =
                    writeFile(args.scriptDir / scriptName(room), solver::roomScript(report)) &&
                    written;
            }
            reports.push_back(std::move(report));
        }
        if (!args.wholeGame.empty()) {
            if (!allSolved) {
                std::cerr << "nimbleroot-solve: the whole game needs every room solved; "
                          << args.wholeGame.string() << " is not written\n";
            } else {
                std::vector<solver::DoorAlert> alerts;
                for (const solver::RoomReport& r : reports) {
                    alerts.push_back(solver::doorAlert(r, args.search.play));
                }
                written =
                    writeFile(args.wholeGame, solver::wholeGameScript(reports, alerts,
                                                                      args.search.play.platform)) &&
                    written;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "nimbleroot-solve: " << e.what() << "\n";
        return 2;
    }
    if (!written) return 2;
    return allSolved ? 0 : 1;
}
