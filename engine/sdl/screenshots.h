#pragma once

// F12's screenshots: where they go, what they are called, and the window's picture.

#include <SDL.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "engine/result.h"

namespace engine::sdl {

// The folder `xdg-user-dir PICTURES` named (its answer, without the line break) when that
// folder exists; the fallback otherwise.
std::filesystem::path picturesFolder(const std::string& xdgAnswer,
                                     const std::filesystem::path& fallback);
// What `xdg-user-dir PICTURES` answers here; empty when it cannot be asked.
std::string askXdgPictures();

// NAME-DATE-TIME.png in the folder, with -2, -3, ... when that file already exists.
std::filesystem::path screenshotFile(const std::filesystem::path& folder, const std::string& name,
                                     std::time_t when);

// Writes what the renderer has drawn but not yet presented, at its own size, as a PNG,
// whole or not at all.
Status saveRendered(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace engine::sdl
