#pragma once

// Surfaces in memory for the tools that draw the game offscreen (the guide, the contact
// sheets): owned, copied and compared.

#include <SDL.h>

#include <memory>

namespace engine::sdl {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A copy of the surface; null when SDL cannot make one.
Surface copyOf(const SDL_Surface& s);

// The same size and the same pixels.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b);

}  // namespace engine::sdl
