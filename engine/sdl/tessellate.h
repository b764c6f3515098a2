#pragma once

// Shapes as triangles, in an object's own coordinates: what the renderer hands to the
// GPU (or the software rasteriser) for fills and outlines. No SDL here.

#include <vector>

#include "engine/geometry.h"

namespace engine::sdl {

struct Mesh {
    std::vector<Point> points;
    std::vector<int> indices;  // three per triangle
};

// The outline of a box with rounded corners, clockwise from the top left; every corner
// gets the same number of points, so two such outlines can be joined into a ring.
std::vector<Point> roundedBox(const Bounds& box, double radius, int pointsPerCorner);
std::vector<Point> circle(double radius, int points);

// A convex outline filled from its centre.
Mesh fan(const std::vector<Point>& convex);
// The band between two closed outlines of the same number of points.
Mesh ring(const std::vector<Point>& outer, const std::vector<Point>& inner);
// Any simple polygon, convex or not, in either winding.
Mesh triangulate(const std::vector<Point>& polygon);

}  // namespace engine::sdl
