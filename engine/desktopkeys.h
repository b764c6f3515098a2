#pragma once

// The keys a desktop player reaches for, beyond the phone's back key.

#include <string>

#include "engine/native.h"

namespace engine {

// The key names the window and the driver deliver: "back", "escape", "enter",
// "backspace", "pageup", "pagedown" and the digits "0" to "9".
bool isKeyName(const std::string& keyName);

// The button of an open alert that a key presses (1-based), or 0 when it presses none.
// Escape takes the button that leaves things as they are: the only one, else one such as
// "Later" or "No, Thanks"; an alert with none of those stays up. Enter takes the only or
// the first button.
int alertButtonForKey(const Alert& alert, const std::string& keyName);

}  // namespace engine
