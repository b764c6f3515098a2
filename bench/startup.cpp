// Start-up: from launching the game to its first presented frame (the menu), beside a
// minimal SDL2 program that opens the same window and presents one decoded picture of the
// background's size. The two are launched by turns in the same run, each ended at its
// first frame by the same preloaded probe (first_present.cpp).

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "bench/process.h"
#include "bench/windowgame.h"
#include "engine/letterbox.h"
#include "engine/sdl/windowloop.h"

namespace {

std::vector<double> gameMs, minimalMs;
std::filesystem::path workDir;
std::vector<std::string> gameArgs, minimalArgs;

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Milliseconds from the launch to the first presented frame; negative when the program
// ended without presenting one.
double launch(const std::vector<std::string>& args) {
    const std::filesystem::path stamp = workDir / "first-present";
    std::filesystem::remove(stamp);
    std::vector<std::string> env;
    for (const std::string& e : bench::environment()) {
        if (e.rfind("LD_PRELOAD=", 0) != 0) env.push_back(e);
    }
    env.push_back(std::string("LD_PRELOAD=") + NIMBLEROOT_FIRST_PRESENT_PROBE);
    env.push_back("NIMBLEROOT_FIRST_PRESENT=" + stamp.string());
    const long long start = monotonicNs();
    const pid_t pid = bench::startSilenced(args, env);
    if (pid < 0) return -1;
    // A program that never presents is stopped after a while.
    int status = 0;
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited > 3000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        usleep(10000);
    }
    std::ifstream in(stamp);
    long long presented = 0;
    if (!(in >> presented)) return -1;
    return static_cast<double>(presented - start) / 1e6;
}

void startup(benchmark::State& state) {
    for (auto _ : state) {
        // By turns, so that whatever else the machine does weighs on both alike.
        const bool gameFirst = gameMs.size() % 2 == 0;
        const double a = launch(gameFirst ? gameArgs : minimalArgs);
        const double b = launch(gameFirst ? minimalArgs : gameArgs);
        const double game = gameFirst ? a : b, minimal = gameFirst ? b : a;
        if (game < 0 || minimal < 0) {
            state.SkipWithError(game < 0 ? "the game presented no frame"
                                         : "the minimal program presented no frame");
            break;
        }
        gameMs.push_back(game);
        minimalMs.push_back(minimal);
        state.SetIterationTime(game / 1000);
    }
    if (!gameMs.empty()) {
        state.counters["game_ms"] = bench::median(gameMs);
        state.counters["minimal_ms"] = bench::median(minimalMs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The window the game would open on this display, and the background it would draw.
    if (!bench::startVideo("bench_startup")) return 1;
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    int w = 0, h = 0;
    engine::sdl::WindowLoop::fitToScreen(usable.w, usable.h, w, h);
    SDL_Quit();
    const std::filesystem::path game = NIMBLEROOT_BINARY;
    const bool sharp = engine::letterbox(w, h).scale >= engine::doubleResolutionScale;
    const std::filesystem::path background =
        game.parent_path() / (sharp ? "assets/background@2x.jpg" : "assets/background.jpg");
    workDir = bench::freshDir("startup");
    gameArgs = {game.string(), "--data-dir", (workDir / "data").string()};
    minimalArgs = {NIMBLEROOT_MINIMAL_WINDOW, std::to_string(w), std::to_string(h),
                   background.string()};
    // Once each beforehand: files read, settings written, as on any start after the first.
    launch(gameArgs);
    launch(minimalArgs);

    benchmark::RegisterBenchmark("startup", startup)
        ->Iterations(bench::iterations(9))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    if (gameMs.empty()) return 1;
    std::fprintf(stderr, "start-up in a %d by %d window: game %.1f ms, minimal program %.1f ms\n",
                 w, h, bench::median(gameMs), bench::median(minimalMs));
    bench::printFigure("start-up", bench::median(gameMs) / bench::median(minimalMs), 1.3);
    benchmark::Shutdown();
    return 0;
}
