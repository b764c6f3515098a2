#include "engine/sdl/linecoverage.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// The length of [a - 0.5, a + 0.5] that lies in [lo, hi]: a pixel's share along an axis.
double overlap(double a, double lo, double hi) {
    return std::max(0.0, std::min(a + 0.5, hi) - std::max(a - 0.5, lo));
}

struct Segment {
    Point from;
    double ux, uy, length;  // unit direction and length
};

}  // namespace

Coverage lineCoverage(const std::vector<Point>& path, double width, bool closed) {
    Coverage out;
    std::vector<Point> p;
    for (const Point& q : path) {
        if (p.empty() || std::hypot(q.x - p.back().x, q.y - p.back().y) > 1e-9) p.push_back(q);
    }
    if (p.size() < 2 || !(width > 0)) return out;
    if (closed) p.push_back(p.front());
    std::vector<Segment> segments;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
        const double length = std::hypot(dx, dy);
        if (length > 1e-9) segments.push_back({p[i], dx / length, dy / length, length});
    }
    if (segments.empty()) return out;
    // The corners where two segments meet get a round cap, so a bend leaves no notch.
    std::vector<Point> corners(p.begin() + (closed ? 0 : 1), p.end() - 1);

    const double half = width / 2, reach = half + 1;
    double x1 = p[0].x, x2 = p[0].x, y1 = p[0].y, y2 = p[0].y;
    for (const Point& q : p) {
        x1 = std::min(x1, q.x), x2 = std::max(x2, q.x);
        y1 = std::min(y1, q.y), y2 = std::max(y2, q.y);
    }
    out.x = static_cast<int>(std::floor(x1 - reach));
    out.y = static_cast<int>(std::floor(y1 - reach));
    out.width = static_cast<int>(std::ceil(x2 + reach)) - out.x;
    out.height = static_cast<int>(std::ceil(y2 + reach)) - out.y;
    out.share.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int j = 0; j < out.height; ++j) {
        const double cy = out.y + j + 0.5;
        for (int i = 0; i < out.width; ++i) {
            const double cx = out.x + i + 0.5;
            double share = 0;
            for (const Segment& s : segments) {
                const double along = (cx - s.from.x) * s.ux + (cy - s.from.y) * s.uy;
                const double across = (cy - s.from.y) * s.ux - (cx - s.from.x) * s.uy;
                if (std::abs(across) > reach || along < -1 || along > s.length + 1) continue;
                share = std::max(share, std::min(1.0, overlap(across, -half, half)) *
                                            std::min(1.0, overlap(along, 0, s.length)));
            }
            for (const Point& c : corners) {
                const double d = std::hypot(cx - c.x, cy - c.y);
                share = std::max(share, std::clamp(half - d + 0.5, 0.0, std::min(1.0, width)));
            }
            out.share[static_cast<size_t>(j) * out.width + i] = static_cast<float>(share);
        }
    }
    return out;
}

}  // namespace engine::sdl
