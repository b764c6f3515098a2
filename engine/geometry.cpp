/*
 * Builds a transform from position, rotation and scale, and finds the upright box enclosing a
 * transformed box.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

Bounds Transform::applyToBox(const Bounds& box) const {
    // Taking the minimum and maximum of an empty box's corners would give it a real extent: none()
    // would become 0 to 1 on both sides.
    if (box.empty()) return box;
    const Point corners[] = {apply({box.xMin, box.yMin}), apply({box.xMax, box.yMin}),
                             apply({box.xMin, box.yMax}), apply({box.xMax, box.yMax})};
    Bounds out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners) {
        out.xMin = std::min(out.xMin, p.x);
        out.yMin = std::min(out.yMin, p.y);
        out.xMax = std::max(out.xMax, p.x);
        out.yMax = std::max(out.yMax, p.y);
    }
    return out;
}

Transform Transform::translateRotateScale(double x, double y, double degrees, double sx,
                                          double sy) {
    const double rad = degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(rad), sn = std::sin(rad);
    // Scale applies first, then rotation, then the shift: with 90 degrees and sx = 2, the point
    // (1, 0) lands at (x, y + 2).
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

}  // namespace engine
