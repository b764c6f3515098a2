#include "tools/art/shapes.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace art {
namespace {

constexpr double pi = 3.14159265358979323846;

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

Box box(const Element& e) { return {e.numbers[0], e.numbers[1], e.numbers[2], e.numbers[3]}; }
Color pal(std::string_view name) { return paletteColor(name); }

void rectPath(cairo_t* cr, const Box& b, double radius = 0) {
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

// Angles in degrees clockwise from twelve o'clock.
double rad(double degrees) { return (degrees - 90) * pi / 180; }

void wedgePath(cairo_t* cr, double cx, double cy, double r, double a1, double a2) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, rad(a1), rad(a2));
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r, int points, double inner,
              double turn = 0) {
    for (int i = 0; i < points * 2; ++i) {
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

// Draws one line of text with its ink centred vertically on y; align is the
// horizontal anchor: 0 left, 0.5 centre, 1 right.
void label(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold,
           Color color, double align = 0.5) {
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
    cairo_new_path(cr);
}

// The largest size, at most `size`, at which the text fits the width.
double fitSize(cairo_t* cr, const std::string& text, double width, double size, bool bold) {
    setFont(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.x_advance > width && ext.x_advance > 0) size *= width / ext.x_advance;
    return size;
}

double number(const Element& e, const std::string& key, double fallback) {
    auto value = e.option(key);
    return value.empty() ? fallback : std::stod(value);
}

std::vector<Color> colorList(const std::string& text) {
    std::vector<Color> colors;
    std::stringstream list(text);
    std::string one;
    while (std::getline(list, one, ',')) colors.push_back(*parseColor(one));
    return colors;
}

// ---- primitives ----

void drawRect(Painter& p, const Element& e) {
    rectPath(p.cr(), box(e), number(e, "radius", 0));
    Color f = p.fill(e, pal("lightgrey"));
    p.fillStroke(f, p.line(e, f), p.width(e));
}

void drawEllipse(Painter& p, const Element& e) {
    ellipsePath(p.cr(), box(e));
    Color f = p.fill(e, pal("lightgrey"));
    p.fillStroke(f, p.line(e, f), p.width(e));
}

void drawCircle(Painter& p, const Element& e) {
    circlePath(p.cr(), e.numbers[0], e.numbers[1], e.numbers[2]);
    Color f = p.fill(e, pal("lightgrey"));
    p.fillStroke(f, p.line(e, f), p.width(e));
}

void drawLine(Painter& p, const Element& e) {
    for (size_t i = 0; i + 1 < e.numbers.size(); i += 2) {
        if (i == 0)
            cairo_move_to(p.cr(), e.numbers[i], e.numbers[i + 1]);
        else
            cairo_line_to(p.cr(), e.numbers[i], e.numbers[i + 1]);
    }
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    auto c = e.option("color");
    p.stroke(c.empty() ? pal("ink") : *parseColor(c), p.width(e, 2));
}

void drawPoly(Painter& p, const Element& e) {
    for (size_t i = 0; i + 1 < e.numbers.size(); i += 2) {
        if (i == 0)
            cairo_move_to(p.cr(), e.numbers[i], e.numbers[i + 1]);
        else
            cairo_line_to(p.cr(), e.numbers[i], e.numbers[i + 1]);
    }
    cairo_close_path(p.cr());
    Color f = p.fill(e, pal("lightgrey"));
    p.fillStroke(f, p.line(e, f), p.width(e));
}

void drawWedge(Painter& p, const Element& e) {
    const auto& n = e.numbers;
    wedgePath(p.cr(), n[0], n[1], n[2], n[3], n[4]);
    Color f = p.fill(e, pal("lightgrey"));
    p.fillStroke(f, p.line(e, f), p.width(e));
}

void drawArc(Painter& p, const Element& e) {
    const auto& n = e.numbers;
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), n[0], n[1], n[2], rad(n[3]), rad(n[4]));
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    auto c = e.option("color");
    p.stroke(c.empty() ? pal("ink") : *parseColor(c), p.width(e, 2));
}

void drawStar(Painter& p, const Element& e) {
    const auto& n = e.numbers;
    starPath(p.cr(), n[0], n[1], n[2], static_cast<int>(number(e, "points", 5)),
             number(e, "inner", 0.4));
    Color f = p.fill(e, pal("yellow"));
    p.fillStroke(f, p.line(e, f), p.width(e));
}

void drawText(Painter& p, const Element& e) {
    auto align = e.option("align", "center");
    double a = align == "left" ? 0 : align == "right" ? 1 : 0.5;
    auto c = e.option("color");
    label(p.cr(), e.strings[0], e.numbers[0], e.numbers[1], number(e, "size", 12), e.has("bold"),
          c.empty() ? pal("ink") : *parseColor(c), a);
}

void drawUse(Painter& p, const Element& e) {
    std::string name;
    for (const auto& w : e.words)
        if (w != "flip") name = w;
    const Macro& m = p.description().macros.at(name);
    Box b = box(e);
    cairo_save(p.cr());
    rectPath(p.cr(), b);
    cairo_clip(p.cr());
    cairo_translate(p.cr(), b.x1, b.y1);
    cairo_scale(p.cr(), b.w() / m.width, b.h() / m.height);
    p.drawAll(m.elements);
    cairo_restore(p.cr());
}

void drawHotspot(Painter& p, const Element& e) {
    if (!p.sheet()) return;
    Box b = box(e);
    cairo_t* cr = p.cr();
    rectPath(cr, b);
    cairo_save(cr);
    double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    p.fillStroke(Color{1, 0, 0.4, 0.12}, Color{1, 0, 0.4, 0.9}, 1.5);
    cairo_restore(cr);
    if (!e.strings.empty())
        label(cr, e.strings[0], b.x1 + 3, b.y1 + 6, 8, true, Color{0.85, 0, 0.35, 1}, 0);
}

// ---- the room itself ----

void drawWalls(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    double floorY = number(e, "floor", 290);
    Color wall = e.option("wall").empty() ? pal("wall") : *parseColor(e.option("wall"));
    Color floor =
        e.option("floorcolor").empty() ? pal("floor") : *parseColor(e.option("floorcolor"));
    Box whole{-200, 600, -200, 700};
    rectPath(cr, whole);
    p.fillOnly(wall);
    // A ceiling band and the two corners of the room give it depth.
    rectPath(cr, {-200, 600, -200, 4});
    p.fillStroke(pal("ceiling"), pal("ceiling").darker(0.8), 1.5);
    segment(p, -6, 4, -6, floorY, wall.darker(0.85), 1.5);
    segment(p, 326, 4, 326, floorY, wall.darker(0.85), 1.5);
    rectPath(cr, {-200, 600, floorY, 700});
    p.fillOnly(floor);
    for (double y : {floorY + 28, floorY + 62}) segment(p, -200, y, 600, y, floor.darker(0.88), 1);
    rectPath(cr, {-200, 600, floorY - 7, floorY});
    p.fillStroke(pal("skirting"), pal("skirting").darker(0.75), 1);
}

void drawDoor(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color leaf = p.fill(e, pal("door"));
    Box frame{b.x1 - 6, b.x2 + 6, b.y1 - 6, b.y2};
    rectPath(cr, frame);
    p.fillStroke(pal("wooddark"), pal("wooddark").darker(), 1.5);
    if (!e.has("open")) {
        rectPath(cr, b);
        p.fillStroke(leaf, leaf.darker(), 1.5);
        for (auto part : {b.part(0.15, 0.85, 0.08, 0.45), b.part(0.15, 0.85, 0.55, 0.92)}) {
            rectPath(cr, part, 2);
            p.fillStroke(leaf.lighter(0.08), leaf.darker(0.8), 1.2);
        }
        circlePath(cr, b.x(0.84), b.y(0.52), std::max(2.5, b.w() * 0.05));
        p.fillStroke(pal("brass"), pal("brass").darker(), 1.2);
        return;
    }
    // Open: bright light beyond, the leaf swung inwards on its left hinge, and the
    // light falling on the floor in front.
    rectPath(cr, b);
    p.fillStroke(pal("light"), pal("wooddark").darker(), 1.5);
    cairo_pattern_t* glow = cairo_pattern_create_radial(b.cx(), b.cy(), 0, b.cx(), b.cy(),
                                                        std::max(b.w(), b.h()) * 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.93, 0.7, 1);
    rectPath(cr, b.inset(1));
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    polyPath(cr, {{b.x1, b.y1}, {b.x(0.3), b.y(0.07)}, {b.x(0.3), b.y(0.95)}, {b.x1, b.y2}});
    p.fillStroke(leaf.darker(0.8), leaf.darker(0.55), 1.5);
    circlePath(cr, b.x(0.26), b.y(0.52), std::max(2.0, b.w() * 0.04));
    p.fillStroke(pal("brass"), pal("brass").darker(), 1);
    polyPath(cr, {{b.x1, b.y2},
                  {b.x2, b.y2},
                  {b.x2 + b.w() * 0.35, b.y2 + b.h() * 0.22},
                  {b.x1 - b.w() * 0.35, b.y2 + b.h() * 0.22}});
    p.fillOnly(pal("light").withAlpha(0.55));
}

void drawWindow(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    rectPath(cr, b);
    p.fillStroke(pal("white"), pal("steel"), 1.5);
    Box glass = b.inset(4);
    rectPath(cr, glass);
    p.fillStroke(e.has("night") ? pal("screen") : pal("water").lighter(0.3), pal("steel"), 1);
    segment(p, glass.cx(), glass.y1, glass.cx(), glass.y2, pal("white"), 3);
    segment(p, glass.x1, glass.cy(), glass.x2, glass.cy(), pal("white"), 3);
    rectPath(cr, {b.x1 - 4, b.x2 + 4, b.y2, b.y2 + 4});
    p.fillStroke(pal("white"), pal("steel"), 1);
}

