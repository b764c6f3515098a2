// Flags by their codes.

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art/drawing.h"
#include "tools/art/kinds.h"
#include "tools/art/shapes.h"

namespace art::drawing {
namespace {

// Splits the box into equal bands, left to right when vertical, otherwise top to bottom. Naming a
// colour twice in a row makes a double band, which is how red, yellow, yellow, red gives
// proportions of 1:2:1.
void stripes(Painter& p, const Box& b, std::initializer_list<Color> colors, bool vertical) {
    // Held as a double so that i / n is a fraction and not an integer division.
    double n = static_cast<double>(colors.size());
    int i = 0;
    for (const Color& c : colors) {
        Box s = vertical ? b.part(i / n, (i + 1) / n, 0, 1) : b.part(0, 1, i / n, (i + 1) / n);
        rectPath(p.cr(), s);
        p.fillOnly(c);
        ++i;
    }
}

// Paints a full disc, then hides part of it under a smaller disc moved by dx, dy. The second disc
// is painted, not cut out, so bg has to match a plain ground already lying behind the crescent.
void crescent(Painter& p, double cx, double cy, double r, double dx, double dy, Color c, Color bg) {
    circlePath(p.cr(), cx, cy, r);
    p.fillOnly(c);
    circlePath(p.cr(), cx + dx, cy + dy, r * 0.82);
    p.fillOnly(bg);
}

}  // namespace

// The last word other than "flip" is taken as the code. A code that matches no branch leaves the
// box unpainted but still outlined.
void drawFlag(Painter& p, const Element& e) {
    cairo_t* cr = p.cr();
    Box b = box(e);
    std::string code;
    for (const auto& w : e.words)
        if (w != "flip") code = w;
    const Color red{0.8, 0.1, 0.15, 1}, white{1, 1, 1, 1}, blue{0.0, 0.2, 0.55, 1},
        green{0.0, 0.45, 0.22, 1}, black{0.05, 0.05, 0.05, 1}, yellow{1, 0.85, 0.0, 1};
    // The clip keeps thick diagonals and other overhanging shapes inside the flag. It also uses up
    // the path, so the outline at the end has to build the rectangle again.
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
        // The pen never gets thinner than 0.8, so the ring still shows on a small flag; at a
        // height of 100 it is 3 wide.
        p.stroke(blue, std::max(0.8, b.h() * 0.03));
    } else if (code == "PK") {
        stripes(p, b, {white, green, green, green}, true);
        // The crescent and star are placed within the green three quarters, not the whole flag.
        // The covering disc moves up and to the right, which leaves the crescent thickest at the
        // lower left.
        Box g = b.part(0.25, 1, 0, 1);
        crescent(p, g.cx() - g.w() * 0.03, g.cy() + g.h() * 0.04, g.h() * 0.3, g.h() * 0.09,
                 -g.h() * 0.07, white, green);
        starPath(cr, g.cx() + g.w() * 0.13, g.cy() - g.h() * 0.13, g.h() * 0.1, 5, 0.4, 20);
        p.fillOnly(white);
    } else if (code == "UK") {
        stripes(p, b, {blue}, false);
        // All widths follow from t, and the order of painting matters, since the upright cross
        // must cover the diagonals. At a height of 100 the white diagonals are 20 wide with 7 of
        // red on them, and the white cross is 34 wide with 20 of red.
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
        // Seven stripes deep, so its lower edge falls exactly on a stripe border.
        Box canton = b.part(0, 0.42, 0, 7 / 13.0);
        rectPath(cr, canton);
        p.fillOnly(blue);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                // Odd rows shift right by 0.3 of a column. Dividing by 5.3 makes room for that
                // shift: even rows start as far from the left edge, 0.5 / 5.3, as odd rows end
                // from the right.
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
        // Centres of the small stars as fractions across and down the flag, curving round the
        // right of the large one.
        const double small[][2] = {{0.33, 0.12}, {0.4, 0.22}, {0.4, 0.36}, {0.33, 0.46}};
        for (auto [fx, fy] : small) {
            starPath(cr, b.x(fx), b.y(fy), b.h() * 0.055, 5, 0.4, 30);
            p.fillOnly(yellow);
        }
    } else if (code == "TH") {
        stripes(p, b, {red, white, blue, blue, white, red}, false);
    } else if (code == "OM") {
        stripes(p, b, {white, red, green}, false);
        // Painted after the stripes, because it covers their left ends.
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
        // Nine joined curves, each 0.07 of the width, run from 0.2 to 0.83. Odd and even ones use
        // different control heights, which varies the strokes.
        for (int i = 0; i < 9; ++i)
            cairo_curve_to(cr, b.x(0.2 + i * 0.07 + 0.02), b.y(i % 2 ? 0.25 : 0.35),
                           b.x(0.2 + i * 0.07 + 0.05), b.y(i % 2 ? 0.44 : 0.3),
                           b.x(0.2 + (i + 1) * 0.07), b.y(0.38));
        p.stroke(white, std::max(0.8, b.h() * 0.05));
        segment(p, b.x(0.22), b.y(0.66), b.x(0.8), b.y(0.66), white, std::max(0.8, b.h() * 0.05));
        segment(p, b.x(0.24), b.y(0.6), b.x(0.24), b.y(0.72), white, std::max(0.8, b.h() * 0.04));
    }
    // The clip must go before the outline is drawn, or the half of the line outside the box would
    // be cut off.
    cairo_restore(cr);
    rectPath(cr, b);
    p.stroke(pal("ink"), 1);
}

}  // namespace art::drawing
