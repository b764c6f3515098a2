#pragma once

// The system font in the browser: DejaVu Sans, shipped with the page as a web font and
// measured by the canvas, at the size and with the rounding the window measures it, so
// that a text covers the same box in the browser as in the window.

#include <map>
#include <string>
#include <utility>

#include "engine/textmetrics.h"

namespace engine::web {

class CanvasFontMetrics : public FontMetrics {
  public:
    double lineWidth(const std::string& text, double fontSize, bool bold) const override;
    double lineHeight(double fontSize, bool bold) const override;

    static constexpr double measureSize = 256;
    // Widths kept; past this the cache starts again, as changing texts (a clock) would
    // otherwise grow it without end.
    static constexpr size_t keptWidths = 4096;

  private:
    mutable std::map<std::pair<std::string, bool>, double> widths_;
};

}  // namespace engine::web
