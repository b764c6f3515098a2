/*
 * Maps SDL key codes to the engine's short names, the digits by arithmetic on their code ranges
 * and the rest by a switch.
 */
#include "engine/sdl/keys.h"

namespace engine::sdl {

std::string keyName(SDL_Keycode key) {
    if (key >= SDLK_0 && key <= SDLK_9)
        return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    // SDL numbers the keypad 1 to 9 and then 0, so 0 has a case below; keypad 3 gives '1' + 2,
    // which is '3'.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    switch (key) {
        case SDLK_KP_0:
            return "0";
        case SDLK_AC_BACK:
            return "back";
        case SDLK_ESCAPE:
            return "escape";
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return "enter";
        case SDLK_BACKSPACE:
            return "backspace";
        case SDLK_PAGEUP:
            return "pageup";
        case SDLK_PAGEDOWN:
            return "pagedown";
        default:
            return "";
    }
}

}  // namespace engine::sdl
