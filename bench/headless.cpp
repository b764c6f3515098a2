// The headless play-through: the game run by `--headless` on the whole game's driver
// script (or the short one of bench/scripts), as the tests run it; the CPU seconds it
// takes, which is what keeps the test suite fast.
//
//   bench_headless --script FILE [benchmark flags]

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "bench/process.h"

namespace {

std::string scriptFile;
std::vector<double> cpu;

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
    return s;
}

// The command line and settings the script's own expectations ask for, as the tests
// give them.
std::vector<std::string> commandLine(const std::filesystem::path& data) {
    std::vector<std::string> args = {NIMBLEROOT_BINARY, "--headless", "--script",
                                     scriptFile,        "--data-dir", data.string()};
    std::ifstream in(scriptFile);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#! settings ", 0) == 0) {
            std::ofstream(data / "settings.json") << line.substr(12);
        } else if (line.rfind("#! args ", 0) == 0) {
            args = {NIMBLEROOT_BINARY};
            std::istringstream words(line.substr(8));
            for (std::string w; words >> w;) {
                args.push_back(
                    replaced(replaced(w, "@SCRIPT@", scriptFile), "@DATA@", data.string()));
            }
        }
    }
    return args;
}

// CPU seconds of one run; negative when it failed.
double runOnce() {
    const std::filesystem::path data = bench::freshDir("headless");
    const std::vector<std::string> args = commandLine(data);
    const pid_t pid = bench::startSilenced(args, bench::environment());
    if (pid < 0) return -1;
    int status = 0;
    rusage u{};
    // A run that hangs is killed and counts as failed.
    if (!bench::waitAtMost(pid, 300, status, &u) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void headless(benchmark::State& state) {
    for (auto _ : state) {
        const double s = runOnce();
        if (s < 0) {
            state.SkipWithError("the headless run failed");
            break;
        }
        cpu.push_back(s);
        state.SetIterationTime(s);
    }
    if (!cpu.empty()) state.counters["cpu_s"] = bench::median(cpu);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0) scriptFile = argv[i + 1];
    }
    if (scriptFile.empty()) {
        std::cerr << "usage: bench_headless --script FILE [benchmark flags]\n";
        return 2;
    }
    benchmark::RegisterBenchmark("headless_play_through", headless)
        ->Iterations(bench::iterations(3))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (cpu.empty()) return 1;
    std::printf("headless play-through: %.2f CPU seconds (%s)\n", bench::median(cpu),
                std::filesystem::path(scriptFile).filename().c_str());
    return 0;
}
