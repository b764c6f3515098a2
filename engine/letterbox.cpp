/*
 * Works out how the content sits in a window and how double-resolution image files are named.
 */
#include "engine/letterbox.h"

#include <algorithm>

namespace engine {

Viewport letterbox(double width, double height) {
    if (width <= 0 || height <= 0) return {};
    // The smaller ratio lets both sides fit. A 640 by 1136 window gives a scale of 2, no side
    // bars, and bars of (1136 - 960) / 2 = 88 above and below.
    const double scale = std::min(width / contentWidth, height / contentHeight);
    return {scale, (width - contentWidth * scale) / 2, (height - contentHeight * scale) / 2};
}

std::string doubleResolutionName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The comparison also passes over a dot in a directory name: "shots.d/icon" becomes
    // "shots.d/icon@2x".
    const size_t dot = path.find_last_of('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot <= nameStart) return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

}  // namespace engine
