#pragma once

// Mono samples to an Ogg Vorbis file.

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace sound {

class WriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes through a temporary file, so that a failure leaves any earlier file as it was.
void writeOgg(const std::vector<float>& samples, int sampleRate, const std::filesystem::path& file);

}  // namespace sound
