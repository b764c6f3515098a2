#pragma once

// The game in a window, and the screenshots of the headless driver. No SDL header is
// needed to call these: main composes the game and the window here.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Group;
}

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Window";
    // Starts every line this backend writes on standard error, and names F12's files.
    std::string name = "engine";
    // The window's size in screen units; 0 fits a portrait window to the screen.
    int width = 0, height = 0;
    // What F2 shows over the game, and hides again: built afresh for every frame drawn
    // while shown, in content units; null shows nothing. Unset, F2 does nothing.
    std::function<std::unique_ptr<Group>()> overlay;
    // Where F12 saves when the desktop names no pictures folder (the data folder).
    std::string screenshotFolder = ".";
};

// Whatever keeps the game running; the engine it made is engine::Engine::current().
class GameHandle {
  public:
    virtual ~GameHandle() = default;
};

// Opens the window, starts the game in it and plays until the window is closed or the
// game ends; the game is destroyed before the window. Returns the exit status: 0, or 1
// when there is no display to open a window on.
int run(const WindowOptions& options, const std::function<std::unique_ptr<GameHandle>()>& start);

// Writes the current frame of the running engine as a PNG of the content area; returns
// an error message, empty on success. Works without a display.
std::function<std::string(const std::string& file)> screenshotWriter();

// Lays every text out with the system font from now on, headless or not; returns what is
// to be said about it, a line each (fonts passed over, why the estimate stays in use).
std::vector<std::string> useSystemFont();

}  // namespace engine::sdl
