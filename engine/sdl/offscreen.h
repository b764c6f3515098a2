#pragma once

// The content area drawn by the window's renderer onto a surface in memory: what
// screenshots are made of. Needs no display and no video driver.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/sdl/renderer.h"

namespace engine::sdl {

class Offscreen {
  public:
    // A surface of the content area at `scale` pixels a unit (320 by 480 at 1) and a
    // software renderer on it; null, with the reason in error, when either cannot be made.
    static std::unique_ptr<Offscreen> create(std::string& error, double scale = 1);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // Draws the tree at the surface's scale; the surface holds the frame until the next draw.
    const SDL_Surface& draw(const Group& root);
    // Draws the tree and writes it as a PNG; returns an error message, empty on success.
    std::string save(const Group& root, const std::string& file);

  private:
    Offscreen(SDL_Surface* surface, SDL_Renderer* renderer, double scale);
    SDL_Surface* surface_;
    double scale_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Renderer> painter_;
};

}  // namespace engine::sdl
