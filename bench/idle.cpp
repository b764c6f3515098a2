// Idle: the game in a window left alone, 10 s on the menu from its first frame, then 10 s
// in room 1 from its first frame (entered by the play icon and its tile), 2 s each when
// quick; the CPU time the game and the display server ($NIMBLEROOT_XVFB_PID, when bench/run
// gives it) spend meanwhile, against the wall time, and how often the game's thread woke
// up (no audio device is opened: bench_sound measures the sound). Nothing is drawn when
// nothing changes, and the loop sleeps until the next input or timer when nothing moves.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/figures.h"
#include "bench/windowgame.h"

namespace {

const double stillMs = bench::runMs(10000);

struct Still {
    double wallS = 0, cpuS = 0;
    uint64_t frames = 0, wakeUps = 0;
};

int displayServer() {
    const char* pid = std::getenv("NIMBLEROOT_XVFB_PID");
    return pid ? std::atoi(pid) : 0;
}

double cpuNow() {
    const int server = displayServer();
    return bench::cpuSeconds() + (server > 0 ? bench::cpuSecondsOf(server) : 0);
}

// Leaves the game alone for a while and says what that cost.
Still leaveAlone(bench::WindowGame& game) {
    const double t = engine::sdl::PictureStore::nowMs(), cpu = cpuNow();
    const uint64_t frames = game.painter().framesDrawn();
    // Wake-ups are counted once the scene has settled (its next scenes' pictures made
    // ready, the advertising client's timers run), over the second half.
    game.runFor(stillMs / 2);
    const uint64_t wakeUps = bench::threadWakeUps();
    game.runFor(stillMs / 2);
    return {(engine::sdl::PictureStore::nowMs() - t) / 1000, cpuNow() - cpu,
            game.painter().framesDrawn() - frames, bench::threadWakeUps() - wakeUps};
}

Still menu, room;

void idle(benchmark::State& state) {
    for (auto _ : state) {
        const auto data = bench::freshDir("idle");
        bench::WindowGame game({.dataDir = data, .adsOn = true});
        menu = leaveAlone(game);
        game.press(160, 240);  // play
        game.release(160, 240);
        game.runFor(300);
        game.press(55, 135);  // tile 1
        game.release(55, 135);
        if (game.scene() != "level1") {
            state.SkipWithError(("the tile led to \"" + game.scene() + "\"").c_str());
            break;
        }
        room = leaveAlone(game);
        state.SetIterationTime(menu.wallS + room.wallS);
        state.counters["cpu_s"] = menu.cpuS + room.cpuS;
        state.counters["frames_drawn"] = static_cast<double>(menu.frames + room.frames);
        state.counters["wake_ups"] = static_cast<double>(menu.wakeUps + room.wakeUps);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!bench::startVideo("bench_idle")) return 1;
    benchmark::RegisterBenchmark("idle", idle)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    const double wall = menu.wallS + room.wallS;
    if (wall <= 0) return 1;
    std::fprintf(stderr,
                 "idle: menu %.3f CPU s in %.1f s (%llu frames drawn), room 1 %.3f CPU s in "
                 "%.1f s (%llu frames drawn)%s\n",
                 menu.cpuS, menu.wallS, static_cast<unsigned long long>(menu.frames), room.cpuS,
                 room.wallS, static_cast<unsigned long long>(room.frames),
                 displayServer() > 0 ? ", display server included" : "");
    std::fprintf(stderr,
                 "idle: the game's thread woke %llu times on the menu, %llu in room 1, in the "
                 "second half of each\n",
                 static_cast<unsigned long long>(menu.wakeUps),
                 static_cast<unsigned long long>(room.wakeUps));
    bench::printFigure("idle", (menu.cpuS + room.cpuS) / wall, 0.01);
    bench::printFigure("window wake-ups per second idle",
                       static_cast<double>(menu.wakeUps + room.wakeUps) / (wall / 2), 1);
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
