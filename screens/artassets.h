#pragma once

// Factories of the shared controls: the screens' icons, buttons and backgrounds, and the
// home and hint keys every room shows.

#include <memory>

#include "engine/display.h"

namespace artassets {

// Room controls.
// The home key: its image ("homeKey") at (290, 410) with the room number above it.
std::unique_ptr<engine::Group> getHomeKey();
// The hint key at (235, 410): its alert shows the hint of the room in play.
std::unique_ptr<engine::Image> getHintKey();

}  // namespace artassets
