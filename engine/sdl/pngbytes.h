#pragma once

// A surface encoded as PNG in memory, so that writing the file is a step of its own whose
// failure can be told.

#include <SDL.h>

#include <string>

namespace engine::sdl {

// The PNG of the surface in out; false when SDL_image cannot encode it (SDL_GetError says
// why).
bool encodePng(SDL_Surface& surface, std::string& out);

}  // namespace engine::sdl
