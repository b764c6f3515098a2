#pragma once

// One walk over the display tree, shared by every backend: what to draw, bottom to top,
// with the transform, opacity and clip each object is drawn with.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/display.h"

namespace engine {

struct DrawItem {
    const DisplayObject* object;
    Transform transform;  // object coordinates to content coordinates
    double alpha;         // the product of the opacities down the tree
    bool clipped = false;
    Bounds clip;           // in content coordinates, when clipped
    bool pressed = false;  // part of the control held down: drawn a little darker
};

// A control held down is drawn at this share of its brightness.
constexpr double pressedShade = 0.82;

// The pressed object, when given, and everything in it are marked pressed.
std::vector<DrawItem> buildDrawList(const Group& root, const DisplayObject* pressed = nullptr);

// Changes whenever anything that is drawn changes.
uint64_t drawSignature(const std::vector<DrawItem>& items);

// The drawn object overlaps the content area.
bool onScreen(const DrawItem& item);

// The item as a screen with bars draws it: one as wide as the content area or wider (a
// room's picture, larger than the stage) reaches into the bars at its sides, one as tall
// or taller into those above and below, as on a phone; anything else is kept to the
// content area, so that what waits off stage (the pad at x 520, a panel sliding in) never
// shows in the bars.
DrawItem keptToStage(const DrawItem& item);

// Adds the picture of every image in the tree, shown or hidden: the pictures the scenes
// still name, which a backend keeps ready and no others.
void collectPicturePaths(const DisplayObject& root, std::unordered_set<std::string>& out);

}  // namespace engine
