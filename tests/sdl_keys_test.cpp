// The window's keys under the names the engine and the driver use.

#include <gtest/gtest.h>

#include "engine/desktopkeys.h"
#include "engine/sdl/keys.h"

// Passes SDL keycodes through keyName, then checks that engine::isKeyName accepts each name that
// is not empty, so the two sides cannot drift apart for these keys. Keypad and main keys share a
// name, as both enter keys do.
TEST(SdlKeys, EachKeyHasTheDriversName) {
    struct Case {
        SDL_Keycode key;
        // Empty marks a key that has no name here, such as F11.
        const char* name;
    } cases[] = {
        {SDLK_ESCAPE, "escape"},
        {SDLK_AC_BACK, "back"},
        {SDLK_RETURN, "enter"},
        {SDLK_KP_ENTER, "enter"},
        {SDLK_BACKSPACE, "backspace"},
        {SDLK_PAGEUP, "pageup"},
        {SDLK_PAGEDOWN, "pagedown"},
        {SDLK_0, "0"},
        {SDLK_5, "5"},
        {SDLK_9, "9"},
        {SDLK_KP_0, "0"},
        {SDLK_KP_1, "1"},
        {SDLK_KP_9, "9"},
        {SDLK_F11, ""},
        {SDLK_F12, ""},
        {SDLK_a, ""},
        {SDLK_SPACE, ""},
        {SDLK_KP_PERIOD, ""},
    };
    for (const Case& c : cases) {
        const std::string name = engine::sdl::keyName(c.key);
        EXPECT_EQ(name, c.name) << SDL_GetKeyName(c.key);
        // An empty name is no key, so it is not looked up.
        if (!name.empty()) EXPECT_TRUE(engine::isKeyName(name)) << name;
    }
}
