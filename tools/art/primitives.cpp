// The plain shapes, text, shapes of a description's own and the sheets' hotspots.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/art/drawing.h"
#include "tools/art/kinds.h"
#include "tools/art/shapes.h"

namespace art::drawing {

void drawRect(Painter& p, const Element& e) {
    rectPath(p.cr(), box(e), number(e, "radius", 0));
    // p.line takes the chosen fill, so the fill has to be settled before the outline. The other
    // filled shapes here keep the same order.
    Color f = p.fill(e, pal("lightgrey"));
    p.fillStroke(f, p.line(e, f), p.width(e));
}

void drawEllipse(Painter& p, const Element& e) {
    ellipsePath(p.cr(), box(e));
    Color f = p.fill(e, pal("lightgrey"));
    p.fillStroke(f, p.line(e, f), p.width(e));
}

void drawCircle(Painter& p, const Element& e) {
    // Centre and radius are read without a count check, so the element must already hold three
    // numbers.
    circlePath(p.cr(), e.numbers[0], e.numbers[1], e.numbers[2]);
    Color f = p.fill(e, pal("lightgrey"));
    p.fillStroke(f, p.line(e, f), p.width(e));
}

namespace {

// The element's numbers as the points of an open path: x y x y ...
void pointsPath(cairo_t* cr, const std::vector<double>& n) {
    // A number left over at the end is ignored: 10 20 30 40 50 gives the points (10, 20) and (30,
    // 40). An empty list adds nothing to the path.
    for (size_t i = 0; i + 1 < n.size(); i += 2) {
        if (i == 0)
            cairo_move_to(cr, n[i], n[i + 1]);
        else
            cairo_line_to(cr, n[i], n[i + 1]);
    }
}

}  // namespace

void drawLine(Painter& p, const Element& e) {
    pointsPath(p.cr(), e.numbers);
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    // parseColor's result is used unchecked, so a colour given here must already be known to
    // parse.
    auto c = e.option("color");
    p.stroke(c.empty() ? pal("ink") : *parseColor(c), p.width(e, 2));
}

void drawPoly(Painter& p, const Element& e) {
    pointsPath(p.cr(), e.numbers);
    // Closing joins the last point to the first, so the description need not repeat it, and the
    // outline gets a proper corner there.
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
    // Without a new sub-path, cairo_arc would draw a straight line from any current point to the
    // start of the arc.
    cairo_new_sub_path(p.cr());
    // The angles are in degrees and grow from the right towards positive y, clockwise when y
    // points down. If the end is below the start, cairo adds full turns: 270 to 90 runs through
    // 360 and draws the right half.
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
    // Any word other than "left" or "right" centres the text.
    double a = align == "left" ? 0 : align == "right" ? 1 : 0.5;
    auto c = e.option("color");
    label(p.cr(), e.strings[0], e.numbers[0], e.numbers[1], number(e, "size", 12), e.has("bold"),
          c.empty() ? pal("ink") : *parseColor(c), a);
}

void drawUse(Painter& p, const Element& e) {
    // The macro's name may stand before or after "flip"; with several other words the last one
    // counts.
    std::string name;
    for (const auto& w : e.words)
        if (w != "flip") name = w;
    const Macro& m = p.description().macros.at(name);
    Box b = box(e);
    cairo_save(p.cr());
    // The clip is set in the outer units, before the scaling, and keeps the macro's drawing inside
    // the box. Then its origin moves to the box's corner and its own size is stretched to fit: a
    // macro 50 by 100 in a box 100 by 100 is scaled by 2 across and 1 down. The restore ends both
    // clip and scaling for the elements that follow.
    rectPath(p.cr(), b);
    cairo_clip(p.cr());
    cairo_translate(p.cr(), b.x1, b.y1);
    cairo_scale(p.cr(), b.w() / m.width, b.h() / m.height);
    p.drawAll(m.elements);
    cairo_restore(p.cr());
}

void drawHotspot(Painter& p, const Element& e) {
    // Hotspots show up on contact sheets only, so game pictures stay free of them.
    if (!p.sheet()) return;
    Box b = box(e);
    cairo_t* cr = p.cr();
    rectPath(cr, b);
    // Saving keeps the dash from leaking into later strokes. The path is not part of cairo's saved
    // state, so the rectangle made above is still there to be drawn.
    cairo_save(cr);
    double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    p.fillStroke(Color{1, 0, 0.4, 0.12}, Color{1, 0, 0.4, 0.9}, 1.5);
    cairo_restore(cr);
    if (!e.strings.empty())
        label(cr, e.strings[0], b.x1 + 3, b.y1 + 6, 8, true, Color{0.85, 0, 0.35, 1}, 0);
}

}  // namespace art::drawing
