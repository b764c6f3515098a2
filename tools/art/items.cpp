// Things to find, use and recognise: the same drawing makes the item in the room and
// its icon.

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art/drawing.h"
#include "tools/art/kinds.h"
#include "tools/art/shapes.h"

namespace art::drawing {

// The arm is drawn first, so that the knob covers its far end and the pivot its near one.
void drawLever(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    double m = b.m();
    double px = b.x(0.28), py = b.y(0.78), tx = b.x(0.74), ty = b.y(0.22);
    // "down" moves both ends: the pivot goes up to 0.55 of the height and the knob drops to 0.95,
    // so the arm slopes down to the right instead of up.
    if (e.has("down")) ty = b.y(0.95), tx = b.x(0.9), py = b.y(0.55), px = b.x(0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The ink line is 1.5 wider than the metal one laid over it, which leaves an edge of 0.75 on
    // each side.
    segment(p, px, py, tx, ty, pal("ink"), m * 0.16 + 1.5);
    segment(p, px, py, tx, ty, pal("metal"), m * 0.16);
    circlePath(cr, tx, ty, m * 0.15);
    // Only the knob's fill can change with the element; its outline stays the dark red.
    p.fillStroke(p.fill(e, pal("red")), pal("red").darker(), 1.2);
    circlePath(cr, px, py, m * 0.12);
    p.fillStroke(pal("steel"), pal("steel").darker(), 1.2);
}

// Stacks the layers from the bottom up, each overlapping the one before. "raw" changes only the
// patty's colour and "cooked" only adds steam, so with neither word the patty is brown without
// steam.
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
    // Nine points, 0.115 apart, go from 0.04 to 0.96 of the width. Odd ones rise to 0.44 and even
    // ones return to 0.52, which makes four peaks.
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, b.x(0.04 + i * 0.115), b.y(i % 2 ? 0.44 : 0.52));
    // The lower edge at 0.56 lies over the top of the patty, which starts at 0.52, so no gap shows
    // between them.
    cairo_line_to(cr, b.x(0.96), b.y(0.56));
    cairo_line_to(cr, b.x(0.04), b.y(0.56));
    cairo_close_path(cr);
    p.fillStroke(pal("leaf"), pal("leaf").darker(), 1);
    // The bun's flat base at 0.46 comes down over the tips of the lettuce at 0.44.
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
        // The steam climbs to -0.32, almost a third of the height above the element's box, so it
        // needs free room there.
        for (double f : {0.3, 0.5, 0.7}) {
            cairo_move_to(cr, b.x(f), b.y(0.1));
            cairo_curve_to(cr, b.x(f - 0.08), b.y(-0.05), b.x(f + 0.08), b.y(-0.15), b.x(f),
                           b.y(-0.32));
            p.stroke(pal("lightgrey"), 1.5);
        }
    }
}

// The fish faces left. The tail is painted before the body, whose right end at 0.8 of the width
// covers the tail's point at 0.72.
void drawFish(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("orange"));
    polyPath(cr, {{b.x(0.72), b.cy()}, {b.x2, b.y1}, {b.x(0.92), b.cy()}, {b.x2, b.y2}});
    p.fillStroke(c, c.darker(), 1.2);
    ellipsePath(cr, b.part(0, 0.8, 0.1, 0.9));
    p.fillStroke(c, c.darker(), 1.2);
    // The tip of the fin reaches 0.08 of the height above the box.
    polyPath(cr, {{b.x(0.35), b.y(0.14)}, {b.x(0.5), b.y(-0.08)}, {b.x(0.58), b.y(0.16)}});
    p.fillStroke(c.darker(0.85), c.darker(), 1);
    double ex = b.x(0.2), ey = b.y(0.4), er = b.m() * 0.11;
    // "sad" swaps the round eye for a cross and bends the mouth the other way: its control points
    // lie above the ends, where the other mouth has them below.
    if (e.has("sad")) {
        segment(p, ex - er, ey - er, ex + er, ey + er, pal("ink"), 1.3);
        segment(p, ex - er, ey + er, ex + er, ey - er, pal("ink"), 1.3);
        cairo_move_to(cr, b.x(0.04), b.y(0.7));
        cairo_curve_to(cr, b.x(0.08), b.y(0.6), b.x(0.14), b.y(0.6), b.x(0.18), b.y(0.7));
        p.stroke(pal("ink"), 1.2);
    } else {
        circlePath(cr, ex, ey, er);
        p.fillStroke(pal("white"), pal("ink"), 1);
        // The pupil sits a little left of the eye's centre, so the fish looks the way it faces.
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
    // The extra 1 leaves room for the outline at the left edge.
    double cx = b.x1 + r + 1, cy = b.cy();
    // The shaft starts 0.6 of a radius from the ring's centre. That is under the ring, painted
    // later, but clear of its hole, which reaches only 0.42.
    rectPath(cr, {cx + r * 0.6, b.x2 - 1, cy - b.h() * 0.09, cy + b.h() * 0.09});
    p.fillStroke(c, c.darker(), 1.2);
    // The two teeth hang down from the shaft's centre line, so their upper ends merge into it.
    for (double f : {0.72, 0.86}) {
        rectPath(cr, {b.x(f), b.x(f) + b.w() * 0.08, cy, cy + b.h() * 0.32});
        p.fillStroke(c, c.darker(), 1.2);
    }
    // Under the even-odd rule the inner circle becomes a hole that shows the background. Both
    // circles must be in the same path for this to work.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circlePath(cr, cx, cy, r);
    circlePath(cr, cx, cy, r * 0.42);
    p.fillStroke(c, c.darker(), 1.2);
}

