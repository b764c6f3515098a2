// A play-through in a window at "@2x", as a person plays: the driver script of the whole
// game (the short bench/scripts/rooms_1_to_3.txt while there is none, or when bench/run is
// quick, and then only rooms 1 to 3 have their peaks taken), its waits taken in real time
// and a moment after each input for the game to use as idle time. Measured:
//
// - state change: the decodes on the frame after a tap that shows a picture not shown
//   before in that visit of the screen; at most one, the rest being decoded ahead.
// - memory: the peak resident memory of the play-through against that of the heaviest
//   single room (each played in a process of its own: menu, level select, the room with
//   everything in it decoded and its door open); and the resident memory back at the menu
//   afterwards against the first visit of the menu.
//
//   bench_play_through [--script FILE] [benchmark flags]
//   bench_play_through --room N          (one room, prints its peak; used by the above)

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "app/globals.h"
#include "bench/figures.h"
#include "bench/windowgame.h"
#include "engine/headless/script.h"
#include "rooms/framework/roomscene.h"

extern char** environ;

namespace {

// The least time a person leaves between two inputs, and so the most idle time an input
// is given for pictures to be decoded ahead before the next.
constexpr double inputGapMs = 250;
// The longest one room's own run may take.
constexpr double roomMostSeconds = 60;

struct Script {
    std::vector<engine::headless::Command> commands;
    std::string platform = "android";
    bool adsOn = true;
    std::string settings;  // settings.json before the run, if the script asks for one
};

bool readScript(const std::string& file, Script& out) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "bench_play_through: cannot read \"" << file << "\"\n";
        return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // The expectations a script carries may set its command line and its settings.
        if (line.rfind("#! args ", 0) == 0) {
            std::istringstream words(line.substr(8));
            for (std::string w; words >> w;) {
                std::string value;
                if (w == "--platform" && words >> value) out.platform = value;
                if (w == "--ads" && words >> value) out.adsOn = value != "off";
            }
            continue;
        }
        if (line.rfind("#! settings ", 0) == 0) {
            out.settings = line.substr(12);
            continue;
        }
        const engine::headless::ParsedLine parsed = engine::headless::parseLine(line, n);
        if (!parsed.error.empty()) {
            std::cerr << file << ":" << n << ": " << parsed.error << "\n";
            return false;
        }
        if (parsed.command) out.commands.push_back(*parsed.command);
    }
    return true;
}

struct PlayResult {
    bool ok = false;
    std::string error;
    int stateChanges = 0;         // taps that showed a picture not shown before
    int stateChangeMax = 0;       // the most decodes on one of their frames
    int stateChangeDecoding = 0;  // how many of them decoded anything
    double aheadMsMost = 0;       // the longest a new screen took to have all decoded ahead
    uint64_t decodedAhead = 0, decoded = 0;
    double menuFirstMb = 0, menuAfterMb = 0, peakMb = 0;
    std::string endScene;
};

PlayResult play(const Script& script) {
    PlayResult r;
    const auto data = bench::freshDir("play-through");
    if (!script.settings.empty()) std::ofstream(data / "settings.json") << script.settings;
    bench::WindowGame game({.dataDir = data, .platform = script.platform, .adsOn = script.adsOn});
    game.settle(5000);
    game.runFor(500);
    r.menuFirstMb = bench::residentMb();

    std::string scene = game.scene();
    std::set<std::string> shown;
    const auto seen = [&] {
        if (game.scene() != scene) {
            scene = game.scene();
            shown.clear();
        }
        const auto& files = game.painter().filesLastFrame();
        bool fresh = false;
        for (const std::string& f : files) fresh = shown.insert(f).second || fresh;
        return fresh;
    };
    seen();
    std::ostringstream ignored;
    for (const engine::headless::Command& c : script.commands) {
        if (c.name == "quit") break;
        if (c.name == "dump" || c.name == "screenshot") continue;
        if (c.name == "wait") {
            game.runFor(c.numbers[0]);
            seen();
            continue;
        }
        const std::string before = game.scene();
        const std::string error = game.session().driver().execute(c, ignored);
        if (!error.empty()) {
            r.error = "line " + std::to_string(c.lineNumber) + ": " + error;
            return r;
        }
        if (game.engine().quitRequested()) break;
        const bool drew = game.react();
        if (drew) {
            const bool sameScreen = game.scene() == before;
            const bool fresh = seen();
            if (c.name != "key" && sameScreen && fresh) {
                ++r.stateChanges;
                const int d = game.painter().decodesLastFrame();
                r.stateChangeMax = std::max(r.stateChangeMax, d);
                if (d > 0) ++r.stateChangeDecoding;
            }
        }
        const double t = engine::sdl::PictureStore::nowMs();
        game.settle(inputGapMs);
        if (game.scene() != before)
            r.aheadMsMost = std::max(r.aheadMsMost, engine::sdl::PictureStore::nowMs() - t);
    }
    r.endScene = game.scene();
    // Back to the menu the way a player goes, if the script ends elsewhere.
    if (game.scene() != "menu") {
        game.engine().scenes().gotoScene("menu");
        game.engine().settle();
    }
    game.settle(5000);
    game.runFor(500);
    r.menuAfterMb = bench::residentMb();
    r.peakMb = bench::peakResidentMb();
    const auto counts = game.painter().pictureCounts();
    r.decoded = counts.decoded;
    r.decodedAhead = counts.decodedAhead;
    r.ok = true;
    return r;
}

