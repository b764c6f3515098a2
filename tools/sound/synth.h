#pragma once

// The game's two sounds, synthesised: a calm music loop and a soft touch click.

#include <vector>

namespace sound {

constexpr int sampleRate = 44100;

// One pass of the music loop, mono, in -1..1. Every partial completes a whole number of
// cycles in the loop and every envelope wraps round it, so the loop repeats without a
// seam: it starts at zero and its last sample leads straight back into the first.
std::vector<float> music();

// The touch sound: a short soft click that starts and ends at zero.
std::vector<float> touch();

}  // namespace sound
