// The room itself: walls, door, windows, keypads and terminals, bulbs, frames and
// furniture.

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art/drawing.h"
#include "tools/art/kinds.h"
#include "tools/art/shapes.h"

namespace art::drawing {

// Paints from back to front over the whole area: wall, ceiling, corners, floor, skirting. It
// covers whatever was drawn before it, so a room's walls belong ahead of its other elements.
void drawWalls(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    double floorY = number(e, "floor", 290);
    Color wall = e.option("wall").empty() ? pal("wall") : *parseColor(e.option("wall"));
    Color floor =
        e.option("floorcolor").empty() ? pal("floor") : *parseColor(e.option("floorcolor"));
    // Boxes list left, right, top, bottom. This one reaches far beyond the 320 by 380 that every
    // screen shows, so that wider pictures have no bare margin.
    Box whole{-200, 600, -200, 700};
    rectPath(cr, whole);
    p.fillOnly(wall);
    // A ceiling band and the two corners of the room give it depth.
    rectPath(cr, {-200, 600, -200, 4});
    p.fillStroke(pal("ceiling"), pal("ceiling").darker(0.8), 1.5);
    // The corners stand at -6 and 326, just outside the 0 to 320 strip, so they appear only where
    // a picture shows more than that. They run from the lower edge of the ceiling band down to the
    // floor.
    segment(p, -6, 4, -6, floorY, wall.darker(0.85), 1.5);
    segment(p, 326, 4, 326, floorY, wall.darker(0.85), 1.5);
    rectPath(cr, {-200, 600, floorY, 700});
    p.fillOnly(floor);
    // With the floor at 290 these lines lie at 318 and 352. The gaps grow from 28 to 34 towards
    // the viewer, which makes the floor recede.
    for (double y : {floorY + 28, floorY + 62}) segment(p, -200, y, 600, y, floor.darker(0.88), 1);
    // Drawn after wall, corners and floor, so that it hides the seam where they meet: from 283 to
    // 290 with the default floor.
    rectPath(cr, {-200, 600, floorY - 7, floorY});
    p.fillStroke(pal("skirting"), pal("skirting").darker(0.75), 1);
}

// A closed door is finished at the early return below; an open one is built up from the light
// behind it to the light in front of it.
void drawDoor(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color leaf = p.fill(e, pal("door"));
    // Six units wider than the door at the left, right and top but level with it at the bottom, so
    // both stand on the floor. The door is painted over it and leaves just that border showing.
    Box frame{b.x1 - 6, b.x2 + 6, b.y1 - 6, b.y2};
    rectPath(cr, frame);
    p.fillStroke(pal("wooddark"), pal("wooddark").darker(), 1.5);
    if (!e.has("open")) {
        rectPath(cr, b);
        p.fillStroke(leaf, leaf.darker(), 1.5);
        // Two raised panels, a little lighter than the leaf. On a leaf 100 units high they run
        // from 8 to 45 and from 55 to 92.
        for (auto part : {b.part(0.15, 0.85, 0.08, 0.45), b.part(0.15, 0.85, 0.55, 0.92)}) {
            rectPath(cr, part, 2);
            p.fillStroke(leaf.lighter(0.08), leaf.darker(0.8), 1.2);
        }
        // The knob grows with the door but keeps a radius of at least 2.5: a door 40 wide would
        // give 2 and gets 2.5, one 80 wide gets 4.
        circlePath(cr, b.x(0.84), b.y(0.52), std::max(2.5, b.w() * 0.05));
        p.fillStroke(pal("brass"), pal("brass").darker(), 1.2);
        return;
    }
    // Open: bright light beyond, the leaf swung inwards on its left hinge, and the
    // light falling on the floor in front.
    rectPath(cr, b);
    p.fillStroke(pal("light"), pal("wooddark").darker(), 1.5);
    // White in the middle, turning warm towards the edges. The radius is 0.6 of the longer side,
    // so 120 for a door of 100 by 200, whose corners are about 112 from the centre: the change of
    // colour reaches them without a visible ring.
    cairo_pattern_t* glow = cairo_pattern_create_radial(b.cx(), b.cy(), 0, b.cx(), b.cy(),
                                                        std::max(b.w(), b.h()) * 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.93, 0.7, 1);
    // One unit inside the box, so the glow does not paint over the outline just drawn.
    rectPath(cr, b.inset(1));
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // Drops the reference that creating the pattern gave us; the context holds its own for as long
    // as the pattern is its source.
    cairo_pattern_destroy(glow);
    // The hinge side keeps its full height, while the free edge runs only from 0.07 to 0.95 of it.
    // That shortening makes the leaf look turned away into the light.
    polyPath(cr, {{b.x1, b.y1}, {b.x(0.3), b.y(0.07)}, {b.x(0.3), b.y(0.95)}, {b.x1, b.y2}});
    p.fillStroke(leaf.darker(0.8), leaf.darker(0.55), 1.5);
    circlePath(cr, b.x(0.26), b.y(0.52), std::max(2.0, b.w() * 0.04));
    p.fillStroke(pal("brass"), pal("brass").darker(), 1);
    // The pool of light starts as wide as the door and flares out by 0.35 of its width on each
    // side: a door of 100 by 200 lights a strip 170 wide at its far edge, 44 below the door. It
    // lies outside the element's box and is see-through, so the floor lines stay visible.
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
    // "night" changes nothing but the colour of the pane.
    p.fillStroke(e.has("night") ? pal("screen") : pal("water").lighter(0.3), pal("steel"), 1);
    // The bars come after the pane, as they lie on top of it, and share the white of the frame.
    segment(p, glass.cx(), glass.y1, glass.cx(), glass.y2, pal("white"), 3);
    segment(p, glass.x1, glass.cy(), glass.x2, glass.cy(), pal("white"), 3);
    // The sill sticks out 4 units to the left, right and below, so a window takes more room than
    // its box.
    rectPath(cr, {b.x1 - 4, b.x2 + 4, b.y2, b.y2 + 4});
    p.fillStroke(pal("white"), pal("steel"), 1);
}

// The keys lie as on the number pad it opens: 1 to 4, 5 to 8, 9 and 0, then the red
// clear key and the green enter key. `digits=N` shows N places on the display.
void drawKeypad(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e).inset(3);
    rectPath(cr, b, 4);
    p.fillStroke(p.fill(e, pal("steel")), pal("steel").darker(), 1.5);
    const Color lcd{0.55, 0.75, 0.55, 1};
    const int digits = static_cast<int>(number(e, "digits", 0));
    Box display = b.part(0.12, 0.88, 0.07, 0.22);
    if (digits > 0) {
        // Just as wide as its digits, a place for each.
        const double place = std::min(display.h() * 0.8, display.w() / digits);
        const double w = place * digits + display.h() * 0.3;
        display = {b.cx() - w / 2, b.cx() + w / 2, display.y1, display.y2};
    }
    rectPath(cr, display, 2);
    p.fillStroke(lcd, pal("ink"), 1);
    for (int i = 0; i < digits; ++i) {
        const double place = (display.w() - display.h() * 0.3) / digits;
        const double x = display.x1 + display.h() * 0.15 + place * i;
        segment(p, x + place * 0.2, display.y(0.78), x + place * 0.8, display.y(0.78), pal("ink"),
                1.2);
    }
    const double top = b.y(0.28), rowH = b.h() * 0.62 / 4;
    const double left = b.x(0.08), keyW = b.w() * 0.84 / 4;
    auto key = [&](double x1, double x2, int row, Color c) {
        Box k{x1 + keyW * 0.1, x2 - keyW * 0.1, top + row * rowH + rowH * 0.14,
              top + (row + 1) * rowH - rowH * 0.14};
        rectPath(cr, k, 1.5);
        p.fillStroke(c, pal("ink"), 0.8);
    };
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            key(left + col * keyW, left + (col + 1) * keyW, row, pal("lightgrey"));
    for (int col = 1; col < 3; ++col)
        key(left + col * keyW, left + (col + 1) * keyW, 2, pal("lightgrey"));
    key(left, left + 2 * keyW, 3, pal("red"));
    key(left + 2 * keyW, left + 4 * keyW, 3, pal("green"));
}