void drawKeypad(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e).inset(3);
    rectPath(cr, b, 4);
    p.fillStroke(p.fill(e, pal("steel")), pal("steel").darker(), 1.5);
    Box display = b.part(0.12, 0.88, 0.08, 0.24);
    rectPath(cr, display, 2);
    p.fillStroke(Color{0.55, 0.75, 0.55, 1}, pal("ink"), 1);
    double kw = b.w() * 0.76 / 3, kh = b.h() * 0.66 / 4;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            Box k{b.x(0.12) + col * kw + kw * 0.12, b.x(0.12) + (col + 1) * kw - kw * 0.12,
                  b.y(0.3) + row * kh + kh * 0.14, b.y(0.3) + (row + 1) * kh - kh * 0.14};
            rectPath(cr, k, 1.5);
            p.fillStroke(
                row == 3 && col != 1 ? (col == 0 ? pal("red") : pal("green")) : pal("lightgrey"),
                pal("ink"), 0.8);
        }
}

void drawTerminal(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e).inset(2);
    rectPath(cr, b, 5);
    p.fillStroke(p.fill(e, pal("steel")), pal("steel").darker(), 1.5);
    Box s = b.inset(std::max(3.0, b.m() * 0.1));
    rectPath(cr, s, 3);
    p.fillStroke(pal("screen"), pal("black"), 1);
    int slots = static_cast<int>(number(e, "slots", 0));
    int cells = static_cast<int>(number(e, "cells", 0));
    int count = slots + cells;
    if (count == 0) {
        label(cr, "_", s.x(0.3), s.cy(), s.h() * 0.5, true, Color{0.6, 0.9, 0.7, 1});
        return;
    }
    double step = s.w() / count;
    double size = std::min(step * 0.8, s.h() * 0.6);
    for (int i = 0; i < count; ++i) {
        double cx = s.x1 + step * (i + 0.5);
        if (i < slots) {
            label(cr, "*", cx, s.cy(), size, true, pal("white"));
        } else {
            rectPath(cr, {cx - size / 2, cx + size / 2, s.cy() - size / 2, s.cy() + size / 2},
                     size * 0.2);
            p.fillStroke(Color{0.3, 0.3, 0.3, 1}, pal("lightgrey"), 1);
        }
    }
}

void drawBulb(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    double x = e.numbers[0], y = e.numbers[1];
    double r = e.numbers.size() > 2 ? e.numbers[2] : 8;
    double top = number(e, "cord", -60);
    bool lit = e.has("lit");
    segment(p, x, top, x, y - r * 1.3, pal("darkgrey"), 1.2);
    if (lit) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r * 0.5, x, y, r * 3.2);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.55, 0.8);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.55, 0);
        circlePath(cr, x, y, r * 3.2);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        for (int i = 0; i < 8; ++i) {
            double a = rad(22.5 + i * 45);
            segment(p, x + std::cos(a) * r * 1.6, y + std::sin(a) * r * 1.6,
                    x + std::cos(a) * r * 2.4, y + std::sin(a) * r * 2.4, pal("orange"), 1.3);
        }
    }
    rectPath(cr, {x - r * 0.45, x + r * 0.45, y - r * 1.45, y - r * 0.75}, 1);
    p.fillStroke(pal("steel"), pal("steel").darker(), 1);
    circlePath(cr, x, y, r);
    p.fillStroke(lit ? pal("lit") : pal("glass").darker(0.9),
                 lit ? pal("orange").darker(0.9) : pal("grey"), 1.3);
    // The filament: a bright zigzag when lit, a dead grey one when not.
    cairo_move_to(cr, x - r * 0.4, y + r * 0.1);
    cairo_line_to(cr, x - r * 0.15, y - r * 0.3);
    cairo_line_to(cr, x + r * 0.15, y + r * 0.1);
    cairo_line_to(cr, x + r * 0.4, y - r * 0.3);
    p.stroke(lit ? pal("white") : pal("grey"), 1);
}

void drawFrame(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    rectPath(cr, b);
    Color wood = p.fill(e, pal("wooddark"));
    p.fillStroke(wood, wood.darker(), 1.5);
    Box in = b.inset(std::max(2.5, b.m() * 0.09));
    rectPath(cr, in);
    p.fillStroke(pal("paper"), wood.darker(), 1);
    Box a = in.inset(std::max(1.5, in.m() * 0.08));
    auto art = e.option("art", "landscape");
    cairo_save(cr);
    rectPath(cr, a);
    cairo_clip(cr);
    if (art == "landscape" || art == "mountain") {
        rectPath(cr, a);
        p.fillOnly(pal("water").lighter(0.3));
        if (art == "mountain") {
            polyPath(cr, {{a.x1, a.y2},
                          {a.x(0.4), a.y(0.25)},
                          {a.x(0.7), a.y(0.6)},
                          {a.x(0.85), a.y(0.45)},
                          {a.x2, a.y2}});
            p.fillOnly(pal("grey"));
            polyPath(cr, {{a.x(0.32), a.y(0.4)}, {a.x(0.4), a.y(0.25)}, {a.x(0.48), a.y(0.4)}});
            p.fillOnly(pal("white"));
        } else {
            circlePath(cr, a.x(0.75), a.y(0.3), a.m() * 0.14);
            p.fillOnly(pal("yellow"));
            ellipsePath(cr, a.part(-0.3, 0.8, 0.6, 1.4));
            p.fillOnly(pal("leaf"));
            ellipsePath(cr, a.part(0.4, 1.4, 0.7, 1.5));
            p.fillOnly(pal("leaf").darker(0.85));
        }
    } else if (art == "sea") {
        rectPath(cr, a);
        p.fillOnly(pal("water").lighter(0.4));
        rectPath(cr, a.part(0, 1, 0.55, 1));
        p.fillOnly(pal("blue"));
        polyPath(cr, {{a.x(0.3), a.y(0.55)}, {a.x(0.5), a.y(0.2)}, {a.x(0.5), a.y(0.55)}});
        p.fillOnly(pal("white"));
        rectPath(cr, a.part(0.25, 0.65, 0.55, 0.65));
        p.fillOnly(pal("brown"));
    } else if (art == "flower") {
        rectPath(cr, a);
        p.fillOnly(pal("paper"));
        segment(p, a.cx(), a.y(0.4), a.cx(), a.y(0.8), pal("leaf"), std::max(1.0, a.w() * 0.05));
        for (int i = 0; i < 5; ++i) {
            double an = rad(i * 72);
            circlePath(cr, a.cx() + std::cos(an) * a.m() * 0.14,
                       a.y(0.35) + std::sin(an) * a.m() * 0.14, a.m() * 0.11);
            p.fillOnly(pal("pink"));
        }
        circlePath(cr, a.cx(), a.y(0.35), a.m() * 0.08);
        p.fillOnly(pal("yellow"));
        rectPath(cr, a.part(0.35, 0.65, 0.75, 1));
        p.fillOnly(pal("blue"));
    } else if (art == "portrait") {
        rectPath(cr, a);
        p.fillOnly(pal("wall2"));
        ellipsePath(cr, a.part(0.1, 0.9, 0.7, 1.4));
        p.fillOnly(pal("blue").darker(0.8));
        ellipsePath(cr, a.part(0.3, 0.7, 0.18, 0.66));
        p.fillOnly(pal("skin"));
    } else if (art == "abstract") {
        rectPath(cr, a);
        p.fillOnly(pal("paper"));
        rectPath(cr, a.part(0.1, 0.55, 0.1, 0.5));
        p.fillOnly(pal("red"));
        circlePath(cr, a.x(0.65), a.y(0.62), a.m() * 0.25);
        p.fillOnly(pal("blue"));
        rectPath(cr, a.part(0.6, 0.9, 0.1, 0.3));
        p.fillOnly(pal("yellow"));
    } else if (art == "boat") {
        rectPath(cr, a);
        p.fillOnly(pal("water").lighter(0.5));
        rectPath(cr, a.part(0, 1, 0.7, 1));
        p.fillOnly(pal("water"));
        polyPath(cr, {{a.x(0.2), a.y(0.65)},
                      {a.x(0.8), a.y(0.65)},
                      {a.x(0.7), a.y(0.78)},
                      {a.x(0.3), a.y(0.78)}});
        p.fillOnly(pal("red"));
        polyPath(cr, {{a.x(0.5), a.y(0.15)}, {a.x(0.5), a.y(0.6)}, {a.x(0.78), a.y(0.6)}});
        p.fillOnly(pal("white"));
    } else if (art == "tree") {
        rectPath(cr, a);
        p.fillOnly(pal("paper"));
        rectPath(cr, a.part(0.44, 0.56, 0.55, 0.95));
        p.fillOnly(pal("brown"));
        circlePath(cr, a.cx(), a.y(0.4), a.m() * 0.3);
        p.fillOnly(pal("leaf"));
    } else if (art == "moon") {
        rectPath(cr, a);
        p.fillOnly(pal("screen"));
        circlePath(cr, a.x(0.55), a.y(0.45), a.m() * 0.25);
        p.fillOnly(pal("lit"));
        circlePath(cr, a.x(0.66), a.y(0.38), a.m() * 0.22);
        p.fillOnly(pal("screen"));
    } else if (art != "none") {
        rectPath(cr, a);
        p.fillOnly(pal("paper"));
    }
    cairo_restore(cr);
}