// Works from back to front: glass, water, the plastic bottle's ridges and label, then the cap.
// "plastic" and "full" are independent, so either kind can be full or empty.
void drawBottle(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    bool plastic = e.has("plastic");
    Color glass = plastic ? pal("glass").withAlpha(0.8) : Color{0.72, 0.86, 0.8, 0.75};
    Box body = b.part(0.18, 0.82, 0.32, 1);
    Box neck = b.part(0.36, 0.64, 0.08, 0.34);
    // Kept as a function because the shape is needed twice, first to paint the glass and later as
    // the clip for the water, and painting uses up the path.
    auto outline = [&] {
        cairo_move_to(cr, neck.x1, neck.y1);
        cairo_line_to(cr, neck.x1, neck.y2);
        cairo_curve_to(cr, body.x1, body.y1, body.x1, body.y1 + body.h() * 0.05, body.x1,
                       body.y(0.15));
        // Stops 2 short of the box so that the bottom outline stays inside it.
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
        // The rectangle is as wide as the whole box and the clip trims it to the bottle. The water
        // level is a fifth down the body: in a box 100 high, the body starts at 32 and the water
        // at 45.6.
        rectPath(cr, {b.x1, b.x2, body.y(0.2), b.y2});
        p.fillOnly(pal("water").withAlpha(0.9));
        segment(p, b.x1, body.y(0.2), b.x2, body.y(0.2), pal("blue"), 1);
        cairo_restore(cr);
    }
    if (plastic) {
        for (double f : {0.35, 0.85})
            segment(p, body.x1, body.y(f), body.x2, body.y(f), pal("steel").withAlpha(0.6), 1);
        // The label is opaque and comes after the water, which would otherwise tint it.
        rectPath(cr, body.part(0, 1, 0.45, 0.7));
        p.fillStroke(pal("blue"), pal("blue").darker(), 1);
        // Three small arches side by side, each 0.12 of the body's width, form a wave mark on the
        // label.
        for (double f : {0.3, 0.5, 0.7}) {
            cairo_move_to(cr, body.x(f - 0.06), body.y(0.6));
            cairo_curve_to(cr, body.x(f - 0.03), body.y(0.5), body.x(f + 0.03), body.y(0.5),
                           body.x(f + 0.06), body.y(0.6));
            p.stroke(pal("white"), 1);
        }
    }
    // The cap ends at 0.1 of the height and the neck starts at 0.08, so it covers the open top.
    rectPath(cr, b.part(0.33, 0.67, 0, 0.1), 1);
    p.fillStroke(plastic ? pal("blue") : pal("brown"), pal("ink"), 1);
}

// The sides taper from the full width at the rim to 0.7 of it at the base. Fill and water are
// partly transparent, so what lies behind shows through.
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
        // The ellipse is centred on the water's upper edge at 0.25, which makes the surface look
        // seen from slightly above.
        ellipsePath(cr, {b.x(0.05), b.x(0.95), b.y(0.22), b.y(0.28)});
        p.fillStroke(pal("water").lighter(0.3), pal("blue"), 0.8);
    }
    // The streak of light comes last so that it shows over the water as well.
    segment(p, b.x(0.2), b.y(0.15), b.x(0.27), b.y(0.85), pal("white"), 1.5);
}

// An uneven six-cornered outline with light creases. Only the base colour comes from the element;
// creases and edges are shades of it, so any colour keeps its contrast.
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
    // Each crease starts further right and lower than the last and slopes more: the first drops by
    // 0.005 of the height along its length, the last by 0.125.
    for (double f : {0.35, 0.55, 0.75})
        segment(p, b.x(f - 0.2), b.y(0.3 + f * 0.2), b.x(f + 0.15), b.y(0.2 + f * 0.5),
                c.lighter(0.4), 1.5);
    // Joins two corners of the outline, so the lower right part looks like a flap folded over.
    segment(p, b.x(0.3), b.y(0.95), b.x(0.95), b.y(0.35), c.darker(0.8), 1);
}

