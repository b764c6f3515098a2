#pragma once

// The game in a window. No SDL header is needed to call it.

#include <functional>
#include <string>

#include "app/session.h"

namespace sdlwindow {

// Opens the window and plays until it is closed; returns the exit status.
int run(const SessionOptions& options);

// Writes the current frame of the running engine as a PNG; returns an error message,
// empty on success. Works without a display.
std::function<std::string(const std::string& file)> screenshotWriter();

}  // namespace sdlwindow