void drawCupboard(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color wood = p.fill(e, pal("wood"));
    int doors = static_cast<int>(number(e, "doors", 2));
    rectPath(cr, b, 2);
    p.fillStroke(wood, wood.darker(), 1.5);
    Box in = b.inset(std::max(3.0, b.m() * 0.06));
    if (!e.has("open")) {
        if (doors == 2) {
            rectPath(cr, {in.x1, in.cx() - 0.75, in.y1, in.y2});
            p.fillStroke(wood.lighter(0.08), wood.darker(0.7), 1.2);
            rectPath(cr, {in.cx() + 0.75, in.x2, in.y1, in.y2});
            p.fillStroke(wood.lighter(0.08), wood.darker(0.7), 1.2);
            for (double x : {in.cx() - in.w() * 0.08, in.cx() + in.w() * 0.08}) {
                rectPath(cr, {x - 1.5, x + 1.5, in.y(0.42), in.y(0.58)}, 1);
                p.fillStroke(pal("brass"), pal("brass").darker(), 1);
            }
        } else {
            rectPath(cr, in);
            p.fillStroke(wood.lighter(0.08), wood.darker(0.7), 1.2);
            rectPath(cr, {in.x(0.82) - 1.5, in.x(0.82) + 1.5, in.y(0.42), in.y(0.58)}, 1);
            p.fillStroke(pal("brass"), pal("brass").darker(), 1);
        }
        return;
    }
    // Open: the dark inside with its shelves, the doors swung out to the sides.
    rectPath(cr, in);
    p.fillStroke(wood.darker(0.55), wood.darker(0.45), 1.2);
    int shelves = static_cast<int>(number(e, "shelves", 2));
    for (int i = 1; i <= shelves; ++i) {
        double y = in.y(static_cast<double>(i) / (shelves + 1));
        rectPath(cr, {in.x1, in.x2, y - 1.5, y + 1.5});
        p.fillStroke(wood, wood.darker(), 0.8);
    }
    double dw = doors == 2 ? b.w() * 0.22 : b.w() * 0.35;
    polyPath(cr, {{b.x1, b.y1},
                  {b.x1 - dw, b.y1 + b.h() * 0.06},
                  {b.x1 - dw, b.y2 - b.h() * 0.06},
                  {b.x1, b.y2}});
    p.fillStroke(wood.lighter(0.08), wood.darker(), 1.2);
    if (doors == 2) {
        polyPath(cr, {{b.x2, b.y1},
                      {b.x2 + dw, b.y1 + b.h() * 0.06},
                      {b.x2 + dw, b.y2 - b.h() * 0.06},
                      {b.x2, b.y2}});
        p.fillStroke(wood.lighter(0.08), wood.darker(), 1.2);
    }
}

void drawTable(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color wood = p.fill(e, pal("wood"));
    double t = std::clamp(b.h() * 0.12, 3.0, 7.0);
    double leg = std::clamp(b.w() * 0.06, 3.0, 6.0);
    for (double x : {b.x1 + leg * 0.8, b.x2 - leg * 1.8}) {
        rectPath(cr, {x, x + leg, b.y1 + t, b.y2});
        p.fillStroke(wood.darker(0.85), wood.darker(), 1.2);
    }
    rectPath(cr, {b.x1, b.x2, b.y1, b.y1 + t}, 1);
    p.fillStroke(wood, wood.darker(), 1.5);
}

void drawShelf(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color wood = p.fill(e, pal("wood"));
    for (double x : {b.x(0.15), b.x(0.85)}) {
        polyPath(cr, {{x - 1.5, b.y2}, {x + 1.5, b.y2}, {x + 1.5, b.y2 + b.h() * 1.6}});
        p.fillStroke(pal("steel"), pal("steel").darker(), 1);
    }
    rectPath(cr, b, 1);
    p.fillStroke(wood, wood.darker(), 1.5);
}

void drawPlant(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color leaf = p.fill(e, pal("leaf"));
    const double leaves[][4] = {{0.5, 0.3, 0.18, 0.32},
                                {0.3, 0.42, 0.2, 0.13},
                                {0.7, 0.42, 0.2, 0.13},
                                {0.38, 0.2, 0.12, 0.2},
                                {0.62, 0.22, 0.12, 0.2}};
    for (const auto& l : leaves) {
        ellipsePath(cr, {b.x(l[0] - l[2]), b.x(l[0] + l[2]), b.y(l[1] - l[3]), b.y(l[1] + l[3])});
        p.fillStroke(leaf, leaf.darker(), 1);
    }
    polyPath(
        cr, {{b.x(0.22), b.y(0.62)}, {b.x(0.78), b.y(0.62)}, {b.x(0.68), b.y2}, {b.x(0.32), b.y2}});
    p.fillStroke(pal("brown").lighter(0.2), pal("brown").darker(), 1.5);
}

void drawRug(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, Color{0.66, 0.56, 0.53, 1});
    ellipsePath(cr, b);
    p.fillStroke(c, c.darker(), 1.5);
    ellipsePath(cr, b.part(0.12, 0.88, 0.18, 0.82));
    p.stroke(c.lighter(0.3), 1.5);
}

// ---- devices and furniture that puzzles use ----

void drawLever(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    double m = b.m();
    double px = b.x(0.28), py = b.y(0.78), tx = b.x(0.74), ty = b.y(0.22);
    if (e.has("down")) ty = b.y(0.95), tx = b.x(0.9), py = b.y(0.55), px = b.x(0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    segment(p, px, py, tx, ty, pal("ink"), m * 0.16 + 1.5);
    segment(p, px, py, tx, ty, pal("metal"), m * 0.16);
    circlePath(cr, tx, ty, m * 0.15);
    p.fillStroke(p.fill(e, pal("red")), pal("red").darker(), 1.2);
    circlePath(cr, px, py, m * 0.12);
    p.fillStroke(pal("steel"), pal("steel").darker(), 1.2);
}

void drawLeverBase(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e).inset(4);
    rectPath(cr, b, 4);
    p.fillStroke(p.fill(e, pal("metal")), pal("steel").darker(), 1.5);
    for (double x : {b.x1 + 4, b.x2 - 4})
        for (double y : {b.y1 + 4, b.y2 - 4}) {
            circlePath(cr, x, y, 1.5);
            p.fillStroke(pal("steel"), pal("steel").darker(), 0.6);
        }
    Box slot{b.cx() - b.w() * 0.08, b.cx() + b.w() * 0.08, b.y(0.12), b.y(0.88)};
    rectPath(cr, slot, 2);
    p.fillStroke(pal("black"), pal("black"), 1);
    double hx = b.cx(), hy = b.cy();
    double m = b.m();
    if (e.has("up") || e.has("down")) {
        double ty = e.has("up") ? b.y(0.02) : b.y(0.98);
        double tx = b.cx() + (e.has("up") ? 1 : -1) * b.w() * 0.05;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        segment(p, hx, hy, tx, ty, pal("ink"), m * 0.12 + 1.5);
        segment(p, hx, hy, tx, ty, pal("metal"), m * 0.12);
        circlePath(cr, tx, ty, m * 0.13);
        p.fillStroke(pal("red"), pal("red").darker(), 1.2);
    } else {
        // The broken stub: the lever is missing from its socket.
        double sw = b.w() * 0.07, top = b.y(0.28);
        polyPath(cr, {{hx - sw, hy},
                      {hx + sw, hy},
                      {hx + sw, top + b.h() * 0.04},
                      {hx + sw * 0.3, top},
                      {hx - sw * 0.2, top + b.h() * 0.06},
                      {hx - sw, top + b.h() * 0.02}});
        p.fillStroke(pal("metal"), pal("ink"), 1.2);
    }
    circlePath(cr, hx, hy, m * 0.11);
    p.fillStroke(pal("steel"), pal("steel").darker(), 1.2);
}

void drawFridge(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("white").darker(0.93));
    rectPath(cr, b, 5);
    p.fillStroke(c, pal("steel"), 1.5);
    double split = b.y(0.34);
    segment(p, b.x1, split, b.x2, split, pal("steel"), 1.5);
    for (auto [y1, y2] : {std::pair{b.y(0.12), b.y(0.28)}, std::pair{b.y(0.4), b.y(0.6)}}) {
        rectPath(cr, {b.x(0.82), b.x(0.88), y1, y2}, 1.5);
        p.fillStroke(pal("metal"), pal("steel").darker(), 1);
    }
    for (double x : {b.x(0.12), b.x(0.8)}) {
        rectPath(cr, {x, x + b.w() * 0.08, b.y2, b.y2 + 3});
        p.fillStroke(pal("darkgrey"), pal("ink"), 0.8);
    }
}

