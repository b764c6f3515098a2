#include "engine/sdl/offscreen.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/quote.h"
#include "engine/sdl/font.h"
#include "engine/sdl/pngbytes.h"

namespace engine::sdl {

std::unique_ptr<Offscreen> Offscreen::create(std::string& error, double scale) {
    if (!(scale > 0 && scale <= 8)) {
        error = "cannot draw at " + std::to_string(scale) + " pixels a unit: 0 to 8 can be drawn";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(std::lround(contentWidth * scale)),
        static_cast<int>(std::lround(contentHeight * scale)), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make a surface to draw on: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot draw on a surface: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Offscreen>(new Offscreen(surface, renderer, scale));
}

Offscreen::Offscreen(SDL_Surface* surface, SDL_Renderer* renderer, double scale)
    : surface_(surface),
      scale_(scale),
      renderer_(renderer),
      painter_(std::make_unique<Renderer>(renderer, systemFont(), assetRoots())) {}

Offscreen::~Offscreen() {
    painter_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

const SDL_Surface& Offscreen::draw(const Group& root) {
    painter_->draw(root, Viewport{scale_});
    SDL_RenderPresent(renderer_);
    return *surface_;
}

std::string Offscreen::save(const Group& root, const std::string& file) {
    if (file.empty()) return "no file name";
    draw(root);
    std::string png;
    if (!encodePng(*surface_, png)) return std::string("cannot make a PNG: ") + SDL_GetError();
    // Whole or not at all: a full disk leaves no cut picture behind and says so.
    if (const Status written = files::writeFile(file, png); !written) {
        return "cannot write " + quotedPath(file) + ": " + written.error();
    }
    return "";
}

}  // namespace engine::sdl
