#pragma once

// The mark our sound tool writes before an AAC stream: an ID3v2 tag whose text frames
// "SOUND_START" and "SOUND_LENGTH" say which decoded sample frames are the sound. AAC
// adds an encoder delay before the samples and padding after them; a player skips to the
// start, stops after the length, and loops exactly that stretch.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::sdl {

struct SoundMark {
    int64_t start = 0;
    int64_t length = -1;  // -1: up to the end of the stream
};

// The size of the ID3v2 tag whose 10-byte header is given, header included; 0 when the
// bytes are not a tag header.
size_t id3TagSize(const uint8_t* header, size_t available);

// Reads the mark from a whole tag (header included). A tag without the two frames leaves
// the mark as it is; false, with the reason, when the tag or a value in it is broken.
bool readSoundMark(const uint8_t* tag, size_t size, SoundMark& mark, std::string& error);

}  // namespace engine::sdl
