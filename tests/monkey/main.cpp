// The monkey: plays the headless game with a seeded random stream of taps, drags, back
// keys, alert buttons and waits, and stops at the first input after which the game is
// in a state it must never be in.
//
//   nimbleroot-monkey [--seed S] [--inputs N] [--runs R] [--failing-saves P]
//                     [--script FILE] [--game-output] [--window]
//
// Run r plays N inputs from seed S + r on a data directory of its own. --failing-saves
// makes that share (0 to 1) of the game's saves fail half-way. --window draws the game in
// a window on the display after every input, decoding its pictures as the window does. On a failure
// the monkey prints the seed, the input and the lines before it, and exits with status 1.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/monkey/monkey.h"
#include "tests/monkey/window.h"

#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

struct Options {
    uint64_t seed = 1;
    long inputs = 10000;
    long runs = 1;
    double failingSaves = 0;
    std::string script;
    bool gameOutput = false;
    bool window = false;
};

// Where the monkey's own words go while the game's standard error goes to a log.
int reportFd = 2;
char gameLog[4096] = "";
// The options that shape a run beside its seed, for the replay line.
std::string replayOptions;

std::string replay(uint64_t seed, long inputs) {
    return "nimbleroot-monkey --seed " + std::to_string(seed) + " --inputs " +
           std::to_string(inputs) + replayOptions;
}

void say(const std::string& text) {
    const std::string line = text + "\n";
    [[maybe_unused]] auto n = ::write(reportFd, line.data(), line.size());
}

// The end of the game's log: where a sanitizer's report or the game's last words are.
void showGameLogTail() {
    if (!gameLog[0]) return;
    std::ifstream in(gameLog, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.empty()) return;
    constexpr size_t tail = 16000;
    if (text.size() > tail) text = "...\n" + text.substr(text.size() - tail);
    say("the game's standard error (" + std::string(gameLog) + "), at the end:\n" + text);
}

// Only async-signal-safe calls here: the seed and input are atomics.
void onFatalSignal(int sig) {
    char buf[160];
    const int n = std::snprintf(buf, sizeof buf, "monkey: signal %d at seed %llu, input %ld\n", sig,
                                static_cast<unsigned long long>(monkey::position().seed.load()),
                                monkey::position().input.load());
    if (n > 0) [[maybe_unused]]
        auto w = ::write(reportFd, buf, static_cast<size_t>(n));
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void onHang(int) {
    const char msg[] = "monkey: one input took more than a minute (a hang)\n";
    [[maybe_unused]] auto w = ::write(reportFd, msg, sizeof msg - 1);
    onFatalSignal(SIGALRM);
}

#ifdef MONKEY_SANITIZED
void onSanitizerDeath() {
    const uint64_t seed = monkey::position().seed;
    const long input = monkey::position().input;
    say("monkey: died at seed " + std::to_string(seed) + ", input " + std::to_string(input) +
        "; replay: " + replay(seed, input + 1));
    showGameLogTail();
}
#endif

bool parseNumber(const char* text, long& out, long min) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && out >= min;
}

bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long n = 0;
        if (arg == "--game-output") {
            o.gameOutput = true;
        } else if (arg == "--window") {
            o.window = true;
        } else if (arg == "--failing-saves" && hasValue) {
            const char* text = argv[++i];
            const char* end = text + std::strlen(text);
            auto [ptr, ec] = std::from_chars(text, end, o.failingSaves);
            if (ec != std::errc() || ptr != end || !(o.failingSaves >= 0 && o.failingSaves <= 1)) {
                error =
                    std::string("--failing-saves takes a share from 0 to 1, not \"") + text + "\"";
                return false;
            }
        } else if (arg == "--script" && hasValue) {
            o.script = argv[++i];
        } else if ((arg == "--seed" || arg == "--inputs" || arg == "--runs") && hasValue) {
            if (!parseNumber(argv[++i], n, arg == "--seed" ? 0 : 1)) {
                error = arg + " takes a whole number" + (arg == "--seed" ? "" : " of 1 or more") +
                        ", not \"" + argv[i] + "\"";
                return false;
            }
            if (arg == "--seed") o.seed = static_cast<uint64_t>(n);
            if (arg == "--inputs") o.inputs = n;
            if (arg == "--runs") o.runs = n;
        } else {
            error = "unknown or incomplete option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

std::filesystem::path makeRunDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "nimbleroot-monkey-XXXXXX");
    if (!::mkdtemp(tmpl.data())) return {};
    return tmpl;
}