// The brush points to the upper right, built as handle, metal sleeve and bristles. The element's
// colour goes to the bristles only.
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
    // The base of the bristles is centred on 0.7, 0.3, exactly where the sleeve ends.
    polyPath(cr, {{b.x(0.64), b.y(0.24)}, {b.x(0.76), b.y(0.36)}, {b.x(0.95), b.y(0.05)}});
    Color paint = p.fill(e, pal("orange"));
    p.fillStroke(paint, paint.darker(), 1.2);
}

// Every measure is a multiple of r, taken from the shorter side, so the head stays round and
// centred in a box of any shape. The colours are fixed, and the element supplies nothing but its
// box.
void drawLion(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    double cx = b.cx(), cy = b.cy(), r = b.m() / 2;
    starPath(cr, cx, cy, r, 14, 0.78);
    p.fillStroke(Color{0.72, 0.38, 0.12, 1}, Color{0.45, 0.22, 0.06, 1}, 1.2);
    circlePath(cr, cx, cy, r * 0.7);
    p.fillStroke(Color{0.8, 0.45, 0.15, 1}, Color{0.5, 0.25, 0.08, 1}, 1);
    // Both ears come before the face, which then hides their inner edges. The signs -1 and 1
    // mirror one set of numbers, here and for the eyes and whiskers.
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
    // Two curves meet at 0.22 below the centre, just under the tip of the nose, and form both
    // halves of the mouth.
    cairo_move_to(cr, cx - r * 0.12, cy + r * 0.32);
    cairo_curve_to(cr, cx - r * 0.05, cy + r * 0.38, cx, cy + r * 0.3, cx, cy + r * 0.22);
    cairo_curve_to(cr, cx, cy + r * 0.3, cx + r * 0.05, cy + r * 0.38, cx + r * 0.12,
                   cy + r * 0.32);
    p.stroke(Color{0.35, 0.18, 0.1, 1}, 1);
    // The two whiskers on each side start 0.08 of r apart and end 0.2 apart, because dy counts 2.5
    // times at the outer end.
    for (double side : {-1.0, 1.0})
        for (double dy : {-0.04, 0.04})
            segment(p, cx + side * r * 0.2, cy + r * (0.26 + dy), cx + side * r * 0.5,
                    cy + r * (0.22 + dy * 2.5), Color{0.35, 0.18, 0.1, 1}, 0.8);
}

void drawBook(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("red"));
    // A book seen on the shelf is a plain strip with two brass bands. It returns here, so any
    // title is left out.
    if (e.has("spine")) {
        rectPath(cr, b, 1);
        p.fillStroke(c, c.darker(), 1.2);
        for (double f : {0.15, 0.85}) segment(p, b.x1, b.y(f), b.x2, b.y(f), pal("brass"), 1.2);
        return;
    }
    // The pages lie to the right and below, and the cover to the left and above, each short of the
    // full box. In a box 100 wide the pages take 4 to 100 and the cover 0 to 96, so a strip of 4
    // shows.
    rectPath(cr, {b.x1 + b.w() * 0.04, b.x2, b.y1 + b.h() * 0.02, b.y2}, 2);
    p.fillStroke(pal("paper"), pal("lightgrey").darker(), 1);
    rectPath(cr, {b.x1, b.x2 - b.w() * 0.04, b.y1, b.y2 - b.h() * 0.02}, 2);
    p.fillStroke(c, c.darker(), 1.5);
    rectPath(cr, {b.x1, b.x1 + b.w() * 0.1, b.y1, b.y2 - b.h() * 0.02}, 2);
    p.fillStroke(c.darker(0.8), c.darker(), 1);
    if (!e.strings.empty()) {
        // The title starts from 0.16 of the height and shrinks only if it is wider than 0.7 of the
        // book. Both calls ask for bold, as the measured width depends on it.
        double size = fitSize(cr, e.strings[0], b.w() * 0.7, b.h() * 0.16, true);
        label(cr, e.strings[0], b.x(0.54), b.y(0.14), size, true, pal("white"));
    }
}

