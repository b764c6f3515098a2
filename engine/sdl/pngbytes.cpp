#include "engine/sdl/pngbytes.h"

#include <SDL_image.h>

namespace engine::sdl {
namespace {

// An SDL stream that only writes, appending to a string.
size_t appendTo(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
    out->append(static_cast<const char*>(bytes), size * count);
    return count;
}

Sint64 sizeOf(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

Sint64 seekEnd(SDL_RWops* stream, Sint64 offset, int whence) {
    // The encoder only asks where it is; the end is always where it is.
    return offset == 0 && whence != RW_SEEK_SET ? sizeOf(stream) : -1;
}

size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

int closeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

bool encodePng(SDL_Surface& surface, std::string& out) {
    out.clear();
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return false;
    stream->size = sizeOf;
    stream->seek = seekEnd;
    stream->read = readNothing;
    stream->write = appendTo;
    stream->close = closeStream;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
    return IMG_SavePNG_RW(&surface, stream, 1) == 0;
}

}  // namespace engine::sdl
