#pragma once

// One monkey run: a seeded random stream of a person's inputs played on the headless game,
// with the invariants checked after every one.

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/session.h"
#include "tests/monkey/checks.h"

namespace monkey {

// Where the monkey is, for a report written from a signal handler.
struct Position {
    std::atomic<uint64_t> seed{0};
    std::atomic<long> input{-1};
};
Position& position();

struct RunResult {
    long inputsPlayed = 0;
    long failedAt = -1;  // the index of the input after which a check failed
    std::string failure;
    int sessions = 0;
    std::set<std::string> scenesVisited;
    std::deque<std::string> lastInputs;  // the script lines before the failure
};

class Run {
  public:
    // dataDir must exist; the run writes its starting "settings.json" there. With
    // failingSaves above 0, that share of the game's saves fails half-way.
    Run(uint64_t seed, std::filesystem::path dataDir, std::ostream* script = nullptr,
        double failingSaves = 0);
    ~Run();
    RunResult play(long inputs);

    // Checked after every input as well, once the game's invariants hold: what is wrong,
    // or nothing.
    using Check = std::function<std::string(engine::Engine&)>;
    void alsoCheck(Check check) { alsoCheck_ = std::move(check); }

  private:
    void startSession();
    std::string nextInput();
    std::string dragFromHotspot();
    void queueSlowDrag();
    void record(const std::string& line);
    std::string play(const std::string& line);

    bool chance(double p);
    double between(double lo, double hi);
    int between(int lo, int hi);
    engine::Point pointOnHotspot();
    engine::Point anywhere();

    uint64_t seed_;
    std::filesystem::path dataDir_;
    std::ostream* script_;
    double failingSaves_;
    std::mt19937_64 random_;
    std::unique_ptr<GameSession> session_;
    std::deque<std::string> queued_;
    Progress progress_;
    RunResult result_;
    Check alsoCheck_;
};

}  // namespace monkey
