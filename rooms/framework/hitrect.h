#pragma once

// A hit rectangle (x1, x2, y1, y2) in content units. A point is inside only strictly
// within it: a point on an edge is outside.

namespace room {

struct HitRect {
    double x1, x2, y1, y2;
    constexpr bool contains(double x, double y) const {
        return x1 < x && x < x2 && y1 < y && y < y2;
    }
};

}  // namespace room
