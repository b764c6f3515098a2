#pragma once

// What each scene of the game shows on its first frame, found by going to every scene of
// a headless game: the table the window decodes ahead from (engine/firstframes.h).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/firstframes.h"

namespace firstframes {

// The pictures a frame of the tree draws over the content area, in drawing order, each
// once.
std::vector<std::string> picturesOnScreen(const engine::Group& root);

// Goes to every scene the game registers, in a game started afresh on the data folder
// (which it writes to), and notes the pictures of each scene's first frame. The restart
// relay, which shows nothing of its own, is left out.
engine::FirstFrames collect(const std::filesystem::path& dataDir);

}  // namespace firstframes
