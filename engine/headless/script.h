#pragma once

// Reading driver scripts: one command a line, checked before it runs.

#include <optional>
#include <string>
#include <vector>

namespace engine::headless {

struct Command {
    std::string name;             // "tap", "down", "move", "up", "drag", "key", "wait", ...
    std::vector<double> numbers;  // coordinates, milliseconds, button
    std::string word;             // the key name, or the screenshot file
    int lineNumber = 0;
};

// A parsed line: a command, nothing (blank or comment), or an error message.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
};

ParsedLine parseLine(const std::string& line, int lineNumber);

}  // namespace engine::headless