void drawStove(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    bool on = e.has("on");
    Color c = p.fill(e, pal("white").darker(0.9));
    rectPath(cr, b, 2);
    p.fillStroke(c, pal("steel"), 1.5);
    Box top = b.part(0, 1, 0, 0.1);
    rectPath(cr, top);
    p.fillStroke(pal("darkgrey"), pal("ink"), 1);
    for (double f : {0.3, 0.7}) {
        Box hob{b.x(f) - b.w() * 0.16, b.x(f) + b.w() * 0.16, top.y1 - b.h() * 0.03,
                top.y2 - b.h() * 0.03};
        ellipsePath(cr, hob);
        p.fillStroke(on ? pal("red") : pal("black"), pal("ink"), 1);
        if (on) {
            for (double dx : {-0.12, 0.0, 0.12}) {
                double x = b.x(f + dx), y = hob.y1;
                polyPath(
                    cr,
                    {{x - b.w() * 0.04, y + 1}, {x, y - b.h() * 0.13}, {x + b.w() * 0.04, y + 1}});
                p.fillStroke(pal("orange"), pal("red"), 0.8);
                polyPath(
                    cr,
                    {{x - b.w() * 0.02, y + 1}, {x, y - b.h() * 0.06}, {x + b.w() * 0.02, y + 1}});
                p.fillOnly(pal("yellow"));
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        double x = b.x(0.2 + i * 0.2);
        circlePath(cr, x, b.y(0.18), b.m() * 0.05);
        p.fillStroke(pal("steel"), pal("ink"), 0.8);
        double a = rad(on && i < 2 ? 90 : 0);
        segment(p, x, b.y(0.18), x + std::cos(a) * b.m() * 0.05,
                b.y(0.18) + std::sin(a) * b.m() * 0.05, pal("white"), 1);
    }
    Box oven = b.part(0.1, 0.9, 0.3, 0.92);
    rectPath(cr, oven, 2);
    p.fillStroke(c.darker(0.95), pal("steel"), 1.2);
    rectPath(cr, oven.part(0.12, 0.88, 0.25, 0.8), 2);
    p.fillStroke(on ? Color{0.55, 0.25, 0.12, 1} : pal("screen"), pal("ink"), 1);
    rectPath(cr, oven.part(0.2, 0.8, 0.06, 0.14), 1);
    p.fillStroke(pal("metal"), pal("steel"), 0.8);
}

void drawBurger(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color bun{0.85, 0.62, 0.33, 1};
    Color patty = e.has("raw") ? Color{0.83, 0.45, 0.45, 1} : Color{0.42, 0.24, 0.13, 1};
    rectPath(cr, b.part(0.08, 0.92, 0.7, 0.92), b.h() * 0.1);
    p.fillStroke(bun, bun.darker(), 1.2);
    rectPath(cr, b.part(0.04, 0.96, 0.52, 0.72), b.h() * 0.1);
    p.fillStroke(patty, patty.darker(), 1.2);
    cairo_move_to(cr, b.x(0.04), b.y(0.52));
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, b.x(0.04 + i * 0.115), b.y(i % 2 ? 0.44 : 0.52));
    cairo_line_to(cr, b.x(0.96), b.y(0.56));
    cairo_line_to(cr, b.x(0.04), b.y(0.56));
    cairo_close_path(cr);
    p.fillStroke(pal("leaf"), pal("leaf").darker(), 1);
    cairo_move_to(cr, b.x(0.06), b.y(0.46));
    cairo_curve_to(cr, b.x(0.06), b.y(0.08), b.x(0.94), b.y(0.08), b.x(0.94), b.y(0.46));
    cairo_close_path(cr);
    p.fillStroke(bun, bun.darker(), 1.2);
    for (auto [fx, fy] : {std::pair{0.3, 0.3}, std::pair{0.5, 0.22}, std::pair{0.7, 0.3},
                          std::pair{0.42, 0.36}, std::pair{0.6, 0.36}}) {
        ellipsePath(cr, {b.x(fx) - b.w() * 0.03, b.x(fx) + b.w() * 0.03, b.y(fy) - b.h() * 0.02,
                         b.y(fy) + b.h() * 0.02});
        p.fillOnly(pal("paper"));
    }
    if (e.has("cooked")) {
        for (double f : {0.3, 0.5, 0.7}) {
            cairo_move_to(cr, b.x(f), b.y(0.1));
            cairo_curve_to(cr, b.x(f - 0.08), b.y(-0.05), b.x(f + 0.08), b.y(-0.15), b.x(f),
                           b.y(-0.32));
            p.stroke(pal("lightgrey"), 1.5);
        }
    }
}

void drawFaucet(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    // The basin below, the tap above it on the wall, a drop at the spout.
    cairo_move_to(cr, b.x1, b.y(0.62));
    cairo_line_to(cr, b.x2, b.y(0.62));
    cairo_curve_to(cr, b.x2, b.y(1.05), b.x1, b.y(1.05), b.x1, b.y(0.62));
    cairo_close_path(cr);
    p.fillStroke(pal("white").darker(0.95), pal("steel"), 1.5);
    rectPath(cr, b.part(0.1, 0.3, 0.05, 0.3), 2);
    p.fillStroke(pal("metal"), pal("steel").darker(), 1.2);
    cairo_move_to(cr, b.x(0.3), b.y(0.12));
    cairo_line_to(cr, b.x(0.62), b.y(0.12));
    cairo_curve_to(cr, b.x(0.72), b.y(0.12), b.x(0.74), b.y(0.2), b.x(0.74), b.y(0.34));
    p.stroke(pal("steel").darker(), b.m() * 0.13 + 1.5);
    cairo_move_to(cr, b.x(0.3), b.y(0.12));
    cairo_line_to(cr, b.x(0.62), b.y(0.12));
    cairo_curve_to(cr, b.x(0.72), b.y(0.12), b.x(0.74), b.y(0.2), b.x(0.74), b.y(0.34));
    p.stroke(pal("metal"), b.m() * 0.13);
    rectPath(cr, b.part(0.36, 0.54, 0, 0.06), 1.5);
    p.fillStroke(pal("blue"), pal("blue").darker(), 1);
    cairo_move_to(cr, b.x(0.74), b.y(0.4));
    cairo_curve_to(cr, b.x(0.7), b.y(0.46), b.x(0.7), b.y(0.5), b.x(0.74), b.y(0.5));
    cairo_curve_to(cr, b.x(0.78), b.y(0.5), b.x(0.78), b.y(0.46), b.x(0.74), b.y(0.4));
    p.fillStroke(pal("water"), pal("blue"), 0.8);
}

void drawTank(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    rectPath(cr, b, 2);
    p.fillStroke(pal("glass").withAlpha(0.6), pal("steel"), 1.5);
    if (e.has("full")) {
        rectPath(cr, {b.x1 + 1.5, b.x2 - 1.5, b.y(0.12), b.y2 - 1.5});
        p.fillOnly(pal("water").withAlpha(0.75));
        cairo_move_to(cr, b.x1 + 1.5, b.y(0.12));
        for (int i = 1; i <= 8; ++i)
            cairo_line_to(cr, b.x(i / 8.0) - (i == 8 ? 1.5 : 0), b.y(i % 2 ? 0.1 : 0.13));
        p.stroke(pal("blue"), 1.2);
        for (auto [fx, fy] : {std::pair{0.2, 0.5}, std::pair{0.25, 0.35}, std::pair{0.8, 0.6}}) {
            circlePath(cr, b.x(fx), b.y(fy), b.m() * 0.03);
            p.stroke(pal("white"), 1);
        }
    }
    rectPath(cr, {b.x1 + 1.5, b.x2 - 1.5, b.y(0.86), b.y2 - 1.5});
    p.fillOnly(Color{0.82, 0.72, 0.52, 1});
    for (int i = 0; i < 10; ++i) {
        circlePath(cr, b.x(0.06 + i * 0.097), b.y(0.92 + (i % 3) * 0.02), b.m() * 0.025);
        p.fillOnly(Color{0.65, 0.55, 0.4, 1});
    }
    rectPath(cr, {b.x1 - 2, b.x2 + 2, b.y1 - 3, b.y1 + 1}, 1);
    p.fillStroke(pal("steel"), pal("steel").darker(), 1);
}

void drawFish(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("orange"));
    polyPath(cr, {{b.x(0.72), b.cy()}, {b.x2, b.y1}, {b.x(0.92), b.cy()}, {b.x2, b.y2}});
    p.fillStroke(c, c.darker(), 1.2);
    ellipsePath(cr, b.part(0, 0.8, 0.1, 0.9));
    p.fillStroke(c, c.darker(), 1.2);
    polyPath(cr, {{b.x(0.35), b.y(0.14)}, {b.x(0.5), b.y(-0.08)}, {b.x(0.58), b.y(0.16)}});
    p.fillStroke(c.darker(0.85), c.darker(), 1);
    double ex = b.x(0.2), ey = b.y(0.4), er = b.m() * 0.11;
    if (e.has("sad")) {
        segment(p, ex - er, ey - er, ex + er, ey + er, pal("ink"), 1.3);
        segment(p, ex - er, ey + er, ex + er, ey - er, pal("ink"), 1.3);
        cairo_move_to(cr, b.x(0.04), b.y(0.7));
        cairo_curve_to(cr, b.x(0.08), b.y(0.6), b.x(0.14), b.y(0.6), b.x(0.18), b.y(0.7));
        p.stroke(pal("ink"), 1.2);
    } else {
        circlePath(cr, ex, ey, er);
        p.fillStroke(pal("white"), pal("ink"), 1);
        circlePath(cr, ex - er * 0.2, ey, er * 0.5);
        p.fillOnly(pal("black"));
        cairo_move_to(cr, b.x(0.04), b.y(0.62));
        cairo_curve_to(cr, b.x(0.08), b.y(0.72), b.x(0.14), b.y(0.72), b.x(0.18), b.y(0.64));
        p.stroke(pal("ink"), 1.2);
    }
}

void drawKey(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("brass"));
    double r = b.h() * 0.38;
    double cx = b.x1 + r + 1, cy = b.cy();
    rectPath(cr, {cx + r * 0.6, b.x2 - 1, cy - b.h() * 0.09, cy + b.h() * 0.09});
    p.fillStroke(c, c.darker(), 1.2);
    for (double f : {0.72, 0.86}) {
        rectPath(cr, {b.x(f), b.x(f) + b.w() * 0.08, cy, cy + b.h() * 0.32});
        p.fillStroke(c, c.darker(), 1.2);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circlePath(cr, cx, cy, r);
    circlePath(cr, cx, cy, r * 0.42);
    p.fillStroke(c, c.darker(), 1.2);
}

