#pragma once

// Text measurement: every backend lays text out with the same metrics, so a text
// covers the same box in the window and headless.

#include <string>
#include <vector>

namespace engine {

struct TextBlock {
    std::vector<std::string> lines;
    double width = 0;
    double height = 0;
    double lineHeight = 0;
};

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // Width of one line of text at a font size in content units.
    virtual double lineWidth(const std::string& text, double fontSize, bool bold) const = 0;
    virtual double lineHeight(double fontSize, bool bold) const = 0;
};

// The metrics in use; until a font is installed, an estimate of the system font's.
const FontMetrics& fontMetrics();
void installFontMetrics(const FontMetrics* metrics);  // nullptr restores the estimate

// Breaks text into lines at spaces and newlines so that none exceeds wrapWidth (0: only
// at newlines).
TextBlock layoutText(const std::string& text, double fontSize, bool bold, double wrapWidth);

// The size at which one line of text fits in maxWidth: fontSize where it fits, else the
// largest whole size below it that does (at least 1).
double fittingFontSize(const std::string& text, double fontSize, bool bold, double maxWidth);

}  // namespace engine
