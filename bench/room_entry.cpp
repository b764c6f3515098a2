// Room entry: from the tap on an open door to the next room's first drawn frame, in a
// window at "@2x", for every room (room 1 from its tile on the level select), beside the
// time it takes to decode just the pictures that frame shows, one after the other, alone.
// The screen before has had its idle time, in which it makes the next room's first frame
// ready: how many of the frame's pictures it held before the tap is printed too.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "app/globals.h"
#include "bench/figures.h"
#include "bench/windowgame.h"
#include "engine/letterbox.h"
#include "engine/sdl/pictures.h"
#include "rooms/framework/roomscene.h"

namespace {

struct Sample {
    double entryMs = 0;
    double decodeShownMs = 0;  // every picture the frame shows
    int shown = 0;
    int heldBefore = 0;  // of those, the ones held before the tap
    int decodes = 0;
};

bench::WindowGame* game = nullptr;
std::map<int, std::vector<Sample>> samples;

double now() { return engine::sdl::PictureStore::nowMs(); }

// The most harmless answer of each open alert: the last button ("Later", "No, Thanks").
void closeAlerts(engine::Engine& e) {
    for (int guard = 0; guard < 8 && e.native().alertOpen(); ++guard) {
        for (int b = 3; b >= 1; --b) {
            if (e.pressAlert(b)) break;
        }
    }
}

void show(const std::string& scene) {
    engine::Engine& e = game->engine();
    e.scenes().gotoScene(scene);
    e.settle();
    game->settle(5000);
}

// Brings on screen what leads into room n, everything decoded ahead as a player would
// find it: the level select for room 1, room n-1 with its door open for the others.
// Returns the point to tap.
engine::Point approach(int n) {
    engine::Engine& e = game->engine();
    closeAlerts(e);
    if (n == 1) {
        show("menu");  // rooms are gone once the menu is on screen, as after the home key
        show("levels");
        return {55, 135};
    }
    globals().levelInPlay = n - 1;
    show(room::sceneName(n - 1));
    auto* room = dynamic_cast<room::RoomScene*>(e.scenes().current());
    engine::Image* door = room && room->doorOpen() ? room->doorOpen() : globals().exitPicture;
    if (!door) return {-1, -1};
    door->isVisible = true;
    game->settle(5000);
    return bench::WindowGame::middleOnScreen(*door);
}

// The game's own decoding, into the format the renderer uploads.
double decodeAlone(const std::string& file) {
    const double t = now();
    SDL_Surface* s = engine::sdl::decodePicture(file, game->painter().pictureFormat());
    const double ms = now() - t;
    if (s) SDL_FreeSurface(s);
    return ms;
}

void roomEntry(benchmark::State& state, int n) {
    for (auto _ : state) {
        const engine::Point p = approach(n);
        if (p.x < 0) {
            state.SkipWithError("the room before has no open-door picture");
            break;
        }
        const std::vector<std::string> heldBefore = game->painter().heldImages();
        game->press(p.x, p.y);
        const double t0 = now();
        const bool drew = game->release(p.x, p.y);
        const double t1 = now();
        if (!drew || game->scene() != room::sceneName(n)) {
            state.SkipWithError(("the tap led to \"" + game->scene() + "\"").c_str());
            break;
        }
        Sample s{.entryMs = t1 - t0, .decodes = game->painter().decodesLastFrame()};
        for (const std::string& file : game->painter().filesLastFrame()) {
            s.decodeShownMs += decodeAlone(file);
            ++s.shown;
            const bool wasHeld =
                std::any_of(heldBefore.begin(), heldBefore.end(), [&](const std::string& path) {
                    return file.ends_with(path) ||
                           file.ends_with(engine::doubleResolutionName(path));
                });
            if (wasHeld) ++s.heldBefore;
        }
        samples[n].push_back(s);
        state.SetIterationTime(s.entryMs / 1000);
    }
    std::vector<double> decode, entry;
    for (const Sample& s : samples[n]) {
        decode.push_back(s.decodeShownMs);
        entry.push_back(s.entryMs);
    }
    if (!decode.empty()) {
        state.counters["decode_ms"] = bench::median(decode);
        state.counters["ratio"] = bench::median(entry) / bench::median(decode);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!bench::startVideo("bench_room_entry")) return 1;
    const auto data = bench::freshDir("room-entry");
    bench::writeOpenSettings(data);
    {
        bench::WindowGame g({.dataDir = data});
        game = &g;
        for (int n = 1; n <= roomCount(); ++n) {
            if (!engine::SceneRegistry::global().find(room::sceneName(n))) continue;
            benchmark::RegisterBenchmark(("room_entry/" + std::to_string(n)).c_str(),
                                         [n](benchmark::State& s) { roomEntry(s, n); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(bench::iterations(5));
        }
        benchmark::RunSpecifiedBenchmarks();
        game = nullptr;
    }
    // Each room by the medians of its samples; the figure is the slowest room.
    double worst = 0;
    int worstRoom = 0, rooms = 0, roomsAllHeld = 0;
    for (const auto& [n, list] : samples) {
        std::vector<double> entry, shown;
        int decodes = 0, pictures = 0, heldLeast = -1;
        for (const Sample& s : list) {
            entry.push_back(s.entryMs);
            shown.push_back(s.decodeShownMs);
            decodes = std::max(decodes, s.decodes);
            pictures = std::max(pictures, s.shown);
            heldLeast = heldLeast < 0 ? s.heldBefore : std::min(heldLeast, s.heldBefore);
        }
        if (bench::median(shown) <= 0) {
            std::fprintf(stderr, "room %2d: its first frame showed no picture file\n", n);
            return 1;
        }
        const double ratio = bench::median(entry) / bench::median(shown);
        std::fprintf(stderr,
                     "room %2d: entry %6.2f ms, decoding what it shows %6.2f ms (%.2f); "
                     "%d of its %d pictures held before the tap, at most %d decodes\n",
                     n, bench::median(entry), bench::median(shown), ratio, heldLeast, pictures,
                     decodes);
        ++rooms;
        if (heldLeast == pictures) ++roomsAllHeld;
        if (ratio > worst) {
            worst = ratio;
            worstRoom = n;
        }
    }
    std::fprintf(stderr,
                 "rooms timed: %d; slowest: room %d; every picture held ahead in %d of them\n",
                 rooms, worstRoom, roomsAllHeld);
    if (rooms > 0) bench::printFigure("room entry", worst, 1.25);
    benchmark::Shutdown();
    SDL_Quit();
    return rooms > 0 ? 0 : 1;
}
