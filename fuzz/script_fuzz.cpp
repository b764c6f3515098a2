// Any bytes as a driver script: the reader accepts or rejects every line with a message,
// and the commands it accepts play on a fresh game without a fault. The number of commands
// and the length of waits and drags are capped so that one input runs in moments.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/session.h"
#include "engine/headless/script.h"
#include "fuzz/fuzzdir.h"

namespace {

constexpr int maxCommands = 48;
constexpr double maxWaitMs = 3000;
constexpr double maxDragMoves = 40;

const std::filesystem::path& directory() {
    static const std::filesystem::path dir = fuzzing::ownDirectory("nimbleroot-fuzz-script");
    return dir;
}

[[noreturn]] void fail(const std::string& what, const std::string& line) {
    std::fprintf(stderr, "fuzz_script: %s: \"%s\"\n", what.c_str(), line.c_str());
    std::abort();
}

void checkReading(const engine::headless::ParsedLine& parsed, const std::string& line) {
    if (parsed.command && !parsed.error.empty()) fail("a command with an error", line);
    if (!parsed.command) return;
    for (double v : parsed.command->numbers) {
        if (!std::isfinite(v)) fail("a number that is not finite", line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(text);
    std::vector<engine::headless::Command> commands;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const engine::headless::ParsedLine parsed = engine::headless::parseLine(line, number);
        checkReading(parsed, line);
        if (!parsed.error.empty()) break;  // the driver stops at the first bad line
        if (parsed.command && commands.size() < maxCommands) commands.push_back(*parsed.command);
    }

    // Every game starts as a first run.
    std::filesystem::remove(directory() / settingsfile::fileName);
    GameSession session({directory(), size % 2 ? "ios" : "android", size % 3 != 0});
    std::ostringstream out;
    for (engine::headless::Command& cmd : commands) {
        if (cmd.name == "quit") break;
        if (cmd.name == "screenshot") continue;  // no files written from here
        if (cmd.name == "wait") cmd.numbers[0] = std::min(cmd.numbers[0], maxWaitMs);
        if (cmd.name == "drag" && cmd.numbers.size() == 5) {
            cmd.numbers[4] = std::min(cmd.numbers[4], maxDragMoves);
        }
        if (!session.driver().execute(cmd, out).empty()) break;  // the driver stops there too
        if (session.engine().quitRequested()) break;
    }
    const nlohmann::ordered_json dump = session.driver().dump();
    if (dump["scene"].get<std::string>().empty()) fail("no scene on screen", text);
    if (nlohmann::ordered_json::parse(dump.dump()) != dump)
        fail("the dump does not read back", text);
    const int progress = gamesettings().lastLevelOpened;
    if (progress < 1 || progress > roomCount())
        fail("lastLevelOpened " + std::to_string(progress), text);
    return 0;
}
