// Devices and furniture that puzzles use.

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art/drawing.h"
#include "tools/art/kinds.h"
#include "tools/art/shapes.h"

namespace art::drawing {

// Draws the plate and its slot, then the lever, with the hub on top of both. "up" is tested first
// and wins if both words are given; with neither word a broken stub is drawn.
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
    // The slot is drawn before the lever so that the lever covers it.
    Box slot{b.cx() - b.w() * 0.08, b.cx() + b.w() * 0.08, b.y(0.12), b.y(0.88)};
    rectPath(cr, slot, 2);
    p.fillStroke(pal("black"), pal("black"), 1);
    double hx = b.cx(), hy = b.cy();
    double m = b.m();
    if (e.has("up") || e.has("down")) {
        double ty = e.has("up") ? b.y(0.02) : b.y(0.98);
        double tx = b.cx() + (e.has("up") ? 1 : -1) * b.w() * 0.05;
        // Round caps give the lever rounded ends. The setting stays on the cairo context for the
        // strokes that follow.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The same line is drawn twice, first in ink and 1.5 wider, so a dark rim of 0.75 shows on
        // each side of the metal. Both calls must keep the same end points.
        segment(p, hx, hy, tx, ty, pal("ink"), m * 0.12 + 1.5);
        segment(p, hx, hy, tx, ty, pal("metal"), m * 0.12);
        circlePath(cr, tx, ty, m * 0.13);
        p.fillStroke(pal("red"), pal("red").darker(), 1.2);
    } else {
        // The broken stub: the lever is missing from its socket.
        double sw = b.w() * 0.07, top = b.y(0.28);
        // The upper points are set off by 0.04, 0, 0.06 and 0.02 of b.h(), and this unevenness
        // makes the edge look snapped.
        polyPath(cr, {{hx - sw, hy},
                      {hx + sw, hy},
                      {hx + sw, top + b.h() * 0.04},
                      {hx + sw * 0.3, top},
                      {hx - sw * 0.2, top + b.h() * 0.06},
                      {hx - sw, top + b.h() * 0.02}});
        p.fillStroke(pal("metal"), pal("ink"), 1.2);
    }
    // Drawn last to cover the foot of the lever or stub, so it is needed in both cases.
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
    // One handle for each door: the ranges 0.12 to 0.28 and 0.4 to 0.6 lie on either side of the
    // split at 0.34. Moving the split means moving these too.
    for (auto [y1, y2] : {std::pair{b.y(0.12), b.y(0.28)}, std::pair{b.y(0.4), b.y(0.6)}}) {
        rectPath(cr, {b.x(0.82), b.x(0.88), y1, y2}, 1.5);
        p.fillStroke(pal("metal"), pal("steel").darker(), 1);
    }
    for (double x : {b.x(0.12), b.x(0.8)}) {
        // The feet reach 3 units past b.y2, so the drawing is a little taller than the element's
        // rectangle.
        rectPath(cr, {x, x + b.w() * 0.08, b.y2, b.y2 + 3});
        p.fillStroke(pal("darkgrey"), pal("ink"), 0.8);
    }
}

// One word, "on", changes four things together: the colour of the hobs, the flames, two of the
// knobs and the oven window. Without it the stove is cold.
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
            // Three flames per hob, at 0.12 to either side of its centre and on it; for the hob at
            // 0.3 that is 0.18, 0.3 and 0.42. Each is an orange triangle with a smaller yellow one
            // over it, and both start 1 unit past the hob's edge so no gap shows.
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
        // The mark on a knob points along x at 0 degrees and along y at 90. When the stove is on,
        // the first two knobs are turned, one for each hob, and the other two stay at 0.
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

