#pragma once

// Mono samples to an Ogg Vorbis file.

#include <filesystem>
#include <vector>

#include "tools/sound/atomicfile.h"

namespace sound {

// Writes through a temporary file, so that a failure leaves any earlier file as it was.
void writeOgg(const std::vector<float>& samples, int sampleRate, const std::filesystem::path& file);

}  // namespace sound