// One room in a process of its own: its peak resident memory, in megabytes.
int playOneRoom(int n) {
    if (!bench::startVideo("bench_play_through")) return 1;
    const auto data = bench::freshDir("room" + std::to_string(n));
    bench::writeOpenSettings(data);
    {
        bench::WindowGame game({.dataDir = data});
        game.settle(5000);
        game.press(160, 240);  // play
        game.release(160, 240);
        game.settle(5000);
        globals().levelInPlay = n;  // as its tile does
        game.engine().scenes().gotoScene(room::sceneName(n));
        game.engine().settle();
        game.settle(5000);
        if (auto* room = dynamic_cast<room::RoomScene*>(game.engine().scenes().current())) {
            if (room->doorOpen()) room->doorOpen()->isVisible = true;
        }
        game.settle(5000);
        game.runFor(300);
        std::printf("%.3f\n", bench::peakResidentMb());
    }
    SDL_Quit();
    return 0;
}

double roomPeakMb(int n) {
    const std::string self = "/proc/self/exe", room = std::to_string(n);
    const std::filesystem::path out = bench::freshDir("room-peak") / (room + ".txt");
    char* argv[] = {const_cast<char*>("bench_play_through"), const_cast<char*>("--room"),
                    const_cast<char*>(room.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A room that hangs is given up on, not waited for.
    if (failed || !bench::waitAtMost(pid, roomMostSeconds, status) || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return 0;
    std::ifstream in(out);
    double mb = 0;
    return in >> mb ? mb : 0;
}

std::map<int, double> roomPeaks;
PlayResult result;

void roomPeak(benchmark::State& state, int n) {
    for (auto _ : state) {
        const double mb = roomPeakMb(n);
        if (mb <= 0) {
            state.SkipWithError("the room's own run failed");
            break;
        }
        roomPeaks[n] = mb;
        state.counters["peak_mb"] = mb;
    }
}

void playThrough(benchmark::State& state, const Script* script) {
    for (auto _ : state) {
        const double t = engine::sdl::PictureStore::nowMs();
        result = play(*script);
        state.SetIterationTime((engine::sdl::PictureStore::nowMs() - t) / 1000);
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        state.counters["peak_mb"] = result.peakMb;
        state.counters["menu_first_mb"] = result.menuFirstMb;
        state.counters["menu_after_mb"] = result.menuAfterMb;
        state.counters["state_changes"] = result.stateChanges;
        state.counters["most_decodes"] = result.stateChangeMax;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--room") == 0) return playOneRoom(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    std::string scriptFile;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0) scriptFile = argv[i + 1];
    }
    if (scriptFile.empty()) {
        std::cerr << "usage: bench_play_through --script FILE [benchmark flags]\n";
        return 2;
    }
    Script script;
    if (!readScript(scriptFile, script)) return 2;
    if (!bench::startVideo("bench_play_through")) return 1;

    // Quick, the rooms of the short script only.
    const int peaksOf = bench::quick() ? 3 : roomCount();
    for (int n = 1; n <= peaksOf; ++n) {
        if (!engine::SceneRegistry::global().find(room::sceneName(n))) continue;
        benchmark::RegisterBenchmark(("room_peak/" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& s) { roomPeak(s, n); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("play_through",
                                 [&script](benchmark::State& s) { playThrough(s, &script); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();

    int status = 0;
    double heaviest = 0;
    int heaviestRoom = 0;
    for (const auto& [n, mb] : roomPeaks) {
        if (mb > heaviest) {
            heaviest = mb;
            heaviestRoom = n;
        }
    }
    if (!result.ok) {
        std::cerr << "bench_play_through: the play-through failed: " << result.error << "\n";
        status = 1;
    } else {
        std::fprintf(stderr,
                     "play-through of %s ended on \"%s\": %d taps showed new pictures, %d of "
                     "them decoding on their frame; %llu pictures decoded, %llu of them ahead; "
                     "a new screen had everything decoded within %.0f ms at most\n",
                     scriptFile.c_str(), result.endScene.c_str(), result.stateChanges,
                     result.stateChangeDecoding, static_cast<unsigned long long>(result.decoded),
                     static_cast<unsigned long long>(result.decodedAhead), result.aheadMsMost);
        std::fprintf(stderr,
                     "memory: play-through peak %.1f MB, heaviest room %d at %.1f MB; menu "
                     "%.1f MB first, %.1f MB after\n",
                     result.peakMb, heaviestRoom, heaviest, result.menuFirstMb, result.menuAfterMb);
        bench::printFigure("state change", result.stateChangeMax, 1);
        if (heaviest > 0) bench::printFigure("memory peak", result.peakMb / heaviest, 1.3);
        bench::printFigure("memory back at the menu", result.menuAfterMb / result.menuFirstMb, 1.1);
    }
    benchmark::Shutdown();
    SDL_Quit();
    return status;
}
