#pragma once

// Matching pairs: four pictures on the left, four on the right. A picture picked on one
// side and then one on the other are joined by a line; each picture keeps at most one
// line. The door opens once the four lines standing are the room's four pairs.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "rooms/framework/reports.h"

namespace room {

// A column's hit rectangles: x1 and x2, then y1 and y2 of rows 1 to 4.
using Column = std::array<double, 10>;
inline constexpr Column leftColumn{0, 100, 40, 120, 130, 190, 205, 265, 290, 350};
inline constexpr Column rightColumn{200, 300, 40, 120, 130, 190, 205, 265, 290, 350};

// A left row and a right row, 1 to 4; the line between them is number (left - 1) * 4 + right.
struct Pair {
    int left, right;
};
constexpr int lineNumber(Pair p) { return (p.left - 1) * 4 + p.right; }

struct MatchingArt {
    std::vector<std::unique_ptr<engine::Image>> pictures;  // left rows 1 to 4, right rows 1 to 4
    std::vector<std::unique_ptr<engine::Line>> lines;      // in number order, all hidden
};

// The eight pictures (files in the room's folder, left rows then right rows), already
// sliding in from the sides (800 ms, elastic, registered as "DROG1" to "DROG8"), and the
// sixteen lines. Every touch phase on a picture runs the matching at the touch point; the
// event after the four pairs first stand reports the matching solved (on every such
// event, as long as they stand).
MatchingArt matchingObjects(const std::string& dir, const std::array<std::string, 8>& files,
                            const std::array<Pair, 4>& pairs, const Column& left,
                            const Column& right, const Reports& reports);

}  // namespace room
