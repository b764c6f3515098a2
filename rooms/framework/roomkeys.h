#pragma once

// The room controls of artassets: the home and hint keys every room shows. They live with
// the rooms, beside the hint table the hint key reads, so that the screens and the room
// framework do not include each other.

#include <memory>

#include "engine/display.h"

namespace artassets {

// The home key: its image ("homeKey") at (290, 410) with the room number above it.
std::unique_ptr<engine::Group> getHomeKey();
// The hint key at (235, 410): its alert shows the hint of the room in play.
std::unique_ptr<engine::Image> getHintKey();

}  // namespace artassets
