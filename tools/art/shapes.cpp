#include "tools/art/shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art/drawing.h"
#include "tools/art/kinds.h"

namespace art {

using namespace drawing;

namespace {

// draw() applies alpha and rotate itself and the Painter's getters read the other three, so a row
// in the table lists only the options its shape adds.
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
        {"keypad", "keypad x1 x2 y1 y2 [digits=N]", G::Box, 4, 4, 1, {}, 0, 0,
         {{"digits", O::Number}}, drawKeypad},
        {"terminal", "terminal x1 x2 y1 y2 [slots=N] [cells=N] [dash=K] [triangle]", G::Box, 4, 4,
         1, {"triangle"}, 0, 0, {{"slots", O::Number}, {"cells", O::Number}, {"dash", O::Number}},
         drawTerminal},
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

// The table is built on the first call and never changes afterwards, so pointers into it stay
// valid until the program ends.
const std::vector<ShapeSpec>& shapes() {
    static const std::vector<ShapeSpec> all = makeShapes();
    return all;
}

// Compares the kind exactly, row by row, and gives null when no row has it. The pointer belongs to
// the shared table and must not be freed.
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

// Elements are painted in list order, so a later one covers an earlier one where they overlap.
void Painter::drawAll(const std::vector<Element>& elements) {
    for (const auto& e : elements) draw(e);
}

void Painter::draw(const Element& e) {
    const ShapeSpec* shapeInfo = findShape(e.kind);
    // Leaving here, before the depth count and cairo_save, keeps both balanced for a kind that has
    // no row.
    if (!shapeInfo || !shapeInfo->draw) return;
    // A shape's function may call draw() again for shapes inside it. Thirty-two levels are allowed
    // and the next one throws, which ends a shape that keeps using itself.
    if (++depth_ > 32) throw DescriptionError(e.where, "shapes used inside each other too deeply");
    cairo_save(cr_);
    // cairo_save does not cover the current path, so leftovers from earlier drawing would
    // otherwise join this shape's outline.
    cairo_new_path(cr_);
    double alpha = number(e, "alpha", 1);
    // A translucent shape is drawn at full strength into a group and blended once at the end.
    // Without the group, its overlapping parts, such as a line over its fill, would show through
    // each other.
    if (alpha < 1) cairo_push_group(cr_);
    double rotate = number(e, "rotate", 0);
    bool flip = e.has("flip");
    if (rotate != 0 || flip) {
        double px = 0, py = 0;
        const auto& n = e.numbers;
        // Picks the point that stays still. A box lists both x values before the y values, so 10
        // 30 40 80 turns about (20, 60). Circles, points and point lists use their first pair, and
        // Whole keeps the origin. The indexing relies on the element having at least its row's
        // minimum of numbers.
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
        // Cairo applies the last transform given to the coordinates first: the pivot moves to the
        // origin, then the shape is mirrored, turned and moved back. With the pivot at x = 20, a
        // flip takes x = 10 to -10, then 10, then 30.
        cairo_translate(cr_, px, py);
        if (rotate != 0) cairo_rotate(cr_, rotate * pi / 180);
        if (flip) cairo_scale(cr_, -1, 1);
        cairo_translate(cr_, -px, -py);
    }
    shapeInfo->draw(*this, e);
    if (alpha < 1) {
        cairo_pop_group_to_source(cr_);
        // Values of 1 or more never get here, and negative ones are clamped to 0, which leaves the
        // shape invisible.
        cairo_paint_with_alpha(cr_, std::max(0.0, alpha));
    }
    // Undoes the transform and whatever source or line settings the shape's function left, so the
    // next element starts from the same state.
    cairo_restore(cr_);
    --depth_;
}

// The dereference needs a colour text that parseColor accepts, so the option must have been
// checked before drawing. Only a missing option gives the fallback.
Color Painter::fill(const Element& e, Color fallback) const {
    auto f = e.option("fill");
    return f.empty() ? fallback : *parseColor(f);
}

// A missing option also counts as having a line; only the word none turns it off.
bool Painter::hasLine(const Element& e) const { return e.option("line") != "none"; }

// Gives a usable colour even for none, a darker shade of the fill. It is width() that then keeps
// the outline from being drawn.
Color Painter::line(const Element& e, Color fill) const {
    auto l = e.option("line");
    if (l.empty() || l == "none") return fill.darker();
    return *parseColor(l);
}

// line=none wins over an explicit width, and the 0 makes fillStroke() skip the stroke.
double Painter::width(const Element& e, double fallback) const {
    if (!hasLine(e)) return 0;
    return number(e, "width", fallback);
}

// The path is used up either way: by cairo_fill when there is no line, otherwise by the stroke.
// The line goes on second, so its inner half covers the edge of the fill.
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
    // The determinant is the area scale, and its root is the geometric mean of the two directions.
    // Inside a shape stretched 4 times across and not at all down, the ratio is 4 and the scale 2,
    // so a width of 1.5 becomes 3. Rotation leaves the determinant alone, and abs drops the minus
    // sign a flip brings.
    double det = std::abs(now.xx * now.yy - now.xy * now.yx);
    double baseDet = std::abs(base_.xx * base_.yy - base_.xy * base_.yx);
    double scale = baseDet > 0 ? std::sqrt(det / baseDet) : 1;
    cairo_save(cr_);
    // Cairo has already transformed the path's points, so changing the matrix now affects the pen
    // and not the outline. The restore below brings the shape's own matrix back for further
    // drawing.
    cairo_set_matrix(cr_, &base_);
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
    cairo_set_line_width(cr_, width * scale);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Painter::fillOnly(Color fill) { fillStroke(fill, std::nullopt, 0); }

}  // namespace art
