#pragma once

// The window's own icon, the game's icon from its pictures.

#include <SDL.h>

#include <filesystem>
#include <vector>

namespace engine::sdl {

// Sets the icon from "assets/icon.png" under the first root that has it; a window without
// it keeps the desktop's default (the missing pictures are told once at start-up).
void setWindowIcon(SDL_Window* window, const std::vector<std::filesystem::path>& roots);

}  // namespace engine::sdl