void drawBottle(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    bool plastic = e.has("plastic");
    Color glass = plastic ? pal("glass").withAlpha(0.8) : Color{0.72, 0.86, 0.8, 0.75};
    Box body = b.part(0.18, 0.82, 0.32, 1);
    Box neck = b.part(0.36, 0.64, 0.08, 0.34);
    auto outline = [&] {
        cairo_move_to(cr, neck.x1, neck.y1);
        cairo_line_to(cr, neck.x1, neck.y2);
        cairo_curve_to(cr, body.x1, body.y1, body.x1, body.y1 + body.h() * 0.05, body.x1,
                       body.y(0.15));
        cairo_line_to(cr, body.x1, body.y2 - 2);
        cairo_line_to(cr, body.x2, body.y2 - 2);
        cairo_line_to(cr, body.x2, body.y(0.15));
        cairo_curve_to(cr, body.x2, body.y1 + body.h() * 0.05, body.x2, body.y1, neck.x2, neck.y2);
        cairo_line_to(cr, neck.x2, neck.y1);
        cairo_close_path(cr);
    };
    outline();
    p.fillStroke(glass, pal("steel"), 1.3);
    if (e.has("full")) {
        cairo_save(cr);
        outline();
        cairo_clip(cr);
        rectPath(cr, {b.x1, b.x2, body.y(0.2), b.y2});
        p.fillOnly(pal("water").withAlpha(0.9));
        segment(p, b.x1, body.y(0.2), b.x2, body.y(0.2), pal("blue"), 1);
        cairo_restore(cr);
    }
    if (plastic) {
        for (double f : {0.35, 0.85})
            segment(p, body.x1, body.y(f), body.x2, body.y(f), pal("steel").withAlpha(0.6), 1);
        rectPath(cr, body.part(0, 1, 0.45, 0.7));
        p.fillStroke(pal("blue"), pal("blue").darker(), 1);
        for (double f : {0.3, 0.5, 0.7}) {
            cairo_move_to(cr, body.x(f - 0.06), body.y(0.6));
            cairo_curve_to(cr, body.x(f - 0.03), body.y(0.5), body.x(f + 0.03), body.y(0.5),
                           body.x(f + 0.06), body.y(0.6));
            p.stroke(pal("white"), 1);
        }
    }
    rectPath(cr, b.part(0.33, 0.67, 0, 0.1), 1);
    p.fillStroke(plastic ? pal("blue") : pal("brown"), pal("ink"), 1);
}

void drawGlass(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    polyPath(cr, {{b.x1, b.y1}, {b.x2, b.y1}, {b.x(0.85), b.y2}, {b.x(0.15), b.y2}});
    p.fillStroke(pal("glass").withAlpha(0.6), pal("steel"), 1.3);
    if (e.has("full")) {
        polyPath(cr, {{b.x(0.05), b.y(0.25)},
                      {b.x(0.95), b.y(0.25)},
                      {b.x(0.86), b.y2 - 1},
                      {b.x(0.14), b.y2 - 1}});
        p.fillOnly(pal("water").withAlpha(0.9));
        ellipsePath(cr, {b.x(0.05), b.x(0.95), b.y(0.22), b.y(0.28)});
        p.fillStroke(pal("water").lighter(0.3), pal("blue"), 0.8);
    }
    segment(p, b.x(0.2), b.y(0.15), b.x(0.27), b.y(0.85), pal("white"), 1.5);
}

void drawCloth(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("purple"));
    polyPath(cr, {{b.x(0.05), b.y(0.3)},
                  {b.x(0.7), b.y(0.1)},
                  {b.x(0.95), b.y(0.35)},
                  {b.x(0.9), b.y(0.85)},
                  {b.x(0.3), b.y(0.95)},
                  {b.x(0.08), b.y(0.75)}});
    p.fillStroke(c, c.darker(), 1.3);
    for (double f : {0.35, 0.55, 0.75})
        segment(p, b.x(f - 0.2), b.y(0.3 + f * 0.2), b.x(f + 0.15), b.y(0.2 + f * 0.5),
                c.lighter(0.4), 1.5);
    segment(p, b.x(0.3), b.y(0.95), b.x(0.95), b.y(0.35), c.darker(0.8), 1);
}

void drawBrush(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    double m = b.m();
    double x1 = b.x(0.12), y1 = b.y(0.88), x2 = b.x(0.62), y2 = b.y(0.38);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    segment(p, x1, y1, x2, y2, pal("ink"), m * 0.13 + 1.5);
    segment(p, x1, y1, x2, y2, pal("wood"), m * 0.13);
    segment(p, b.x(0.6), b.y(0.4), b.x(0.7), b.y(0.3), pal("ink"), m * 0.17 + 1.5);
    segment(p, b.x(0.6), b.y(0.4), b.x(0.7), b.y(0.3), pal("metal"), m * 0.17);
    polyPath(cr, {{b.x(0.64), b.y(0.24)}, {b.x(0.76), b.y(0.36)}, {b.x(0.95), b.y(0.05)}});
    Color paint = p.fill(e, pal("orange"));
    p.fillStroke(paint, paint.darker(), 1.2);
}

void drawEasel(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    double floorY = number(e, "floor", b.y2 + b.h() * 1.1);
    Color wood = pal("wood");
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (auto [xa, xb] : {std::pair{b.x(0.35), b.x(0.05)}, std::pair{b.x(0.65), b.x(0.95)}}) {
        segment(p, xa, b.y1 - 6, xb, floorY, wood.darker(), 5.5);
        segment(p, xa, b.y1 - 6, xb, floorY, wood, 4);
    }
    segment(p, b.cx(), b.y2, b.cx(), floorY - 4, wood.darker(), 4);
    rectPath(cr, {b.x1 - 3, b.x2 + 3, b.y2, b.y2 + 5});
    p.fillStroke(wood, wood.darker(), 1.2);
    rectPath(cr, b);
    p.fillStroke(pal("white"), pal("lightgrey").darker(), 1.5);
}

void drawLion(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    double cx = b.cx(), cy = b.cy(), r = b.m() / 2;
    starPath(cr, cx, cy, r, 14, 0.78);
    p.fillStroke(Color{0.72, 0.38, 0.12, 1}, Color{0.45, 0.22, 0.06, 1}, 1.2);
    circlePath(cr, cx, cy, r * 0.7);
    p.fillStroke(Color{0.8, 0.45, 0.15, 1}, Color{0.5, 0.25, 0.08, 1}, 1);
    for (double side : {-1.0, 1.0}) {
        circlePath(cr, cx + side * r * 0.42, cy - r * 0.42, r * 0.16);
        p.fillStroke(Color{0.93, 0.7, 0.3, 1}, Color{0.5, 0.25, 0.08, 1}, 1);
    }
    circlePath(cr, cx, cy + r * 0.05, r * 0.5);
    p.fillStroke(Color{0.95, 0.74, 0.35, 1}, Color{0.5, 0.25, 0.08, 1}, 1);
    for (double side : {-1.0, 1.0}) {
        circlePath(cr, cx + side * r * 0.2, cy - r * 0.08, r * 0.07);
        p.fillOnly(pal("black"));
    }
    ellipsePath(cr, {cx - r * 0.2, cx + r * 0.2, cy + r * 0.1, cy + r * 0.42});
    p.fillOnly(Color{1, 0.88, 0.65, 1});
    polyPath(cr, {{cx - r * 0.1, cy + r * 0.1}, {cx + r * 0.1, cy + r * 0.1}, {cx, cy + r * 0.2}});
    p.fillOnly(Color{0.35, 0.18, 0.1, 1});
    cairo_move_to(cr, cx - r * 0.12, cy + r * 0.32);
    cairo_curve_to(cr, cx - r * 0.05, cy + r * 0.38, cx, cy + r * 0.3, cx, cy + r * 0.22);
    cairo_curve_to(cr, cx, cy + r * 0.3, cx + r * 0.05, cy + r * 0.38, cx + r * 0.12,
                   cy + r * 0.32);
    p.stroke(Color{0.35, 0.18, 0.1, 1}, 1);
    for (double side : {-1.0, 1.0})
        for (double dy : {-0.04, 0.04})
            segment(p, cx + side * r * 0.2, cy + r * (0.26 + dy), cx + side * r * 0.5,
                    cy + r * (0.22 + dy * 2.5), Color{0.35, 0.18, 0.1, 1}, 0.8);
}

void drawBook(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("red"));
    if (e.has("spine")) {
        rectPath(cr, b, 1);
        p.fillStroke(c, c.darker(), 1.2);
        for (double f : {0.15, 0.85}) segment(p, b.x1, b.y(f), b.x2, b.y(f), pal("brass"), 1.2);
        return;
    }
    rectPath(cr, {b.x1 + b.w() * 0.04, b.x2, b.y1 + b.h() * 0.02, b.y2}, 2);
    p.fillStroke(pal("paper"), pal("lightgrey").darker(), 1);
    rectPath(cr, {b.x1, b.x2 - b.w() * 0.04, b.y1, b.y2 - b.h() * 0.02}, 2);
    p.fillStroke(c, c.darker(), 1.5);
    rectPath(cr, {b.x1, b.x1 + b.w() * 0.1, b.y1, b.y2 - b.h() * 0.02}, 2);
    p.fillStroke(c.darker(0.8), c.darker(), 1);
    if (!e.strings.empty()) {
        double size = fitSize(cr, e.strings[0], b.w() * 0.7, b.h() * 0.16, true);
        label(cr, e.strings[0], b.x(0.54), b.y(0.14), size, true, pal("white"));
    }
}

