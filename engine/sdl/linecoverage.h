#pragma once

// How much of each output pixel a line covers: the line as a band of its width across its
// direction, square-cut at its ends, its corners round, each pixel a unit square. The
// window and the screenshots draw lines from this, so a line has its width at every angle
// and smooth edges whatever the renderer can do with triangles. No SDL here.

#include <vector>

#include "engine/geometry.h"

namespace engine::sdl {

struct Coverage {
    int x = 0, y = 0;           // the top left pixel of the box
    int width = 0, height = 0;  // in pixels; empty when the line covers none
    std::vector<float> share;   // per pixel, row by row: 0 (none) to 1 (all)
};

// The path's points and the width are in output pixels; `closed` joins the last point to
// the first. Pixel (i, j) is the square from (i, j) to (i + 1, j + 1).
Coverage lineCoverage(const std::vector<Point>& path, double width, bool closed);

}  // namespace engine::sdl