// Painted in order from basin to wall plate, pipe, handle and drop, so each later part lies over
// the ones before it.
void drawFaucet(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    // The basin below, the tap above it on the wall, a drop at the spout.
    cairo_move_to(cr, b.x1, b.y(0.62));
    cairo_line_to(cr, b.x2, b.y(0.62));
    // The control points go to 1.05, but a cubic curve does not reach them: at its middle it is at
    // 0.25 * 0.62 + 0.75 * 1.05, about 0.94, so the basin's rounded bottom stays above 1.
    cairo_curve_to(cr, b.x2, b.y(1.05), b.x1, b.y(1.05), b.x1, b.y(0.62));
    cairo_close_path(cr);
    p.fillStroke(pal("white").darker(0.95), pal("steel"), 1.5);
    rectPath(cr, b.part(0.1, 0.3, 0.05, 0.3), 2);
    p.fillStroke(pal("metal"), pal("steel").darker(), 1.2);
    cairo_move_to(cr, b.x(0.3), b.y(0.12));
    cairo_line_to(cr, b.x(0.62), b.y(0.12));
    cairo_curve_to(cr, b.x(0.72), b.y(0.12), b.x(0.74), b.y(0.2), b.x(0.74), b.y(0.34));
    p.stroke(pal("steel").darker(), b.m() * 0.13 + 1.5);
    // The pipe's path is built a second time for the narrower metal stroke over the dark one. The
    // two copies must stay identical, or the rim will no longer run evenly along the pipe.
    cairo_move_to(cr, b.x(0.3), b.y(0.12));
    cairo_line_to(cr, b.x(0.62), b.y(0.12));
    cairo_curve_to(cr, b.x(0.72), b.y(0.12), b.x(0.74), b.y(0.2), b.x(0.74), b.y(0.34));
    p.stroke(pal("metal"), b.m() * 0.13);
    rectPath(cr, b.part(0.36, 0.54, 0, 0.06), 1.5);
    p.fillStroke(pal("blue"), pal("blue").darker(), 1);
    // The drop hangs under the spout, which ends at 0.74, 0.34. Its two curves mirror each other,
    // with control points 0.04 to either side of 0.74.
    cairo_move_to(cr, b.x(0.74), b.y(0.4));
    cairo_curve_to(cr, b.x(0.7), b.y(0.46), b.x(0.7), b.y(0.5), b.x(0.74), b.y(0.5));
    cairo_curve_to(cr, b.x(0.78), b.y(0.5), b.x(0.78), b.y(0.46), b.x(0.74), b.y(0.4));
    p.fillStroke(pal("water"), pal("blue"), 0.8);
}

// Glass, sand, pebbles and lid are always drawn; "full" adds the water, its surface and the
// bubbles. The water comes before the sand, so the sand covers its lower part.
void drawTank(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    rectPath(cr, b, 2);
    p.fillStroke(pal("glass").withAlpha(0.6), pal("steel"), 1.5);
    if (e.has("full")) {
        rectPath(cr, {b.x1 + 1.5, b.x2 - 1.5, b.y(0.12), b.y2 - 1.5});
        p.fillOnly(pal("water").withAlpha(0.75));
        cairo_move_to(cr, b.x1 + 1.5, b.y(0.12));
        // The surface zigzags between 0.1 at odd steps and 0.13 at even ones. Dividing by 8.0
        // avoids integer division, and the last point is drawn back 1.5 to end at the water's
        // inset edge.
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
        // Ten pebbles run from 0.06 to 0.06 + 9 * 0.097 = 0.933, while i % 3 cycles their height
        // through 0.92, 0.94 and 0.96 so they do not form a straight row.
        circlePath(cr, b.x(0.06 + i * 0.097), b.y(0.92 + (i % 3) * 0.02), b.m() * 0.025);
        p.fillOnly(Color{0.65, 0.55, 0.4, 1});
    }
    rectPath(cr, {b.x1 - 2, b.x2 + 2, b.y1 - 3, b.y1 + 1}, 1);
    p.fillStroke(pal("steel"), pal("steel").darker(), 1);
}

// The element's rectangle is the canvas alone; the legs go on to floorY, past its lower edge. They
// are drawn first so that the canvas hides the part behind it, with 6 units showing beyond b.y1.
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
    // The middle leg stops 4 units short of floorY, where the outer legs end.
    segment(p, b.cx(), b.y2, b.cx(), floorY - 4, wood.darker(), 4);
    rectPath(cr, {b.x1 - 3, b.x2 + 3, b.y2, b.y2 + 5});
    p.fillStroke(wood, wood.darker(), 1.2);
    rectPath(cr, b);
    p.fillStroke(pal("white"), pal("lightgrey").darker(), 1.5);
}

// Lever position, knob colour and lamp all follow from "on", so they cannot disagree. Unlike the
// lever base there is no third state: without the word the switch is off.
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

// Reads the centre and the radius straight from the numbers, so the element must have at least
// three. The wedges follow the order of the colour list.
void drawWheel(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    double cx = e.numbers[0], cy = e.numbers[1], r = e.numbers[2];
    auto colors = colorList(e.option("colors", "grey,lightgrey,darkgrey"));
    double step = 360.0 / colors.size();
    circlePath(cr, cx, cy, r + 3);
    p.fillStroke(pal("steel"), pal("steel").darker(), 1.5);
    for (size_t i = 0; i < colors.size(); ++i) {
        double mid = i * step;
        // Wedges are centred on multiples of the step, so the first one straddles angle 0. With
        // the three default colours the step is 120 and the wedges run from -60 to 60, 60 to 180
        // and 180 to 300.
        wedgePath(cr, cx, cy, r, mid - step / 2, mid + step / 2);
        p.fillStroke(colors[i], pal("ink"), 1.5);
    }
    // Covers the point where all the wedges meet.
    circlePath(cr, cx, cy, r * 0.14);
    p.fillStroke(pal("steel"), pal("ink"), 1.2);
}