void drawPaper(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    double fold = b.m() * 0.15;
    Color c = p.fill(e, pal("paper"));
    polyPath(cr,
             {{b.x1, b.y1}, {b.x2 - fold, b.y1}, {b.x2, b.y1 + fold}, {b.x2, b.y2}, {b.x1, b.y2}});
    p.fillStroke(c, pal("lightgrey").darker(0.8), 1.3);
    polyPath(cr, {{b.x2 - fold, b.y1}, {b.x2 - fold, b.y1 + fold}, {b.x2, b.y1 + fold}});
    p.fillStroke(c.darker(0.9), pal("lightgrey").darker(0.8), 1);
    if (e.has("lines"))
        for (double f = 0.2; f < 0.9; f += 0.12)
            segment(p, b.x(0.1), b.y(f), b.x(0.9), b.y(f), pal("water"), 1);
}

void drawSwitch(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    bool on = e.has("on");
    rectPath(cr, b, 4);
    p.fillStroke(p.fill(e, pal("metal")), pal("steel").darker(), 1.5);
    Box slot = b.part(0.4, 0.6, 0.15, 0.85);
    rectPath(cr, slot, 2);
    p.fillOnly(pal("black"));
    double hx = b.cx(), hy = b.cy();
    double ty = on ? b.y(0.08) : b.y(0.92);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    segment(p, hx, hy, hx, ty, pal("ink"), b.w() * 0.12 + 1.5);
    segment(p, hx, hy, hx, ty, pal("lightgrey"), b.w() * 0.12);
    circlePath(cr, hx, ty, b.w() * 0.13);
    p.fillStroke(on ? pal("green") : pal("red"), pal("ink"), 1.2);
    circlePath(cr, b.x(0.18), b.y(0.12), b.m() * 0.07);
    p.fillStroke(on ? pal("lit") : pal("darkgrey"), pal("ink"), 0.8);
}

void drawWheel(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    double cx = e.numbers[0], cy = e.numbers[1], r = e.numbers[2];
    auto colors = colorList(e.option("colors", "grey,lightgrey,darkgrey"));
    double step = 360.0 / colors.size();
    circlePath(cr, cx, cy, r + 3);
    p.fillStroke(pal("steel"), pal("steel").darker(), 1.5);
    for (size_t i = 0; i < colors.size(); ++i) {
        double mid = i * step;
        wedgePath(cr, cx, cy, r, mid - step / 2, mid + step / 2);
        p.fillStroke(colors[i], pal("ink"), 1.5);
    }
    circlePath(cr, cx, cy, r * 0.14);
    p.fillStroke(pal("steel"), pal("ink"), 1.2);
}

void drawSign(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("paper"));
    rectPath(cr, b, b.m() * 0.12);
    p.fillStroke(c, p.line(e, c), p.width(e));
    auto tc = e.option("color");
    double size = fitSize(cr, e.strings[0], b.w() * 0.86, number(e, "size", b.h() * 0.6), true);
    label(cr, e.strings[0], b.cx(), b.cy(), size, true, tc.empty() ? pal("ink") : *parseColor(tc));
}

void drawBlock(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("yellow"));
    double d = b.m() * 0.12;
    polyPath(cr, {{b.x1, b.y1 + d},
                  {b.x1 + d, b.y1},
                  {b.x2, b.y1},
                  {b.x2, b.y2 - d},
                  {b.x2 - d, b.y2},
                  {b.x1, b.y2}});
    p.fillStroke(c.darker(0.8), c.darker(0.6), 1.2);
    rectPath(cr, {b.x1, b.x2 - d, b.y1 + d, b.y2});
    p.fillStroke(c, c.darker(0.6), 1.2);
    Box face{b.x1, b.x2 - d, b.y1 + d, b.y2};
    double size = fitSize(cr, e.strings[0], face.w() * 0.8, face.h() * 0.75, true);
    label(cr, e.strings[0], face.cx(), face.cy(), size, true, pal("white"));
}

void drawChalkboard(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    rectPath(cr, b, 1);
    p.fillStroke(pal("wood"), pal("wood").darker(), 1.5);
    rectPath(cr, b.inset(std::max(3.0, b.m() * 0.06)));
    p.fillStroke(p.fill(e, Color{0.18, 0.3, 0.24, 1}), pal("ink"), 1);
    rectPath(cr, {b.x(0.1), b.x(0.9), b.y2, b.y2 + 3});
    p.fillStroke(pal("wood"), pal("wood").darker(), 1);
}

void drawDoorknob(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("brass"));
    // Seen from the side: the round plate on the door, the neck, the knob.
    ellipsePath(cr, b.part(0.06, 0.26, 0.1, 0.9));
    p.fillStroke(c.darker(0.8), c.darker(0.55), 1.3);
    rectPath(cr, b.part(0.18, 0.46, 0.4, 0.6));
    p.fillStroke(c.darker(0.9), c.darker(0.55), 1.2);
    circlePath(cr, b.x(0.66), b.cy(), b.m() * 0.3);
    p.fillStroke(c, c.darker(0.55), 1.5);
    circlePath(cr, b.x(0.58), b.y(0.4), b.m() * 0.08);
    p.fillOnly(c.lighter(0.6));
}

void drawGun(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("orange"));
    polyPath(cr, {{b.x(0.05), b.y(0.35)},
                  {b.x(0.85), b.y(0.35)},
                  {b.x(0.85), b.y(0.55)},
                  {b.x(0.55), b.y(0.55)},
                  {b.x(0.5), b.y(0.95)},
                  {b.x(0.28), b.y(0.95)},
                  {b.x(0.3), b.y(0.55)},
                  {b.x(0.05), b.y(0.55)}});
    p.fillStroke(c, c.darker(), 1.3);
    rectPath(cr, b.part(0.85, 0.98, 0.4, 0.5));
    p.fillStroke(pal("green"), pal("green").darker(), 1);
    ellipsePath(cr, b.part(0.3, 0.75, 0.08, 0.38));
    p.fillStroke(pal("water").withAlpha(0.85), pal("blue"), 1.2);
    cairo_move_to(cr, b.x(0.5), b.y(0.55));
    cairo_curve_to(cr, b.x(0.45), b.y(0.75), b.x(0.62), b.y(0.75), b.x(0.6), b.y(0.55));
    p.stroke(pal("green").darker(), 1.5);
}

void drawSheet(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, Color{0.72, 0.87, 0.96, 0.85});
    // A roll of clear plastic with a length of it hanging down in folds.
    cairo_move_to(cr, b.x(0.12), b.y(0.22));
    cairo_line_to(cr, b.x(0.88), b.y(0.22));
    cairo_line_to(cr, b.x(0.92), b.y(0.85));
    for (int i = 0; i < 6; ++i)
        cairo_curve_to(cr, b.x(0.92 - i * 0.14 - 0.03), b.y(0.98), b.x(0.92 - i * 0.14 - 0.1),
                       b.y(0.8), b.x(0.92 - (i + 1) * 0.14), b.y(0.9));
    cairo_close_path(cr);
    p.fillStroke(c, pal("steel"), 1.2);
    for (double f : {0.3, 0.52, 0.74}) {
        cairo_move_to(cr, b.x(f), b.y(0.26));
        cairo_curve_to(cr, b.x(f + 0.05), b.y(0.45), b.x(f - 0.05), b.y(0.65), b.x(f + 0.02),
                       b.y(0.86));
        p.stroke(pal("white"), 1.5);
    }
    rectPath(cr, b.part(0.08, 0.92, 0.06, 0.26), b.h() * 0.04);
    p.fillStroke(c.lighter(0.2), pal("steel"), 1.2);
    ellipsePath(cr, b.part(0.02, 0.14, 0.06, 0.26));
    p.fillStroke(c.lighter(0.3), pal("steel"), 1.2);
    circlePath(cr, b.x(0.08), b.y(0.16), b.m() * 0.03);
    p.fillOnly(pal("steel"));
}

void drawMap(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    const double xs[] = {0, 0.33, 0.66, 1};
    for (int i = 0; i < 3; ++i) {
        double dy = i % 2 ? b.h() * 0.06 : 0;
        polyPath(cr, {{b.x(xs[i]), b.y1 + (i % 2 ? 0 : b.h() * 0.06)},
                      {b.x(xs[i + 1]), b.y1 + dy},
                      {b.x(xs[i + 1]), b.y2 - (i % 2 ? b.h() * 0.06 : 0)},
                      {b.x(xs[i]), b.y2 - dy}});
        p.fillStroke(i % 2 ? pal("paper").darker(0.93) : pal("paper"), pal("wooddark"), 1.2);
    }
    ellipsePath(cr, b.part(0.12, 0.5, 0.2, 0.55));
    p.fillOnly(pal("leaf").withAlpha(0.8));
    ellipsePath(cr, b.part(0.45, 0.85, 0.45, 0.85));
    p.fillOnly(pal("leaf").withAlpha(0.8));
    circlePath(cr, b.x(0.62), b.y(0.58), b.m() * 0.08);
    p.fillStroke(pal("red"), pal("red").darker(), 1);
}

void drawBin(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("grey"));
    polyPath(cr, {{b.x1, b.y(0.12)}, {b.x2, b.y(0.12)}, {b.x(0.9), b.y2}, {b.x(0.1), b.y2}});
    p.fillStroke(c, c.darker(), 1.5);
    rectPath(cr, {b.x1 - 2, b.x2 + 2, b.y1, b.y(0.13)}, 2);
    p.fillStroke(c.darker(0.85), c.darker(), 1.5);
    // The recycling mark: three arrows chasing round a triangle.
    double cx = b.cx(), cy = b.y(0.55), r = b.m() * 0.2;
    for (int i = 0; i < 3; ++i) {
        double a1 = rad(i * 120 + 15), a2 = rad(i * 120 + 105);
        double x1 = cx + std::cos(a1) * r, y1 = cy + std::sin(a1) * r;
        double x2 = cx + std::cos(a2) * r, y2 = cy + std::sin(a2) * r;
        segment(p, x1, y1, x2, y2, pal("white"), std::max(1.5, r * 0.22));
        double back = rad(i * 120 + 105 - 150);
        double ax = x2 + std::cos(back) * r * 0.45, ay = y2 + std::sin(back) * r * 0.45;
        polyPath(cr, {{x2 + (x2 - ax) * 0.3, y2 + (y2 - ay) * 0.3},
                      {ax + (y2 - ay) * 0.5, ay - (x2 - ax) * 0.5},
                      {ax - (y2 - ay) * 0.5, ay + (x2 - ax) * 0.5}});
        p.fillOnly(pal("white"));
    }
}

