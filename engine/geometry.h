#pragma once

#include <algorithm>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

// An axis-aligned box in some coordinate space; edges belong to it.
struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    bool empty() const { return xMax < xMin || yMax < yMin; }
    bool contains(double x, double y) const {
        return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    }
    bool overlaps(const Bounds& o) const {
        return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
    }
    // The part of both; empty when they do not meet.
    Bounds intersected(const Bounds& o) const {
        return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                std::min(yMax, o.yMax)};
    }
    Bounds merged(const Bounds& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax),
                std::max(yMax, o.yMax)};
    }
    static Bounds none() { return {1, 1, 0, 0}; }
};

// The box of a w by h object whose anchor (0 to 1 across each side) sits at the origin.
inline Bounds anchoredBox(double w, double h, double anchorX, double anchorY) {
    return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
}

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Transform then(const Transform& outer) const {
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }
    Bounds applyToBox(const Bounds& box) const;
    static Transform translateRotateScale(double x, double y, double degrees, double sx, double sy);
};

constexpr double contentWidth = 320;
constexpr double contentHeight = 480;
inline Bounds contentArea() { return {0, 0, contentWidth, contentHeight}; }

}  // namespace engine
