/*
 * Looks the icon up and hands it to SDL, leaving the window unchanged if a step fails.
 */
#include "engine/sdl/windowicon.h"

#include <SDL_image.h>

#include "engine/assets.h"

namespace engine::sdl {

void setWindowIcon(SDL_Window* window, const std::vector<std::filesystem::path>& roots) {
    const std::filesystem::path file = findAsset("assets/icon.png", roots);
    if (!window || file.empty()) return;
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy.
    SDL_FreeSurface(icon);
}

}  // namespace engine::sdl
