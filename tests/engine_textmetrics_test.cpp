// Fitting one line of text to a width, with metrics whose widths a reader can work out.

#include <gtest/gtest.h>

#include <string>

#include "engine/textmetrics.h"

namespace {

// Every glyph half as wide as the font is large, bold or not.
class HalfEm : public engine::FontMetrics {
  public:
    double lineWidth(const std::string& text, double fontSize, bool) const override {
        return static_cast<double>(text.size()) * fontSize / 2;
    }
    double lineHeight(double fontSize, bool) const override { return fontSize; }
};

// Installs the metrics for one test and gives back those that were in use.
class WithMetrics {
  public:
    explicit WithMetrics(const engine::FontMetrics& m) : before_(&engine::fontMetrics()) {
        engine::installFontMetrics(&m);
    }
    ~WithMetrics() { engine::installFontMetrics(before_); }

  private:
    const engine::FontMetrics* before_;
};

}  // namespace

// A line keeps its size where it fits; otherwise it takes the largest whole size below
// that fits.
TEST(TextMetrics, ALineTooWideTakesTheLargestWholeSizeThatFits) {
    const HalfEm halfEm;
    const WithMetrics use(halfEm);
    struct Case {
        const char* what;
        int glyphs;
        double size, maxWidth;
        double fitted;
    } cases[] = {
        {"fits", 10, 19, 100, 19},  // 95 wide
        {"fits exactly", 10, 19, 95, 19},
        {"a little too wide", 10, 19, 94.9, 18},  // 90 at 18
        {"far too wide", 20, 19, 100, 10},        // 100 at 10
        {"between two sizes", 20, 19, 105, 10},   // 110 at 11
        {"a fractional size too wide", 10, 18.5, 90, 18},
        {"no size fits", 50, 19, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text(static_cast<size_t>(c.glyphs), 'x');
        EXPECT_DOUBLE_EQ(engine::fittingFontSize(text, c.size, true, c.maxWidth), c.fitted);
    }
}
