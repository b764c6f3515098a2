#pragma once

// The one palette of the game's pictures: muted greys for rooms and furniture, clear
// colours kept for the things a puzzle depends on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
    Color darker(double f = 0.62) const { return {r * f, g * f, b * f, a}; }
    Color lighter(double f = 0.35) const {
        return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f, a};
    }
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// A palette name ("wall", "red") or "#rrggbb"; nothing when it is neither.
std::optional<Color> parseColor(std::string_view text);
// Every palette name, for error messages and the README.
std::vector<std::string> paletteNames();
// A palette colour by name; the name must exist.
Color paletteColor(std::string_view name);

}  // namespace art
