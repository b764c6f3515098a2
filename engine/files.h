#pragma once

// Plain file operations over the system's calls, for what must be whole on disk or not
// there at all: saved records and screenshots.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace engine::files {

// Writes every byte to fd; fails with the system's reason when it refuses.
Status writeAll(int fd, std::string_view bytes);
// Where a path leads once its symbolic links are followed; the path itself when it is no
// link. A link to nothing leads to where its target would be.
std::filesystem::path followLinks(const std::filesystem::path& path);
// Makes a new file at target: fill writes it into a temporary file named tempPrefix and
// six more characters in target's own folder, which is given mode, flushed to disk and
// renamed over target. Fails, with target as it was and no temporary file left, when any
// step fails.
Status replaceFile(const std::filesystem::path& target, const std::string& tempPrefix, mode_t mode,
                   const std::function<Status(int fd)>& fill);
// Writes bytes as the whole of a file: a plain file (or none yet) is replaced whole or
// not at all, through replaceFile and through a link to its target; a device or pipe is
// written to as it is.
Status writeFile(const std::filesystem::path& file, std::string_view bytes);
// A regular file read whole, refused by its size before anything of it is read when it
// has more than limit bytes ("it has N bytes, more than the " + limitText + " may have").
// Opened without waiting: a pipe or a device in the file's place is refused, not waited
// on. A file that shrinks while it is read is taken as far as it goes.
Result<std::vector<unsigned char>> readWhole(const std::filesystem::path& file, int64_t limit,
                                             const std::string& limitText);
// The system's text for an error number ("Permission denied").
std::string errorText(int number);
// The system's text for the last error.
Failure systemFailure();

}  // namespace engine::files
