#pragma once

// Mono samples to AAC-LC in ADTS, with libavcodec's own AAC encoder. The encoder puts a
// delay before the samples and padding after them, and ADTS cannot say so; an ID3v2 tag
// before the first frame says which decoded samples are the sound ("SOUND_START" and
// "SOUND_LENGTH", in sample frames of the decoded stream, delay included).

#include <filesystem>
#include <vector>

#include "tools/sound/atomicfile.h"

namespace sound {

enum class Playing {
    // The stream holds silence before the marked sound, so that a decoder that drops an
    // encoder delay of its own reckoning still leaves all of the sound.
    Once,
    // The last sample leads back into the first. The stream holds the end of the loop
    // before the marked stretch and its beginning after it, so that the decoder has the
    // real neighbours of both ends and the stretch repeats without a seam.
    Looped,
};

// Writes through a temporary file, so that a failure leaves any earlier file as it was.
void writeAac(const std::vector<float>& samples, int sampleRate, Playing playing,
              const std::filesystem::path& file);

// Samples of the loop's own sound on each side of the marked stretch of a looped file,
// and of silence before a sound played once.
constexpr int loopMargin = 8192;
constexpr int onceLeadIn = 2048;

}  // namespace sound
