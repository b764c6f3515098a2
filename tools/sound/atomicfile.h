#pragma once

// A file written whole or not at all: through a temporary file beside it, renamed into
// place once every byte is written, so that a failure leaves any earlier file as it was.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace sound {

class WriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Makes the folder, opens the temporary file and hands it to write, which says whether
// every byte went out. Throws WriteError naming the file otherwise.
void writeAtomically(const std::filesystem::path& file, const std::function<bool(FILE*)>& write);

}  // namespace sound