// `dash=K` puts a fixed "-" at place K among the letters, as on a panel with a sign
// between its fields; `triangle` sets three cells as the panel does, one above two.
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
    int dash = static_cast<int>(number(e, "dash", 0));
    int count = slots + cells + (dash > 0 ? 1 : 0);
    if (count == 0) {
        label(cr, "_", s.x(0.3), s.cy(), s.h() * 0.5, true, Color{0.6, 0.9, 0.7, 1});
        return;
    }
    if (e.has("triangle") && cells == 3 && slots == 0) {
        const double size = std::min(s.w() * 0.3, s.h() * 0.36);
        const double places[3][2] = {
            {s.x(0.22), s.y(0.7)}, {s.cx(), s.y(0.3)}, {s.x(0.78), s.y(0.7)}};
        for (const auto& c : places) {
            rectPath(cr, {c[0] - size / 2, c[0] + size / 2, c[1] - size / 2, c[1] + size / 2},
                     size * 0.2);
            p.fillStroke(Color{0.3, 0.3, 0.3, 1}, pal("lightgrey"), 1);
        }
        return;
    }
    double step = s.w() / count;
    double size = std::min(step * 0.8, s.h() * 0.6);
    for (int i = 0, field = 0; i < count; ++i) {
        double cx = s.x1 + step * (i + 0.5);
        if (i + 1 == dash) {
            label(cr, "-", cx, s.cy(), size, true, pal("white"));
        } else if (field++ < slots) {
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
    // The radius is an optional third number; the first two, the centre, must be there.
    double r = e.numbers.size() > 2 ? e.numbers[2] : 8;
    // The height at which the cord begins, not its length. The default lies above the top of a
    // room, so the cord seems to hang from out of sight.
    double top = number(e, "cord", -60);
    bool lit = e.has("lit");
    // Ends 1.3 radii above the centre, inside the socket drawn later from 1.45 to 0.75 radii,
    // which hides the cord's end.
    segment(p, x, top, x, y - r * 1.3, pal("darkgrey"), 1.2);
    if (lit) {
        // The glow goes down before the bulb so that it lies behind the glass. It fades to full
        // transparency at 3.2 radii, exactly where the circle ends, so no rim shows: for radius 8,
        // from 4 out to 25.6.
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r * 0.5, x, y, r * 3.2);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.55, 0.8);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.55, 0);
        circlePath(cr, x, y, r * 3.2);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        for (int i = 0; i < 8; ++i) {
            // Eight rays, 45 degrees apart. The half step of 22.5 at the start keeps any of them
            // from pointing straight up along the cord.
            double a = rad(22.5 + i * 45);
            segment(p, x + std::cos(a) * r * 1.6, y + std::sin(a) * r * 1.6,
                    x + std::cos(a) * r * 2.4, y + std::sin(a) * r * 2.4, pal("orange"), 1.3);
        }
    }
    rectPath(cr, {x - r * 0.45, x + r * 0.45, y - r * 1.45, y - r * 0.75}, 1);
    p.fillStroke(pal("steel"), pal("steel").darker(), 1);
    // Painted after the socket, whose lower end it covers, so the glass seems screwed in.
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
    // Several motifs reach past the picture area on purpose, such as hills down to 1.4 of its
    // height. The clip cuts them off at the mat, and the restore at the end lifts it for later
    // elements.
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
            // The snow shares the peak at (0.4, 0.25). Its left corner lies on the slope from (0,
            // 1): at height 0.4 four fifths of the climb are done, which gives 0.32 across. Moving
            // the peak means moving these points too.
            polyPath(cr, {{a.x(0.32), a.y(0.4)}, {a.x(0.4), a.y(0.25)}, {a.x(0.48), a.y(0.4)}});
            p.fillOnly(pal("white"));
        } else {
            circlePath(cr, a.x(0.75), a.y(0.3), a.m() * 0.14);
            p.fillOnly(pal("yellow"));
            // Runs from 0.6 to 1.4 down, so its middle sits on the lower edge and just the upper
            // half shows, as a hill.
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
        // The hull begins at 0.55, the waterline where the sail ends, and is drawn after the sea
        // so that it lies on top.
        rectPath(cr, a.part(0.25, 0.65, 0.55, 0.65));
        p.fillOnly(pal("brown"));
    } else if (art == "flower") {
        rectPath(cr, a);
        p.fillOnly(pal("paper"));
        segment(p, a.cx(), a.y(0.4), a.cx(), a.y(0.8), pal("leaf"), std::max(1.0, a.w() * 0.05));
        for (int i = 0; i < 5; ++i) {
            // Five petals, 72 degrees apart, make a full turn. The yellow centre follows and
            // covers their inner ends.
            double an = rad(i * 72);
            circlePath(cr, a.cx() + std::cos(an) * a.m() * 0.14,
                       a.y(0.35) + std::sin(an) * a.m() * 0.14, a.m() * 0.11);
            p.fillOnly(pal("pink"));
        }
        circlePath(cr, a.cx(), a.y(0.35), a.m() * 0.08);
        p.fillOnly(pal("yellow"));
        // The vase starts at 0.75 and the stem ends at 0.8, so drawing the vase last hides the
        // stem's foot.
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
        // A second disc in the colour of the sky, shifted right and up, bites into the lit one and
        // leaves a crescent open to the upper right. Both sky fills must stay the same colour.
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
        // Two doors make a pair; any other number is drawn as a single door, here and when open.
        if (doors == 2) {
            // Each door stops 0.75 short of the middle, which leaves a gap of 1.5 between them.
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
            // The single door has its handle near the right edge, so it opens on the left, where
            // the open version below draws it.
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
        // Spaces the shelves evenly: two of them lie at 1/3 and 2/3 of the height, and none at all
        // gives an empty inside. Without the cast the integer division would be 0 and put each
        // shelf at the top.
        double y = in.y(static_cast<double>(i) / (shelves + 1));
        rectPath(cr, {in.x1, in.x2, y - 1.5, y + 1.5});
        p.fillStroke(wood, wood.darker(), 0.8);
    }
    // Open doors stick out of the box: a pair by 0.22 of the width on each side, so a cupboard 100
    // wide spans 144, and a single door by 0.35 on the left alone.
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
    // The top's thickness follows the height but stays from 3 to 7: a table 40 high gets 4.8, one
    // 100 high would get 12 and is held at 7.
    double t = std::clamp(b.h() * 0.12, 3.0, 7.0);
    double leg = std::clamp(b.w() * 0.06, 3.0, 6.0);
    // The left leg starts 0.8 of a leg in from the edge. The right one starts 1.8 in and is one
    // leg wide, so it ends at the same distance from its own edge.
    for (double x : {b.x1 + leg * 0.8, b.x2 - leg * 1.8}) {
        rectPath(cr, {x, x + leg, b.y1 + t, b.y2});
        p.fillStroke(wood.darker(0.85), wood.darker(), 1.2);
    }
    // Drawn last, so the top's outline runs unbroken over the upper ends of the legs.
    rectPath(cr, {b.x1, b.x2, b.y1, b.y1 + t}, 1);
    p.fillStroke(wood, wood.darker(), 1.5);
}

