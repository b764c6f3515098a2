/*
 * Builds the paths, text and option readers that the element drawings share. The path functions
 * only add to the cairo context's current path, and the caller then fills or strokes it, whereas
 * segment and label paint at once. Wedges and stars take their angles through rad, so zero points
 * up. Both fitSize and label select the font themselves, so a fitted size holds only if both get
 * the same weight.
 */
#include "tools/art/drawing.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/art/shapes.h"

namespace art::drawing {

// The numbers run left, right, top, bottom, not corner by corner, and the element must already
// hold four of them.
Box box(const Element& e) { return {e.numbers[0], e.numbers[1], e.numbers[2], e.numbers[3]}; }
Color pal(std::string_view name) { return paletteColor(name); }

void rectPath(cairo_t* cr, const Box& b, double radius) {
    // A corner takes at most half the shorter side: a radius of 40 on a 100 by 20 box becomes 10.
    double r = std::min({radius, b.w() / 2, b.h() / 2});
    if (r <= 0) {
        cairo_rectangle(cr, b.x1, b.y1, b.w(), b.h());
        return;
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x2 - r, b.y1 + r, r, -pi / 2, 0);
    cairo_arc(cr, b.x2 - r, b.y2 - r, r, 0, pi / 2);
    cairo_arc(cr, b.x1 + r, b.y2 - r, r, pi / 2, pi);
    cairo_arc(cr, b.x1 + r, b.y1 + r, r, pi, 1.5 * pi);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, const Box& b) {
    // The scale is undone before the caller strokes, so the pen keeps an even width; the path
    // itself survives the restore.
    cairo_save(cr);
    cairo_translate(cr, b.cx(), b.cy());
    cairo_scale(cr, b.w() / 2, b.h() / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
}

void circlePath(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
}

void polyPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (auto [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

double rad(double degrees) { return (degrees - 90) * pi / 180; }

void wedgePath(cairo_t* cr, double cx, double cy, double r, double a1, double a2) {
    cairo_move_to(cr, cx, cy);
    // cairo_arc raises a smaller end angle by full turns until it passes the start, so 270 to 90
    // runs through twelve o'clock.
    cairo_arc(cr, cx, cy, r, rad(a1), rad(a2));
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r, int points, double inner, double turn) {
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate: five points give ten corners, 36 degrees apart, the first a
        // tip at turn.
        double radius = i % 2 == 0 ? r : r * inner;
        double a = rad(turn + i * 180.0 / points);
        if (i == 0)
            cairo_move_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
        else
            cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

void segment(Painter& p, double x1, double y1, double x2, double y2, Color c, double width) {
    cairo_move_to(p.cr(), x1, y1);
    cairo_line_to(p.cr(), x2, y2);
    p.stroke(c, width);
}

void setFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void label(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold,
           Color color, double align) {
    setFont(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    // Centre on the capital height so that lines of different letters sit alike.
    double capCentre = (fext.ascent - fext.descent) / 2 * 0.82;
    cairo_move_to(cr, x - ext.x_advance * align, y + capCentre);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point after the last letter, which the next arc would
    // otherwise be joined to.
    cairo_new_path(cr);
}

double fitSize(cairo_t* cr, const std::string& text, double width, double size, bool bold) {
    setFont(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Width is taken to grow in step with size: text 200 wide at size 20 comes down to 10 for a
    // width of 100.
    if (ext.x_advance > width && ext.x_advance > 0) size *= width / ext.x_advance;
    return size;
}

double number(const Element& e, const std::string& key, double fallback) {
    auto value = e.option(key);
    return value.empty() ? fallback : std::stod(value);
}

// Empty text gives an empty list, and a comma at the very end adds no colour.
std::vector<Color> colorList(const std::string& text) {
    std::vector<Color> colors;
    std::stringstream list(text);
    std::string one;
    while (std::getline(list, one, ',')) colors.push_back(*parseColor(one));
    return colors;
}

}  // namespace art::drawing
