#pragma once

// The engine's name of a key of the desktop keyboard.

#include <SDL.h>

#include <string>

namespace engine::sdl {

// "back", "escape", "enter", "backspace", "pageup", "pagedown" or a digit "0" to "9" (the
// keypad's too); empty for a key the game has no use for.
std::string keyName(SDL_Keycode key);

}  // namespace engine::sdl
