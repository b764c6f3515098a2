#pragma once

// The monkey's game drawn in a real window after every input, its pictures decoded as the
// window decodes them: side by side on worker threads for the frame, ahead in idle time
// for what the tree holds hidden, and let go of with their scenes.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/renderer.h"

namespace monkey {

class WindowView {
  public:
    // Opens the window on the display ($DISPLAY); null, with the reason in error, without one.
    static std::unique_ptr<WindowView> open(std::string& error);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // Draws the engine's frame and gives the decoders a little idle time; returns what is
    // wrong (a picture the game has drawn as a grey box though its file is there), or
    // nothing.
    std::string show(engine::Engine& engine);

  private:
    WindowView(SDL_Window* window, SDL_Renderer* renderer);
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::vector<std::filesystem::path> roots_;
    std::unique_ptr<engine::sdl::Renderer> painter_;
};

}  // namespace monkey
