#pragma once

// A surface encoded as a small JPEG in memory (progressive, colour at half resolution):
// for the pictures of the tools' web pages, where every byte is a phone's to load.

#include <SDL.h>

#include <string>

namespace engine::sdl {

// The JPEG of the surface at `quality` (1 to 100) in out; false, with the reason in out,
// when it cannot be encoded.
bool encodeJpeg(const SDL_Surface& surface, int quality, std::string& out);

}  // namespace engine::sdl
