#pragma once

// A sound played once (the touch sound) is decoded whole into the device's format, within
// limits that a huge or hostile file cannot push past: its file's size is checked before
// anything is read, and decoding stops once the sound is longer than a sound played once
// may be. Longer ones are refused with the reason; the music is streamed instead.

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/sdl/channelstream.h"

namespace engine::sdl {

// The most a sound played once may take decoded: 2 MiB, about 12 s at 44.1 kHz stereo.
constexpr uint32_t largestOnceBytes = 2u << 20;
// The largest file a sound played once is read from (a WAV of that length, with room).
constexpr uintmax_t largestOnceFile = 4u << 20;

// The file decoded whole into a chunk of the device's format (Ogg Vorbis, AAC or WAV);
// null, with the reason, when it is too large, too long or decodes to nothing.
Mix_Chunk* decodeOnce(const std::filesystem::path& file, const DeviceFormat& device,
                      std::string& error);

}  // namespace engine::sdl