// Needs one string, which is read without a test. A color option is dereferenced straight from
// parseColor, so its value must be one that parseColor accepts; when it is absent the text is in
// ink.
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
    // The outline of the whole solid in the darker shade. The face drawn over it leaves a strip of
    // width d along the b.y1 and b.x2 sides, which reads as depth. For a rectangle from 0 to 100
    // both ways and d = 12, the face covers x 0 to 88 and y 12 to 100.
    polyPath(cr, {{b.x1, b.y1 + d},
                  {b.x1 + d, b.y1},
                  {b.x2, b.y1},
                  {b.x2, b.y2 - d},
                  {b.x2 - d, b.y2},
                  {b.x1, b.y2}});
    p.fillStroke(c.darker(0.8), c.darker(0.6), 1.2);
    rectPath(cr, {b.x1, b.x2 - d, b.y1 + d, b.y2});
    p.fillStroke(c, c.darker(0.6), 1.2);
    // The same rectangle as the face just drawn, so the label is fitted and centred on the face
    // and not on the whole block.
    Box face{b.x1, b.x2 - d, b.y1 + d, b.y2};
    double size = fitSize(cr, e.strings[0], face.w() * 0.8, face.h() * 0.75, true);
    label(cr, e.strings[0], face.cx(), face.cy(), size, true, pal("white"));
}

void drawChalkboard(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    rectPath(cr, b, 1);
    p.fillStroke(pal("wood"), pal("wood").darker(), 1.5);
    // The wooden frame is what remains visible around this inner board. It is at least 3 units
    // wide and grows once b.m() passes 50: at 100 it is 6.
    rectPath(cr, b.inset(std::max(3.0, b.m() * 0.06)));
    p.fillStroke(p.fill(e, Color{0.18, 0.3, 0.24, 1}), pal("ink"), 1);
    rectPath(cr, {b.x(0.1), b.x(0.9), b.y2, b.y2 + 3});
    p.fillStroke(pal("wood"), pal("wood").darker(), 1);
}

void drawBin(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("grey"));
    // The body narrows from the full width at the rim to 0.1 and 0.9 at the base. The lid, drawn
    // afterwards, ends at 0.13 and so overlaps the body's edge at 0.12.
    polyPath(cr, {{b.x1, b.y(0.12)}, {b.x2, b.y(0.12)}, {b.x(0.9), b.y2}, {b.x(0.1), b.y2}});
    p.fillStroke(c, c.darker(), 1.5);
    rectPath(cr, {b.x1 - 2, b.x2 + 2, b.y1, b.y(0.13)}, 2);
    p.fillStroke(c.darker(0.85), c.darker(), 1.5);
    // The recycling mark: three arrows chasing round a triangle.
    double cx = b.cx(), cy = b.y(0.55), r = b.m() * 0.2;
    // Each arrow is a straight line between two points on a circle, 90 degrees apart: 15 to 105,
    // 135 to 225 and 255 to 345. That leaves gaps of 30 degrees between them.
    for (int i = 0; i < 3; ++i) {
        double a1 = rad(i * 120 + 15), a2 = rad(i * 120 + 105);
        double x1 = cx + std::cos(a1) * r, y1 = cy + std::sin(a1) * r;
        double x2 = cx + std::cos(a2) * r, y2 = cy + std::sin(a2) * r;
        segment(p, x1, y1, x2, y2, pal("white"), std::max(1.5, r * 0.22));
        double back = rad(i * 120 + 105 - 150);
        double ax = x2 + std::cos(back) * r * 0.45, ay = y2 + std::sin(back) * r * 0.45;
        // The head is built from a point 0.45 r behind the line's end. The tip goes 0.3 of that
        // distance past the end, and the other two corners lie half of it to either side, at right
        // angles: swapping the differences and negating one turns the direction by 90 degrees.
        polyPath(cr, {{x2 + (x2 - ax) * 0.3, y2 + (y2 - ay) * 0.3},
                      {ax + (y2 - ay) * 0.5, ay - (x2 - ax) * 0.5},
                      {ax - (y2 - ay) * 0.5, ay + (x2 - ax) * 0.5}});
        p.fillOnly(pal("white"));
    }
}

}  // namespace art::drawing
