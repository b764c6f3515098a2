#pragma once

// The room controls of artassets: the home and hint keys every room shows. They live with
// the rooms, so that the screens and the room framework do not include each other.

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"

namespace room {

// Where the hint key reads a room's hint: each room's plan, through the table of rooms.
using HintSource = std::function<std::string(int room)>;
void useHints(HintSource source);
// Room `room`'s hint; none for a number that is no room.
std::string hintOf(int room);

}  // namespace room

namespace artassets {

// The home key: its image ("homeKey") at (290, 410) with the room number above it.
std::unique_ptr<engine::Group> getHomeKey();
// The hint key at (235, 410): its alert shows the hint of the room in play, read when the
// key is tapped.
std::unique_ptr<engine::Image> getHintKey();

}  // namespace artassets
