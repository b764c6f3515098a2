#pragma once

// The vocabulary of the descriptions: every element kind, what it takes and how it is
// drawn. The parser checks each element line against its kind's entry here.

#include <cairo.h>

#include <string_view>
#include <vector>

#include "tools/art/description.h"
#include "tools/art/palette.h"

namespace art {

enum class OptionType { Color, Number, Word, Colors };

// Where an element's numbers put it, for `rotate` and `flip`.
enum class Geometry { Box, Circle, Points, Point, Whole };

class Painter;
using DrawFunction = void (*)(Painter&, const Element&);

struct ShapeSpec {
    std::string_view kind;
    std::string_view usage;  // shown in errors, e.g. "door x1 x2 y1 y2 [open]"
    Geometry geometry;
    int minNumbers = 0;
    int maxNumbers = 0;  // -1: any number beyond minNumbers, in steps of numberStep
    int numberStep = 1;
    std::vector<std::string_view> words;  // the bare words it accepts; "*" accepts any one
    int minStrings = 0, maxStrings = 0;
    std::vector<std::pair<std::string_view, OptionType>> options;  // beyond the common ones
    DrawFunction draw = nullptr;
};

const std::vector<ShapeSpec>& shapes();
const ShapeSpec* findShape(std::string_view kind);
// The options every element takes: fill, line, width, alpha, rotate.
const std::vector<std::pair<std::string_view, OptionType>>& commonOptions();

// Draws elements on a Cairo context whose user space is the description's units.
class Painter {
  public:
    Painter(cairo_t* cr, const Description& description, bool sheet);
    cairo_t* cr() const { return cr_; }
    bool sheet() const { return sheet_; }
    const Description& description() const { return description_; }

    void drawAll(const std::vector<Element>& elements);
    void draw(const Element& element);

    // The element's colours: its option when given, else the shape's own.
    Color fill(const Element& e, Color fallback) const;
    Color line(const Element& e, Color fill) const;
    double width(const Element& e, double fallback = 1.5) const;
    bool hasLine(const Element& e) const;

    // Fills the current path, then strokes it with a line width in units whatever the
    // scale of the current macro.
    void fillStroke(Color fill, std::optional<Color> line, double width);
    void stroke(Color color, double width);
    void fillOnly(Color fill);

  private:
    cairo_t* cr_;
    const Description& description_;
    bool sheet_;
    cairo_matrix_t base_;
    double alpha_ = 1;
    int depth_ = 0;
};

}  // namespace art
