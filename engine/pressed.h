#pragma once

// Which control a finger holds down, to be drawn pressed.

#include "engine/display.h"

namespace engine {

// Larger objects with a handler (a room's picture, a close-up, a scroll area) are places
// to tap rather than controls, and are not drawn pressed.
constexpr double largestControlArea = contentWidth * contentHeight / 4;

// The topmost object at the point, of a control's size, with a touch handler; else the
// topmost such with a tap handler; null when there is none.
const DisplayObject* controlAt(const Group& root, double x, double y);

}  // namespace engine
