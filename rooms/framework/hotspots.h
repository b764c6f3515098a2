#pragma once

// The rectangles a room tests its taps against, drawn as outlines over the room: for the
// contact sheets and the window's hotspot view, so that whoever draws a room sees where
// each of its taps lands.

#include <memory>
#include <vector>

#include "engine/display.h"
#include "rooms/framework/stateroom.h"

namespace engine {
class Engine;
}

namespace room {

// The room's rows: the one place that knows where a room keeps them.
const Steps& hotspotRows(const StateRoom& room);

// The outlines of the rows of one state, each numbered by its place in the room's table:
// bright where the row's condition holds now, faint where it waits for one.
std::unique_ptr<engine::Group> hotspotOutlines(const StateRoom& room, int state);

// A rectangle's outline, as the hotspot outlines draw it.
std::unique_ptr<engine::Rect> outlineOf(const HitRect& r, engine::Color color, double width);

// Places to touch, ringed for a picture of a guide: each a bright outline over a dark one,
// so that it shows on light and dark pictures alike.
std::unique_ptr<engine::Group> placeMarks(const std::vector<HitRect>& places);

// The outlines of the room on screen, in the state it shows; null when the scene on
// screen is no room with rows.
std::unique_ptr<engine::Group> hotspotOutlinesNow(engine::Engine& engine);

}  // namespace room