void drawPaper(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    // Taken from the shorter side, so the corner folds at 45 degrees whatever the shape: a 200 by
    // 100 sheet gets a fold of 15.
    double fold = b.m() * 0.15;
    Color c = p.fill(e, pal("paper"));
    polyPath(cr,
             {{b.x1, b.y1}, {b.x2 - fold, b.y1}, {b.x2, b.y1 + fold}, {b.x2, b.y2}, {b.x1, b.y2}});
    p.fillStroke(c, pal("lightgrey").darker(0.8), 1.3);
    // Fills most of the corner that the sheet's outline cuts off with the turned-down flap, whose
    // slanted edge is that same cut.
    polyPath(cr, {{b.x2 - fold, b.y1}, {b.x2 - fold, b.y1 + fold}, {b.x2, b.y1 + fold}});
    p.fillStroke(c.darker(0.9), pal("lightgrey").darker(0.8), 1);
    // Starting at 0.2 in steps of 0.12 gives six lines, the last at 0.8 of the height.
    if (e.has("lines"))
        for (double f = 0.2; f < 0.9; f += 0.12)
            segment(p, b.x(0.1), b.y(f), b.x(0.9), b.y(f), pal("water"), 1);
}

// Drawn from the door outwards, so each part overlaps the one behind it. All shades derive from
// one colour, which keeps the knob of a piece when the element changes it.
void drawDoorknob(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color c = p.fill(e, pal("brass"));
    // Seen from the side: the round plate on the door, the neck, the knob.
    ellipsePath(cr, b.part(0.06, 0.26, 0.1, 0.9));
    p.fillStroke(c.darker(0.8), c.darker(0.55), 1.3);
    rectPath(cr, b.part(0.18, 0.46, 0.4, 0.6));
    p.fillStroke(c.darker(0.9), c.darker(0.55), 1.2);
    // The radius follows the shorter side to keep the knob round. It meets the neck, which ends at
    // 0.46, as long as the box is at most 1.5 times as wide as it is high.
    circlePath(cr, b.x(0.66), b.cy(), b.m() * 0.3);
    p.fillStroke(c, c.darker(0.55), 1.5);
    // A small light spot up and to the left of the knob's centre gives it its roundness.
    circlePath(cr, b.x(0.58), b.y(0.4), b.m() * 0.08);
    p.fillOnly(c.lighter(0.6));
}

// The element's colour goes to the body alone; the nozzle, tank and trigger curve have their own.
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
    // The nozzle begins at 0.85, exactly where the barrel ends, and points right.
    rectPath(cr, b.part(0.85, 0.98, 0.4, 0.5));
    p.fillStroke(pal("green"), pal("green").darker(), 1);
    // The tank dips to 0.38, just below the body's top edge at 0.35, so it seems set into it.
    // Being partly transparent, it lets that edge show through.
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
    // Six waves of 0.14 each carry the hem from 0.92 back to 0.08 of the width. Closing the path
    // then draws the left side up to the start.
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
    // Painted over the hanging length, whose straight top at 0.22 disappears behind the roll's
    // lower edge at 0.26.
    rectPath(cr, b.part(0.08, 0.92, 0.06, 0.26), b.h() * 0.04);
    p.fillStroke(c.lighter(0.2), pal("steel"), 1.2);
    // The end face of the roll is centred on 0.08, 0.16, and the small dot for its core uses the
    // same point.
    ellipsePath(cr, b.part(0.02, 0.14, 0.06, 0.26));
    p.fillStroke(c.lighter(0.3), pal("steel"), 1.2);
    circlePath(cr, b.x(0.08), b.y(0.16), b.m() * 0.03);
    p.fillOnly(pal("steel"));
}

void drawMap(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    const double xs[] = {0, 0.33, 0.66, 1};
    // The middle panel slopes the other way and is darker, so the sheet looks folded in three. The
    // upper edges meet at each fold: in a box 100 high they run from 6 to 0, back to 6 and again
    // to 0.
    for (int i = 0; i < 3; ++i) {
        double dy = i % 2 ? b.h() * 0.06 : 0;
        polyPath(cr, {{b.x(xs[i]), b.y1 + (i % 2 ? 0 : b.h() * 0.06)},
                      {b.x(xs[i + 1]), b.y1 + dy},
                      {b.x(xs[i + 1]), b.y2 - (i % 2 ? b.h() * 0.06 : 0)},
                      {b.x(xs[i]), b.y2 - dy}});
        p.fillStroke(i % 2 ? pal("paper").darker(0.93) : pal("paper"), pal("wooddark"), 1.2);
    }
    // The two patches are partly transparent, so the folds stay visible beneath them.
    ellipsePath(cr, b.part(0.12, 0.5, 0.2, 0.55));
    p.fillOnly(pal("leaf").withAlpha(0.8));
    ellipsePath(cr, b.part(0.45, 0.85, 0.45, 0.85));
    p.fillOnly(pal("leaf").withAlpha(0.8));
    // The mark lies on the second patch and is sized by the shorter side, so it stays a circle.
    circlePath(cr, b.x(0.62), b.y(0.58), b.m() * 0.08);
    p.fillStroke(pal("red"), pal("red").darker(), 1);
}

}  // namespace art::drawing
