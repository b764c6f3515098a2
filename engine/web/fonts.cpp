/*
 * Measures text through the page's canvas at one fixed size and scales the result to the size
 * asked for, so one cached width per text and weight serves every font size.
 */
#include "engine/web/fonts.h"

#include "engine/web/js.h"

namespace engine::web {

double CanvasFontMetrics::lineWidth(const std::string& text, double fontSize, bool bold) const {
    if (text.empty()) return 0;
    const auto key = std::make_pair(text, bold);
    auto it = widths_.find(key);
    if (it == widths_.end()) {
        if (widths_.size() >= keptWidths) widths_.clear();
        it = widths_.emplace(key, nrjs_measure(text.c_str(), bold ? 1 : 0)).first;
    }
    // A text 512 wide at the measuring size of 256 is 32 wide at size 16.
    return it->second * fontSize / measureSize;
}

double CanvasFontMetrics::lineHeight(double fontSize, bool bold) const {
    return nrjs_line_height(bold ? 1 : 0) * fontSize / measureSize;
}

}  // namespace engine::web
