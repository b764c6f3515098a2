#pragma once

// Picture files read with limits. The size a picture claims is read from its header before
// anything is decoded, and a picture larger than the game could need is refused there;
// a short or broken file ends its decoding with an error. A file is read whole from a
// regular file, within a size limit, and decoded from memory, so every read ends.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/result.h"

namespace engine::sdl {

// No side longer than this.
constexpr int pictureSideLimit = 8192;
// No more pixels than four times the largest picture the game ships (768 by 1136, the
// backgrounds at "@2x").
constexpr int64_t picturePixelLimit = 4 * 768 * 1136;
// A file holds no more bytes than its pixels would take unpacked, and some to spare.
constexpr int64_t pictureFileLimit = 4 * picturePixelLimit + (1 << 20);

struct PictureSize {
    int width = 0, height = 0;
};

// What a PNG's or a JPEG's header claims, checked against the limits; nothing is decoded.
// Fails with why the bytes are no picture within the limits (naming the size claimed).
Result<PictureSize> readPictureSize(std::span<const unsigned char> bytes);

struct DecodedPicture {
    SDL_Surface* surface = nullptr;  // the caller's to free
    bool opaque = false;             // no pixel lets through what is beneath
};

// Decodes a PNG or a JPEG into a new surface of the given pixel format.
Result<DecodedPicture> decodePictureBytes(std::span<const unsigned char> bytes, Uint32 format);
// The same from a file.
Result<DecodedPicture> decodePictureFile(const std::filesystem::path& file, Uint32 format);

}  // namespace engine::sdl
