#pragma once

// F11: full screen on and off.

#include <SDL.h>

namespace engine::sdl {

class FullScreen {
  public:
    // Where no window manager carries out the desktop's full-screen request (a bare X
    // server), the window is made borderless and as large as its display instead, and
    // gets its old place and size back after; SDL's full-screen mode otherwise.
    void toggle(SDL_Window* window);

  private:
    bool covering_ = false;  // borderless over the display, in place of full-screen mode
    SDL_Rect windowed_{0, 0, 0, 0};
};

// A window manager looks after the window's display (on X: one has announced itself on
// the root window); true wherever that cannot be asked.
bool windowManagerRuns(SDL_Window* window);

}  // namespace engine::sdl
