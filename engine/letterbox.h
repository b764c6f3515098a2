#pragma once

// Fitting the 320 by 480 content onto a window: the scale, the bars, and the way back from
// a window point to a content point. Shared by every backend.

#include <string>

#include "engine/geometry.h"

namespace engine {

// pixel = content * scale + offset
struct Viewport {
    double scale = 1;
    double offsetX = 0, offsetY = 0;

    Point toContent(double px, double py) const {
        return {(px - offsetX) / scale, (py - offsetY) / scale};
    }
    Point toPixels(Point p) const { return {p.x * scale + offsetX, p.y * scale + offsetY}; }
    Bounds boxToPixels(const Bounds& b) const {
        const Point a = toPixels(Point{b.xMin, b.yMin}), c = toPixels(Point{b.xMax, b.yMax});
        return {a.x, a.y, c.x, c.y};
    }
};

// The whole content area, as large as fits, centred; bars fill the rest. A window of no
// size gets scale 1 so that nothing divides by zero.
Viewport letterbox(double width, double height);

// The double-resolution variant of an image file: "dir/name.ext" -> "dir/name@2x.ext".
std::string doubleResolutionName(const std::string& path);

// The double-resolution variant is used once content is drawn at least this large.
inline constexpr double doubleResolutionScale = 2;

}  // namespace engine
