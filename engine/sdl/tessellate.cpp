#include "engine/sdl/tessellate.h"

#include <cmath>
#include <numbers>

namespace engine::sdl {
namespace {

// Twice the signed area of the triangle o, a, b. It is positive when the turn is clockwise on
// screen, as y grows downwards: (0,0), (1,0), (0,1) gives 1.
double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c in positive winding; points on an edge count as inside.
bool inTriangle(Point p, Point a, Point b, Point c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Consecutive repeats give no direction to stroke along.
std::vector<Point> withoutRepeats(const std::vector<Point>& path, bool closed) {
    std::vector<Point> out;
    for (const Point& p : path) {
        if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > 1e-9) {
            out.push_back(p);
        }
    }
    // A closed path may repeat its first point at the end: a square given as five points is kept
    // as four.
    if (closed && out.size() > 1 &&
        std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) <= 1e-9) {
        out.pop_back();
    }
    return out;
}

}  // namespace

std::vector<Point> roundedBox(const Bounds& box, double radius, int pointsPerCorner) {
    // Keeps neighbouring arcs from overlapping: a 10 by 4 box asked for radius 5 gets 2.
    const double r =
        std::max(0.0, std::min({radius, (box.xMax - box.xMin) / 2, (box.yMax - box.yMin) / 2}));
    const int n = std::max(1, pointsPerCorner);
    // Corner centres and the angle each corner's arc starts at (y grows downwards).
    const Point centres[4] = {{box.xMin + r, box.yMin + r},
                              {box.xMax - r, box.yMin + r},
                              {box.xMax - r, box.yMax - r},
                              {box.xMin + r, box.yMax - r}};
    const double pi = std::numbers::pi;
    const double starts[4] = {pi, 1.5 * pi, 0, 0.5 * pi};
    std::vector<Point> out;
    out.reserve(static_cast<size_t>(4 * n));
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < n; ++i) {
            // Both ends of the arc are included, so three points sit at 0, 0.5 and 1. A single
            // point takes the middle, which also avoids dividing by zero.
            const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
            const double angle = starts[k] + t * pi / 2;
            out.push_back({centres[k].x + r * std::cos(angle), centres[k].y + r * std::sin(angle)});
        }
    }
    return out;
}

std::vector<Point> circle(double radius, int points) {
    std::vector<Point> out;
    const int n = std::max(3, points);
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * i / n;
        out.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return out;
}

Mesh fan(const std::vector<Point>& convex) {
    Mesh m;
    if (convex.size() < 3) return m;
    // The average of the corners lies inside a convex outline, so each side makes a triangle with
    // it.
    Point c{0, 0};
    for (const Point& p : convex) {
        c.x += p.x;
        c.y += p.y;
    }
    c.x /= static_cast<double>(convex.size());
    c.y /= static_cast<double>(convex.size());
    m.points.push_back(c);
    m.points.insert(m.points.end(), convex.begin(), convex.end());
    const int n = static_cast<int>(convex.size());
    for (int i = 0; i < n; ++i) {
        // Index 0 is the centre. With four corners the last triangle is 0, 4, 1, closing the fan.
        m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    return m;
}

Mesh ring(const std::vector<Point>& outer, const std::vector<Point>& inner) {
    Mesh m;
    if (outer.size() != inner.size() || outer.size() < 2) return m;
    const int n = static_cast<int>(outer.size());
    m.points = outer;
    m.points.insert(m.points.end(), inner.begin(), inner.end());
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // Two triangles for each piece of the band, inner points starting at n. For n = 4 the last
        // piece joins 3, 0, 7 and 0, 4, 7.
        m.indices.insert(m.indices.end(), {i, j, n + i, j, n + j, n + i});
    }
    return m;
}

Mesh triangulate(const std::vector<Point>& polygon) {
    Mesh m;
    m.points = withoutRepeats(polygon, true);
    const int n = static_cast<int>(m.points.size());
    if (n < 3) return m;
    // Twice the signed area; only its sign is used, to choose the order of the corners below.
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const Point& a = m.points[static_cast<size_t>(i)];
        const Point& b = m.points[static_cast<size_t>((i + 1) % n)];
        area += a.x * b.y - b.x * a.y;
    }
    // Ear clipping on a list of the remaining corners, turned to positive winding.
    std::vector<int> left;
    for (int i = 0; i < n; ++i) left.push_back(area >= 0 ? i : n - 1 - i);
    auto at = [&](int k) { return m.points[static_cast<size_t>(left[static_cast<size_t>(k)])]; };
    while (left.size() > 3) {
        const int count = static_cast<int>(left.size());
        int ear = -1;
        for (int k = 0; k < count && ear < 0; ++k) {
            const Point a = at((k + count - 1) % count), b = at(k), c = at((k + 1) % count);
            // A straight or inward corner cannot be an ear.
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (int q = 0; q < count && empty; ++q) {
                // The ear's own corners lie on its edges, which inTriangle counts as inside, so
                // they would block every ear.
                if (q == k || q == (k + 1) % count || q == (k + count - 1) % count) continue;
                empty = !inTriangle(at(q), a, b, c);
            }
            if (empty) ear = k;
        }
        // A self-crossing outline has no ear left: fill the rest as a fan.
        if (ear < 0) break;
        m.indices.insert(m.indices.end(), {left[static_cast<size_t>((ear + count - 1) % count)],
                                           left[static_cast<size_t>(ear)],
                                           left[static_cast<size_t>((ear + 1) % count)]});
        left.erase(left.begin() + ear);
    }
    // Usually one last triangle: five corners give two ears and this one.
    for (size_t k = 1; k + 1 < left.size(); ++k) {
        m.indices.insert(m.indices.end(), {left[0], left[k], left[k + 1]});
    }
    return m;
}

}  // namespace engine::sdl
