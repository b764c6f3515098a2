#include "engine/sdl/surface.h"

#include <cstring>

namespace engine::sdl {

Surface copyOf(const SDL_Surface& s) {
    return Surface(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&s)));
}

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.pitch != b.pitch) return false;
    return std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.pitch) * a.h) == 0;
}

}  // namespace engine::sdl