// The game writes to standard error (a missing scene, the advertising provider): into a log,
// so that the monkey's report stays readable. Sanitizers write there too.
void divertGameOutput(const std::filesystem::path& log) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    if (fd < 0) return;
    reportFd = ::dup(2);
    ::dup2(fd, 2);
    ::close(fd);
    std::snprintf(gameLog, sizeof gameLog, "%s", log.c_str());
}

void restoreOutput() {
    if (reportFd == 2) return;
    ::dup2(reportFd, 2);
    ::close(reportFd);
    reportFd = 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parse(argc, argv, options, error)) {
        std::fprintf(stderr, "nimbleroot-monkey: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: nimbleroot-monkey [--seed S] [--inputs N] [--runs R] "
                     "[--failing-saves P] [--script FILE] [--game-output] [--window]\n");
        return 2;
    }
    std::ofstream scriptFile;
    if (!options.script.empty()) {
        scriptFile.open(options.script);
        if (!scriptFile) {
            std::fprintf(stderr, "nimbleroot-monkey: cannot write \"%s\"\n",
                         options.script.c_str());
            return 2;
        }
    }
    std::unique_ptr<monkey::WindowView> window;
    if (options.window) {
        window = monkey::WindowView::open(error);
        if (!window) {
            std::fprintf(stderr, "nimbleroot-monkey: --window: %s\n", error.c_str());
            return 2;
        }
        replayOptions += " --window";
    }
    const std::filesystem::path logDir = makeRunDir();
    if (logDir.empty()) {
        std::fprintf(stderr, "nimbleroot-monkey: cannot make a directory under %s\n",
                     std::filesystem::temp_directory_path().c_str());
        return 2;
    }
    if (!options.gameOutput) divertGameOutput(logDir / "game-stderr.log");
    if (options.failingSaves > 0) {
        char share[32];
        std::snprintf(share, sizeof share, " --failing-saves %g", options.failingSaves);
        replayOptions = share;
    }
#ifdef MONKEY_SANITIZED
    // The sanitizers catch the faults themselves and report them better.
    __sanitizer_set_death_callback(onSanitizerDeath);
    ::signal(SIGABRT, onFatalSignal);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(sig, onFatalSignal);
#endif
    ::signal(SIGALRM, onHang);

    long played = 0;
    int sessions = 0;
    std::set<std::string> scenes;
    for (long r = 0; r < options.runs; ++r) {
        const uint64_t seed = options.seed + static_cast<uint64_t>(r);
        const std::filesystem::path dataDir = logDir / ("seed-" + std::to_string(seed));
        std::filesystem::create_directories(dataDir);
        if (scriptFile) scriptFile << "# seed " << seed << "\n";
        monkey::Run run(seed, dataDir, scriptFile ? &scriptFile : nullptr, options.failingSaves);
        if (window) run.alsoCheck([&window](engine::Engine& e) { return window->show(e); });
        const monkey::RunResult result = run.play(options.inputs);
        played += result.inputsPlayed;
        sessions += result.sessions;
        scenes.insert(result.scenesVisited.begin(), result.scenesVisited.end());
        if (result.failedAt >= 0) {
            showGameLogTail();
            std::string lines;
            for (const std::string& l : result.lastInputs) lines += "    " + l + "\n";
            say("monkey: FAILED at seed " + std::to_string(seed) + ", input " +
                std::to_string(result.failedAt) + ": " + result.failure + "\nthe inputs before:\n" +
                lines + "replay: " + replay(seed, result.failedAt + 1) +
                "\ndata directory kept: " + dataDir.string());
            restoreOutput();
            return 1;
        }
        std::filesystem::remove_all(dataDir);
    }
    std::string visited;
    for (const std::string& s : scenes) visited += " " + s;
    say("monkey: " + std::to_string(played) + " inputs, seeds " + std::to_string(options.seed) +
        " to " + std::to_string(options.seed + static_cast<uint64_t>(options.runs) - 1) + ", " +
        std::to_string(sessions) + " starts of the game, no failure; scenes seen:" + visited);
    restoreOutput();
    std::error_code ec;
    std::filesystem::remove_all(logDir, ec);
    return 0;
}
