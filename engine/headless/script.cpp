/*
 * Turns one line of a driver script into a Command or an error message; nothing is run here.
 * parseLine cuts a trailing comment, splits the rest on white space and looks the first word up in
 * a table of argument shapes. It then checks the argument count, the form of the arguments and
 * last the ranges that belong to single commands. That order matters: the later checks index into
 * words and numbers, relying on the count having been checked first.
 */
#include "engine/headless/script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/desktopkeys.h"
#include "engine/quote.h"

namespace engine::headless {
namespace {

enum class Args { None, Numbers, Word };

// The counts leave out the command name itself, and usage is the text shown when a count does not
// fit.
struct Shape {
    Args args;
    size_t minCount, maxCount;
    const char* usage;
};

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"tap", {Args::Numbers, 2, 2, "tap X Y"}},
        {"down", {Args::Numbers, 2, 2, "down X Y"}},
        {"move", {Args::Numbers, 2, 2, "move X Y"}},
        {"up", {Args::Numbers, 2, 2, "up X Y"}},
        {"drag", {Args::Numbers, 4, 5, "drag X1 Y1 X2 Y2 [N]"}},
        {"key", {Args::Word, 1, 1, "key NAME"}},
        {"wheel", {Args::Numbers, 3, 3, "wheel X Y DY"}},
        {"wait", {Args::Numbers, 1, 1, "wait MS"}},
        {"alert", {Args::Numbers, 1, 1, "alert N"}},
        {"dump", {Args::None, 0, 0, "dump"}},
        {"screenshot", {Args::Word, 1, 1, "screenshot FILE"}},
        {"quit", {Args::None, 0, 0, "quit"}},
    };
    return table;
}

std::optional<double> number(const std::string& word) {
    // strtod sets errno on failure but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // The end test refuses words with a tail, such as "12px". An empty word needs its own test,
    // because there strtod stops at the terminator and looks successful.
    if (word.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    // Plain decimals only: no hexadecimal, no exponents, no signs of infinity.
    for (char c : word) {
        // strtod itself would read "1e3" and "0x10"; the letters in them are refused here, while
        // "-.5" passes.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+'))
            return std::nullopt;
    }
    return v;
}

// Also true of negative numbers and zero, so each caller checks the lower bound itself.
bool whole(double v) { return v == std::floor(v); }

constexpr double maxWaitMs = 86400000;

}  // namespace

ParsedLine parseLine(const std::string& raw, int lineNumber) {
    std::string line = raw;
    // The space is part of the mark: "tap 10 20 # note" loses its note, but "screenshot a#1.png"
    // keeps its file name.
    if (const auto hash = line.find(" #"); hash != std::string::npos) line.erase(hash);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // A "#" in the first column has no space before it and so is caught here. The empty result
    // holds neither a command nor an error, which tells the caller to skip the line.
    if (words.empty() || words[0][0] == '#') return {};

    const auto it = shapes().find(words[0]);
    if (it == shapes().end()) return {std::nullopt, "unknown command " + quoted(words[0])};
    const Shape& shape = it->second;
    const size_t count = words.size() - 1;
    if (count < shape.minCount || count > shape.maxCount) {
        return {std::nullopt, quoted(words[0]) + " takes: " + shape.usage};
    }

    Command cmd{words[0], {}, {}, lineNumber};
    if (shape.args == Args::Word) {
        cmd.word = words[1];
        if (cmd.name == "key" && !isKeyName(cmd.word)) {
            return {std::nullopt,
                    "unknown key " + quoted(cmd.word) +
                        " (back, escape, enter, backspace, pageup, pagedown, 0 to 9)"};
        }
    } else if (shape.args == Args::Numbers) {
        for (size_t i = 1; i < words.size(); ++i) {
            const auto v = number(words[i]);
            if (!v) return {std::nullopt, quoted(words[i]) + " is not a number"};
            cmd.numbers.push_back(*v);
        }
        // A day of virtual time is more than any script needs, and a bound keeps a typo
        // from running for ever.
        if (cmd.name == "wait" && (cmd.numbers[0] < 0 || cmd.numbers[0] > maxWaitMs)) {
            return {std::nullopt, "wait takes 0 to 86400000 milliseconds"};
        }
        // Only the lower bound can be checked while reading; how many buttons there are depends on
        // the alert open when the command runs.
        if (cmd.name == "alert" && (!whole(cmd.numbers[0]) || cmd.numbers[0] < 1)) {
            return {std::nullopt, "alert takes a button number counted from 1"};
        }
        // The number of moves is optional, so the size is tested before the fifth number is read;
        // "drag 0 0 10 10" skips this check.
        if (cmd.name == "drag" && cmd.numbers.size() == 5 &&
            (!whole(cmd.numbers[4]) || cmd.numbers[4] < 1 || cmd.numbers[4] > 10000)) {
            return {std::nullopt, "drag takes a whole number of moves from 1 to 10000"};
        }
    }
    return {cmd, ""};
}

}  // namespace engine::headless
