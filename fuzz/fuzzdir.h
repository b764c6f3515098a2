#pragma once

// A directory of the fuzz target's own, in memory when the machine has a tmpfs, so that
// the store's flushes to disk cost nothing.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzing {

inline std::filesystem::path ownDirectory(const char* name) {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string tmpl = (base / (std::string(name) + "-XXXXXX")).string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

}  // namespace fuzzing