// ---- flags ----

void stripes(Painter& p, const Box& b, std::initializer_list<Color> colors, bool vertical) {
    double n = static_cast<double>(colors.size());
    int i = 0;
    for (const Color& c : colors) {
        Box s = vertical ? b.part(i / n, (i + 1) / n, 0, 1) : b.part(0, 1, i / n, (i + 1) / n);
        rectPath(p.cr(), s);
        p.fillOnly(c);
        ++i;
    }
}

void crescent(Painter& p, double cx, double cy, double r, double dx, double dy, Color c, Color bg) {
    circlePath(p.cr(), cx, cy, r);
    p.fillOnly(c);
    circlePath(p.cr(), cx + dx, cy + dy, r * 0.82);
    p.fillOnly(bg);
}

void drawFlag(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    std::string code;
    for (const auto& w : e.words)
        if (w != "flip") code = w;
    const Color red{0.8, 0.1, 0.15, 1}, white{1, 1, 1, 1}, blue{0.0, 0.2, 0.55, 1},
        green{0.0, 0.45, 0.22, 1}, black{0.05, 0.05, 0.05, 1}, yellow{1, 0.85, 0.0, 1};
    cairo_save(cr);
    rectPath(cr, b);
    cairo_clip(cr);
    if (code == "FR") {
        stripes(p, b, {blue, white, red}, true);
    } else if (code == "IT") {
        stripes(p, b, {green, white, red}, true);
    } else if (code == "DE") {
        stripes(p, b, {black, red, yellow}, false);
    } else if (code == "ES") {
        stripes(p, b, {red, yellow, yellow, red}, false);
    } else if (code == "JP") {
        stripes(p, b, {white}, false);
        circlePath(cr, b.cx(), b.cy(), b.h() * 0.3);
        p.fillOnly(red);
    } else if (code == "IN") {
        stripes(p, b, {Color{1, 0.6, 0.2, 1}, white, green}, false);
        circlePath(cr, b.cx(), b.cy(), b.h() * 0.13);
        p.stroke(blue, std::max(0.8, b.h() * 0.03));
    } else if (code == "PK") {
        stripes(p, b, {white, green, green, green}, true);
        Box g = b.part(0.25, 1, 0, 1);
        crescent(p, g.cx() - g.w() * 0.03, g.cy() + g.h() * 0.04, g.h() * 0.3, g.h() * 0.09,
                 -g.h() * 0.07, white, green);
        starPath(cr, g.cx() + g.w() * 0.13, g.cy() - g.h() * 0.13, g.h() * 0.1, 5, 0.4, 20);
        p.fillOnly(white);
    } else if (code == "UK") {
        stripes(p, b, {blue}, false);
        double t = b.h() * 0.2;
        segment(p, b.x1, b.y1, b.x2, b.y2, white, t);
        segment(p, b.x2, b.y1, b.x1, b.y2, white, t);
        segment(p, b.x1, b.y1, b.x2, b.y2, red, t * 0.35);
        segment(p, b.x2, b.y1, b.x1, b.y2, red, t * 0.35);
        rectPath(cr, {b.x1, b.x2, b.cy() - t * 0.85, b.cy() + t * 0.85});
        p.fillOnly(white);
        rectPath(cr, {b.cx() - t * 0.85, b.cx() + t * 0.85, b.y1, b.y2});
        p.fillOnly(white);
        rectPath(cr, {b.x1, b.x2, b.cy() - t * 0.5, b.cy() + t * 0.5});
        p.fillOnly(red);
        rectPath(cr, {b.cx() - t * 0.5, b.cx() + t * 0.5, b.y1, b.y2});
        p.fillOnly(red);
    } else if (code == "USA") {
        for (int i = 0; i < 13; ++i) {
            rectPath(cr, b.part(0, 1, i / 13.0, (i + 1) / 13.0));
            p.fillOnly(i % 2 ? white : red);
        }
        Box canton = b.part(0, 0.42, 0, 7 / 13.0);
        rectPath(cr, canton);
        p.fillOnly(blue);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                starPath(cr, canton.x((col + 0.5 + (row % 2) * 0.3) / 5.3),
                         canton.y((row + 0.5) / 4), canton.h() * 0.08, 5, 0.4);
                p.fillOnly(white);
            }
    } else if (code == "UAE") {
        stripes(p, b.part(0.25, 1, 0, 1), {green, white, black}, false);
        rectPath(cr, b.part(0, 0.25, 0, 1));
        p.fillOnly(red);
    } else if (code == "CH") {
        stripes(p, b, {Color{0.87, 0.16, 0.06, 1}}, false);
        starPath(cr, b.x(0.17), b.y(0.28), b.h() * 0.17, 5, 0.4);
        p.fillOnly(yellow);
        const double small[][2] = {{0.33, 0.12}, {0.4, 0.22}, {0.4, 0.36}, {0.33, 0.46}};
        for (auto [fx, fy] : small) {
            starPath(cr, b.x(fx), b.y(fy), b.h() * 0.055, 5, 0.4, 30);
            p.fillOnly(yellow);
        }
    } else if (code == "TH") {
        stripes(p, b, {red, white, blue, blue, white, red}, false);
    } else if (code == "OM") {
        stripes(p, b, {white, red, green}, false);
        rectPath(cr, b.part(0, 0.3, 0, 1));
        p.fillOnly(red);
        // The emblem: two crossed swords over a curved dagger, in white.
        Box em = b.part(0.03, 0.27, 0.05, 0.35);
        segment(p, em.x(0.1), em.y(0.1), em.x(0.9), em.y(0.9), white, std::max(0.8, b.h() * 0.035));
        segment(p, em.x(0.9), em.y(0.1), em.x(0.1), em.y(0.9), white, std::max(0.8, b.h() * 0.035));
        segment(p, em.cx(), em.y(0.05), em.cx(), em.y(0.8), white, std::max(1.0, b.h() * 0.05));
    } else if (code == "SA") {
        stripes(p, b, {Color{0.0, 0.42, 0.21, 1}}, false);
        // A line of script above a sword, in white.
        cairo_move_to(cr, b.x(0.2), b.y(0.42));
        for (int i = 0; i < 9; ++i)
            cairo_curve_to(cr, b.x(0.2 + i * 0.07 + 0.02), b.y(i % 2 ? 0.25 : 0.35),
                           b.x(0.2 + i * 0.07 + 0.05), b.y(i % 2 ? 0.44 : 0.3),
                           b.x(0.2 + (i + 1) * 0.07), b.y(0.38));
        p.stroke(white, std::max(0.8, b.h() * 0.05));
        segment(p, b.x(0.22), b.y(0.66), b.x(0.8), b.y(0.66), white, std::max(0.8, b.h() * 0.05));
        segment(p, b.x(0.24), b.y(0.6), b.x(0.24), b.y(0.72), white, std::max(0.8, b.h() * 0.04));
    }
    cairo_restore(cr);
    rectPath(cr, b);
    p.stroke(pal("ink"), 1);
}

const std::vector<std::pair<std::string_view, OptionType>> common = {
    {"fill", OptionType::Color},
    {"line", OptionType::Color},
    {"width", OptionType::Number},
    {"alpha", OptionType::Number},
    {"rotate", OptionType::Number}};

