// Any bytes as a picture file: decoding ends, with an error or with a picture within the
// limits whose size is the one its header claims.

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/sdl/picturefile.h"

namespace {

[[noreturn]] void fail(const char* what, int w, int h) {
    std::fprintf(stderr, "fuzz_picture: %s (%d by %d)\n", what, w, h);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    const auto claimed = engine::sdl::readPictureSize(bytes);
    // Both layouts the renderers take: decoded straight into one, converted into the other.
    const Uint32 format = size % 2 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
    const auto decoded = engine::sdl::decodePictureBytes(bytes, format);
    if (!decoded) {
        if (decoded.error().empty()) fail("no picture and no error", 0, 0);
        return 0;
    }
    SDL_Surface* s = decoded->surface;
    if (!s) fail("a picture without a surface", 0, 0);
    const int w = s->w, h = s->h;
    if (!claimed) fail("decoded a picture its header refuses", w, h);
    if (w != claimed->width || h != claimed->height)
        fail("decoded another size than claimed", w, h);
    if (w > engine::sdl::pictureSideLimit || h > engine::sdl::pictureSideLimit ||
        static_cast<int64_t>(w) * h > engine::sdl::picturePixelLimit) {
        fail("decoded a picture beyond the limits", w, h);
    }
    if (s->format->format != format) fail("decoded into another layout", w, h);
    SDL_FreeSurface(s);
    return 0;
}
