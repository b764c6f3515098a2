// Bytes as "settings.json", then visits to the menu: the game starts on any numbers a
// file can hold without a fault (the sanitizers stop any overflow), the room reached stays
// a room, the visit count goes up by one a visit and stops at the largest whole number,
// an answer to the rating prompt is kept, and the file holds what the game holds after
// every step. How many visits and which answer come from the input's size.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/session.h"
#include "engine/headless/script.h"
#include "engine/store.h"
#include "fuzz/fuzzdir.h"

namespace {

constexpr int largest = std::numeric_limits<int>::max();

const std::filesystem::path& directory() {
    static const std::filesystem::path dir = fuzzing::ownDirectory("nimbleroot-fuzz-visits");
    return dir;
}

[[noreturn]] void fail(const std::string& what, const std::string& text) {
    std::fprintf(stderr, "fuzz_menu_visits: %s: %s\n", what.c_str(), text.c_str());
    std::abort();
}

// The count the file holds, when the store reads it as the game does (a zero byte or a
// record nested too deep is no record) and it is a whole number the game can hold.
std::optional<int> countIn(const std::string& fileName) {
    const std::optional<nlohmann::json> read = engine::JsonStore(directory()).load(fileName);
    if (!read) return std::nullopt;
    const nlohmann::json& file = *read;
    if (!file.is_object() || !file.contains("ratedUsCount")) return std::nullopt;
    const nlohmann::json& v = file["ratedUsCount"];
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() <= static_cast<uint64_t>(largest)) return v.get<int>();
    } else if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n >= INT32_MIN && n <= largest) return static_cast<int>(n);
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d >= INT32_MIN && d <= largest && d == std::floor(d)) return static_cast<int>(d);
    }
    return std::nullopt;
}

int afterAVisit(int count) { return count < largest ? count + 1 : count; }

void play(GameSession& session, const std::string& line, const std::string& text) {
    const auto parsed = engine::headless::parseLine(line, 1);
    std::ostringstream out;
    if (!parsed.command || !session.driver().execute(*parsed.command, out).empty()) {
        fail("the driver refused \"" + line + "\"", text);
    }
}

std::string savedText() {
    std::ifstream file(directory() / settingsfile::fileName, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(directory() / settingsfile::fileName, std::ios::binary | std::ios::trunc);
        out << text;
    }
    const std::optional<int> inFile = countIn(settingsfile::fileName);
    GameSession session({directory(), "android", false});
    const GameSettings& s = gamesettings();
    if (inFile && s.ratedUsCount != afterAVisit(*inFile)) fail("the first visit's count", text);
    int count = s.ratedUsCount;
    const size_t visits = size % 4;
    const int answer = static_cast<int>(size % 3) + 1;  // Sure, Later or Never
    for (size_t visit = 0;; ++visit) {
        if (s.lastLevelOpened < 1 || s.lastLevelOpened > roomCount()) fail("no room reached", text);
        if (s.ratedUsCount != count) fail("a visit that did not count one", text);
        const nlohmann::json saved = nlohmann::json::parse(savedText(), nullptr, false);
        if (saved != s.toJson()) fail("the file holds another record", text);
        if (session.engine().native().alertOpen()) {
            play(session, "alert " + std::to_string(answer), text);
            if (answer == 2) count = 0;
            if (s.ratedUsCount != count) fail("the answer's count", text);
            if (answer != 2 && s.ratedUsOnAppStore == "No") fail("the answer is not kept", text);
            if (nlohmann::json::parse(savedText(), nullptr, false) != s.toJson())
                fail("the answer is not saved", text);
        }
        if (visit == visits) break;
        play(session, "tap 160 240", text);  // play: the level select
        play(session, "tap 50 50", text);    // its back icon: the menu
        count = afterAVisit(count);
    }
    return 0;
}
