/*
 * Measures text and breaks it into lines, using the installed metrics or a built-in estimate while
 * there are none. layoutText and fittingFontSize fetch the metrics afresh on each call, so a block
 * laid out earlier keeps its old sizes when other metrics are installed. The installed object is
 * held by bare pointer and must outlive its use here.
 */
#include "engine/textmetrics.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

// Close to the system font's advance widths, for when no font file is at hand.
class EstimatedMetrics : public FontMetrics {
  public:
    double lineWidth(const std::string& text, double fontSize, bool bold) const override {
        size_t glyphs = 0;
        // Counts UTF-8 code points: continuation bytes (10xxxxxx) are skipped, so a two-byte "é"
        // adds one.
        for (unsigned char c : text) glyphs += (c & 0xC0) != 0x80;
        return static_cast<double>(glyphs) * fontSize * (bold ? 0.63 : 0.58);
    }
    double lineHeight(double fontSize, bool) const override { return fontSize * 1.17; }
};

const EstimatedMetrics estimate;
const FontMetrics* installed = nullptr;

}  // namespace

const FontMetrics& fontMetrics() { return installed ? *installed : estimate; }

void installFontMetrics(const FontMetrics* metrics) { installed = metrics; }

TextBlock layoutText(const std::string& text, double fontSize, bool bold, double wrapWidth) {
    const FontMetrics& m = fontMetrics();
    TextBlock block;
    block.lineHeight = m.lineHeight(fontSize, bold);
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        if (wrapWidth <= 0) {
            block.lines.push_back(paragraph);
            continue;
        }
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A word wider than wrapWidth still goes on a line of its own and sticks out; without
            // the empty test a blank line would come before it.
            if (!line.empty() && m.lineWidth(candidate, fontSize, bold) > wrapWidth) {
                block.lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Also reached with no words, so a blank paragraph keeps its line when wrapping.
        block.lines.push_back(line);
    }
    // getline yields nothing for an empty text; one blank line gives it a height.
    if (block.lines.empty()) block.lines.push_back("");
    for (const std::string& line : block.lines) {
        block.width = std::max(block.width, m.lineWidth(line, fontSize, bold));
    }
    if (wrapWidth > 0) block.width = wrapWidth;  // a wrapped text is as wide as its box
    block.height = block.lineHeight * static_cast<double>(block.lines.size());
    return block;
}

double fittingFontSize(const std::string& text, double fontSize, bool bold, double maxWidth) {
    const FontMetrics& m = fontMetrics();
    if (m.lineWidth(text, fontSize, bold) <= maxWidth) return fontSize;
    // The largest whole size strictly below fontSize: 20 starts at 19, 20.5 at 20.
    double size = std::ceil(fontSize) - 1;
    while (size > 1 && m.lineWidth(text, size, bold) > maxWidth) size -= 1;
    return std::max(size, 1.0);
}

}  // namespace engine