void drawShelf(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    Color wood = p.fill(e, pal("wood"));
    for (double x : {b.x(0.15), b.x(0.85)}) {
        // The brackets are thin triangles tapering to a point below the box: for a board 6 high
        // they reach 9.6 further down, so space is needed under a shelf.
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
    // Each row is a leaf's centre across and down, then half its width and half its height, as
    // fractions of the box. The first spans 0.32 to 0.68 across and -0.02 to 0.62 down, where the
    // pot's rim begins.
    const double leaves[][4] = {{0.5, 0.3, 0.18, 0.32},
                                {0.3, 0.42, 0.2, 0.13},
                                {0.7, 0.42, 0.2, 0.13},
                                {0.38, 0.2, 0.12, 0.2},
                                {0.62, 0.22, 0.12, 0.2}};
    for (const auto& l : leaves) {
        ellipsePath(cr, {b.x(l[0] - l[2]), b.x(l[0] + l[2]), b.y(l[1] - l[3]), b.y(l[1] + l[3])});
        p.fillStroke(leaf, leaf.darker(), 1);
    }
    // The pot comes after the leaves so that they seem to grow out of it, and it narrows from 0.56
    // of the width at the rim to 0.36 at the base.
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
    // The inner ring is stroked without a fill, so the rug's own colour shows on both sides of it.
    p.stroke(c.lighter(0.3), 1.5);
}

}  // namespace art::drawing
