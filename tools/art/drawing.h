#pragma once

// What the element kinds draw with: a box read from an element's numbers, the paths of
// the plain shapes, text, and the element's own options.

#include <cairo.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/art/description.h"
#include "tools/art/palette.h"

namespace art {

class Painter;

namespace drawing {

inline constexpr double pi = 3.14159265358979323846;

struct Box {
    double x1, x2, y1, y2;
    double w() const { return x2 - x1; }
    double h() const { return y2 - y1; }
    double cx() const { return (x1 + x2) / 2; }
    double cy() const { return (y1 + y2) / 2; }
    double m() const { return std::min(w(), h()); }
    // A point at fractions of the box.
    double x(double f) const { return x1 + w() * f; }
    double y(double f) const { return y1 + h() * f; }
    Box inset(double d) const { return {x1 + d, x2 - d, y1 + d, y2 - d}; }
    Box part(double fx1, double fx2, double fy1, double fy2) const {
        return {x(fx1), x(fx2), y(fy1), y(fy2)};
    }
};

Box box(const Element& e);
Color pal(std::string_view name);

void rectPath(cairo_t* cr, const Box& b, double radius = 0);
void ellipsePath(cairo_t* cr, const Box& b);
void circlePath(cairo_t* cr, double x, double y, double r);
void polyPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);
// Angles in degrees clockwise from twelve o'clock.
double rad(double degrees);
void wedgePath(cairo_t* cr, double cx, double cy, double r, double a1, double a2);
void starPath(cairo_t* cr, double cx, double cy, double r, int points, double inner,
              double turn = 0);
void segment(Painter& p, double x1, double y1, double x2, double y2, Color c, double width);

void setFont(cairo_t* cr, double size, bool bold);
// Draws one line of text with its ink centred vertically on y; align is the
// horizontal anchor: 0 left, 0.5 centre, 1 right.
void label(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold,
           Color color, double align = 0.5);
// The largest size, at most `size`, at which the text fits the width.
double fitSize(cairo_t* cr, const std::string& text, double width, double size, bool bold);

// An element's numeric option, or the fallback when it is not given.
double number(const Element& e, const std::string& key, double fallback);
std::vector<Color> colorList(const std::string& text);

}  // namespace drawing
}  // namespace art