// clang-format off
std::vector<ShapeSpec> makeShapes() {
    using O = OptionType;
    using G = Geometry;
    const std::vector<std::string_view> flagCodes = {"FR", "IT", "DE", "ES", "JP", "IN", "PK",
                                                     "UK", "USA", "UAE", "CH", "TH", "OM", "SA"};
    // kind, usage, geometry, numbers min, max (-1: more in steps), step, words, texts min, max,
    // options of its own, drawing
    return {
        // primitives
        {"rect", "rect x1 x2 y1 y2 [radius=R]", G::Box, 4, 4, 1, {}, 0, 0, {{"radius", O::Number}}, drawRect},
        {"ellipse", "ellipse x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawEllipse},
        {"circle", "circle cx cy r", G::Circle, 3, 3, 1, {}, 0, 0, {}, drawCircle},
        {"line", "line x1 y1 x2 y2 ... [color=C]", G::Points, 4, -1, 2, {}, 0, 0, {{"color", O::Color}}, drawLine},
        {"poly", "poly x1 y1 x2 y2 x3 y3 ...", G::Points, 6, -1, 2, {}, 0, 0, {}, drawPoly},
        {"wedge", "wedge cx cy r from to (degrees clockwise from twelve o'clock)", G::Circle, 5, 5, 1, {}, 0, 0, {}, drawWedge},
        {"arc", "arc cx cy r from to [color=C] (degrees clockwise from twelve o'clock)", G::Circle, 5, 5, 1, {}, 0, 0,
         {{"color", O::Color}}, drawArc},
        {"star", "star cx cy r [points=N] [inner=F]", G::Circle, 3, 3, 1, {}, 0, 0,
         {{"points", O::Number}, {"inner", O::Number}}, drawStar},
        {"text", "text x y \"words\" [size=N] [bold] [color=C] [align=left|center|right]", G::Point, 2, 2, 1,
         {"bold"}, 1, 1, {{"size", O::Number}, {"color", O::Color}, {"align", O::Word}}, drawText},
        {"use", "use NAME x1 x2 y1 y2", G::Box, 4, 4, 1, {"*"}, 0, 0, {}, drawUse},
        {"hotspot", "hotspot x1 x2 y1 y2 [\"what\"] (drawn on sheets only)", G::Box, 4, 4, 1, {}, 0, 1, {}, drawHotspot},
        // the room
        {"walls", "walls [floor=Y] [wall=C] [floorcolor=C]", G::Whole, 0, 0, 1, {}, 0, 0,
         {{"floor", O::Number}, {"wall", O::Color}, {"floorcolor", O::Color}}, drawWalls},
        {"door", "door x1 x2 y1 y2 [open]", G::Box, 4, 4, 1, {"open"}, 0, 0, {}, drawDoor},
        {"window", "window x1 x2 y1 y2 [night]", G::Box, 4, 4, 1, {"night"}, 0, 0, {}, drawWindow},
        {"frame", "frame x1 x2 y1 y2 [art=landscape|mountain|sea|flower|portrait|abstract|boat|tree|moon|none]",
         G::Box, 4, 4, 1, {}, 0, 0, {{"art", O::Word}}, drawFrame},
        {"cupboard", "cupboard x1 x2 y1 y2 [open] [doors=1|2] [shelves=N]", G::Box, 4, 4, 1, {"open"}, 0, 0,
         {{"doors", O::Number}, {"shelves", O::Number}}, drawCupboard},
        {"table", "table x1 x2 y1 y2 (top at y1, legs down to y2)", G::Box, 4, 4, 1, {}, 0, 0, {}, drawTable},
        {"shelf", "shelf x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawShelf},
        {"plant", "plant x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawPlant},
        {"rug", "rug x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawRug},
        {"chalkboard", "chalkboard x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawChalkboard},
        // devices
        {"keypad", "keypad x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawKeypad},
        {"terminal", "terminal x1 x2 y1 y2 [slots=N] [cells=N]", G::Box, 4, 4, 1, {}, 0, 0,
         {{"slots", O::Number}, {"cells", O::Number}}, drawTerminal},
        {"bulb", "bulb cx cy [r] [lit] [cord=Y]", G::Point, 2, 3, 1, {"lit"}, 0, 0, {{"cord", O::Number}}, drawBulb},
        {"leverbase", "leverbase x1 x2 y1 y2 [up|down] (neither: the lever is missing)", G::Box, 4, 4, 1,
         {"up", "down"}, 0, 0, {}, drawLeverBase},
        {"switch", "switch x1 x2 y1 y2 [on]", G::Box, 4, 4, 1, {"on"}, 0, 0, {}, drawSwitch},
        {"wheel", "wheel cx cy r colors=C1,C2,... (first segment at the top, then clockwise)", G::Circle, 3, 3,
         1, {}, 0, 0, {{"colors", O::Colors}}, drawWheel},
        {"fridge", "fridge x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawFridge},
        {"stove", "stove x1 x2 y1 y2 [on]", G::Box, 4, 4, 1, {"on"}, 0, 0, {}, drawStove},
        {"faucet", "faucet x1 x2 y1 y2 (a tap above a basin)", G::Box, 4, 4, 1, {}, 0, 0, {}, drawFaucet},
        {"tank", "tank x1 x2 y1 y2 [full]", G::Box, 4, 4, 1, {"full"}, 0, 0, {}, drawTank},
        {"easel", "easel x1 x2 y1 y2 [floor=Y] (the box is the canvas)", G::Box, 4, 4, 1, {}, 0, 0,
         {{"floor", O::Number}}, drawEasel},
        {"bin", "bin x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawBin},
        {"sign", "sign x1 x2 y1 y2 \"words\" [size=N] [color=C]", G::Box, 4, 4, 1, {}, 1, 1,
         {{"size", O::Number}, {"color", O::Color}}, drawSign},
        {"block", "block x1 x2 y1 y2 \"A\"", G::Box, 4, 4, 1, {}, 1, 1, {}, drawBlock},
        // things to find and use
        {"lever", "lever x1 x2 y1 y2 [down]", G::Box, 4, 4, 1, {"down"}, 0, 0, {}, drawLever},
        {"key", "key x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawKey},
        {"bottle", "bottle x1 x2 y1 y2 [full] [plastic]", G::Box, 4, 4, 1, {"full", "plastic"}, 0, 0, {}, drawBottle},
        {"glass", "glass x1 x2 y1 y2 [full]", G::Box, 4, 4, 1, {"full"}, 0, 0, {}, drawGlass},
        {"cloth", "cloth x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawCloth},
        {"brush", "brush x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawBrush},
        {"burger", "burger x1 x2 y1 y2 [raw|cooked]", G::Box, 4, 4, 1, {"raw", "cooked"}, 0, 0, {}, drawBurger},
        {"fish", "fish x1 x2 y1 y2 [sad]", G::Box, 4, 4, 1, {"sad"}, 0, 0, {}, drawFish},
        {"lion", "lion x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawLion},
        {"book", "book x1 x2 y1 y2 [spine] [\"title\"]", G::Box, 4, 4, 1, {"spine"}, 0, 1, {}, drawBook},
        {"paper", "paper x1 x2 y1 y2 [lines]", G::Box, 4, 4, 1, {"lines"}, 0, 0, {}, drawPaper},
        {"doorknob", "doorknob x1 x2 y1 y2", G::Box, 4, 4, 1, {}, 0, 0, {}, drawDoorknob},
        {"gun", "gun x1 x2 y1 y2 (a toy water pistol)", G::Box, 4, 4, 1, {}, 0, 0, {}, drawGun},
        {"sheet", "sheet x1 x2 y1 y2 (a plastic sheet)", G::Box, 4, 4, 1, {}, 0, 0, {}, drawSheet},
        {"map", "map x1 x2 y1 y2 (a folded map)", G::Box, 4, 4, 1, {}, 0, 0, {}, drawMap},
        {"flag", "flag x1 x2 y1 y2 CODE", G::Box, 4, 4, 1, flagCodes, 0, 0, {}, drawFlag},
    };
}
// clang-format on

}  // namespace

const std::vector<ShapeSpec>& shapes() {
    static const std::vector<ShapeSpec> all = makeShapes();
    return all;
}

const ShapeSpec* findShape(std::string_view kind) {
    for (const auto& s : shapes())
        if (s.kind == kind) return &s;
    return nullptr;
}

const std::vector<std::pair<std::string_view, OptionType>>& commonOptions() { return common; }

Painter::Painter(cairo_t* cr, const Description& description, bool sheet)
    : cr_(cr), description_(description), sheet_(sheet) {
    cairo_get_matrix(cr_, &base_);
}

void Painter::drawAll(const std::vector<Element>& elements) {
    for (const auto& e : elements) draw(e);
}

void Painter::draw(const Element& e) {
    const ShapeSpec* shapeInfo = findShape(e.kind);
    if (!shapeInfo || !shapeInfo->draw) return;
    if (++depth_ > 32) throw DescriptionError(e.where, "shapes used inside each other too deeply");
    cairo_save(cr_);
    cairo_new_path(cr_);
    double alpha = number(e, "alpha", 1);
    if (alpha < 1) cairo_push_group(cr_);
    double rotate = number(e, "rotate", 0);
    bool flip = e.has("flip");
    if (rotate != 0 || flip) {
        double px = 0, py = 0;
        const auto& n = e.numbers;
        switch (shapeInfo->geometry) {
            case Geometry::Box:
                px = (n[0] + n[1]) / 2, py = (n[2] + n[3]) / 2;
                break;
            case Geometry::Circle:
            case Geometry::Point:
            case Geometry::Points:
                px = n[0], py = n[1];
                break;
            case Geometry::Whole:
                break;
        }
        cairo_translate(cr_, px, py);
        if (rotate != 0) cairo_rotate(cr_, rotate * pi / 180);
        if (flip) cairo_scale(cr_, -1, 1);
        cairo_translate(cr_, -px, -py);
    }
    shapeInfo->draw(*this, e);
    if (alpha < 1) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, std::max(0.0, alpha));
    }
    cairo_restore(cr_);
    --depth_;
}

Color Painter::fill(const Element& e, Color fallback) const {
    auto f = e.option("fill");
    return f.empty() ? fallback : *parseColor(f);
}

bool Painter::hasLine(const Element& e) const { return e.option("line") != "none"; }

Color Painter::line(const Element& e, Color fill) const {
    auto l = e.option("line");
    if (l.empty() || l == "none") return fill.darker();
    return *parseColor(l);
}

double Painter::width(const Element& e, double fallback) const {
    if (!hasLine(e)) return 0;
    return number(e, "width", fallback);
}

void Painter::fillStroke(Color fill, std::optional<Color> line, double width) {
    cairo_set_source_rgba(cr_, fill.r, fill.g, fill.b, fill.a);
    if (!line || width <= 0) {
        cairo_fill(cr_);
        return;
    }
    cairo_fill_preserve(cr_);
    stroke(*line, width);
}

void Painter::stroke(Color color, double width) {
    // Strokes keep their width the same in every direction, however a shape used
    // inside another is stretched: the width scales by the mean of the two scales.
    cairo_matrix_t now;
    cairo_get_matrix(cr_, &now);
    double det = std::abs(now.xx * now.yy - now.xy * now.yx);
    double baseDet = std::abs(base_.xx * base_.yy - base_.xy * base_.yx);
    double scale = baseDet > 0 ? std::sqrt(det / baseDet) : 1;
    cairo_save(cr_);
    cairo_set_matrix(cr_, &base_);
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
    cairo_set_line_width(cr_, width * scale);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Painter::fillOnly(Color fill) { fillStroke(fill, std::nullopt, 0); }

}  // namespace art
