#pragma once

// Words from outside (a script line, a file name) quoted in a message line, so that the
// line stays one short line of plain text whatever they hold.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The text in double quotes, cut after `most` characters ("..." marks the cut). Control
// characters, bytes that are not UTF-8, quotes and backslashes are escaped (\n, \x1b,
// \u0085, \", \\); each counts as one character.
std::string quoted(std::string_view text, size_t most = 80);
// A path quoted so, whole: as long as the system lets a path be.
inline std::string quotedPath(std::string_view path) { return quoted(path, 4096); }

}  // namespace engine
