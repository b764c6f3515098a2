/*
 * Runs a game of joining four left pictures to four right ones. matchingObjects builds the
 * pictures and lines, gives them to its caller and keeps plain pointers to them in one shared
 * Matching, which the touch handlers hold. A touch goes through run, which finds the row under the
 * finger, picks it, links it to a picture picked opposite and then tests for the win. The lines
 * must therefore live as long as a picture can be touched.
 */
#include "rooms/framework/matching.h"

#include <algorithm>
#include <optional>

#include "app/gamefields.h"
#include "app/globals.h"
#include "app/timer_transition_cancellation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "rooms/framework/hitrect.h"

namespace room {
namespace {

constexpr double pictureSize = 50;
constexpr double restX[] = {60, 245};  // left column, right column
constexpr double startX[] = {-60, 380};
constexpr double slideMs = 800;
constexpr double pickedAlpha = 0.6;
constexpr double restingAlpha = 0.9;

double rowY(int row) { return 80.0 * row; }

enum Side { left = 0, right = 1 };

// One visit's matching, shared by the eight pictures' handler.
struct Matching {
    engine::Image* pictures[2][4] = {};
    engine::Line* lines[4][4] = {};  // [left row][right row]
    HitRect rects[2][4] = {};
    std::array<Pair, 4> pairs{};
    bool picked[2] = {false, false};  // leftPicked, rightPicked
    bool justLinked = false;
    bool seenSolved = false;
    Reports reports;

    void run(double x, double y) {
        if (justLinked) {
            // The event after a connection only clears the picks.
            deselect(left);
            deselect(right);
            justLinked = false;
        } else if (auto hit = rectAt(x, y)) {
            pick(hit->first, hit->second);
        }
        checkWin();
    }

    std::optional<std::pair<Side, int>> rectAt(double x, double y) const {
        for (Side side : {left, right}) {
            for (int row = 0; row < 4; ++row) {
                if (rects[side][row].contains(x, y)) return std::pair{side, row};
            }
        }
        return std::nullopt;
    }

    // Clearing the side first leaves one picture selected there, so a second pick on the same side
    // replaces the first. With nothing picked opposite it stops and waits; otherwise the selected
    // field tells which opposite row to link.
    void pick(Side side, int row) {
        deselect(side);
        picked[side] = true;
        setPicked(*pictures[side][row], true);
        const Side other = side == left ? right : left;
        if (!picked[other]) return;
        for (int j = 0; j < 4; ++j) {
            if (!gameFields(*pictures[other][j]).selected) continue;
            if (side == left) {
                link(row, j);
            } else {
                link(j, row);
            }
            return;
        }
    }

    // Clears row l and column r before showing the new line, which is what holds each picture to
    // one line. For link(1, 2) that hides lines[1][0..3] and lines[0..3][2], then shows
    // lines[1][2].
    void link(int l, int r) {
        for (int i = 0; i < 4; ++i) {
            lines[l][i]->isVisible = false;
            lines[i][r]->isVisible = false;
        }
        lines[l][r]->isVisible = true;
        setPicked(*pictures[left][l], false);
        setPicked(*pictures[right][r], false);
        picked[left] = picked[right] = false;
        // The finger is usually still on the picture, so without this its next touch phase would
        // pick that picture again.
        justLinked = true;
    }

    void checkWin() {
        // Looking at the four wanted lines is enough when the pairs use each row once: link leaves
        // one line per row at most, so no wrong line can stand beside them.
        const bool solved = std::all_of(pairs.begin(), pairs.end(), [this](Pair p) {
            return lines[p.left - 1][p.right - 1]->isVisible;
        });
        if (!solved) return;
        // Not on the event that made the last line: the door opens on the one after.
        if (seenSolved) {
            if (reports.solved) reports.solved();
        }
        seenSolved = true;
    }

    void deselect(Side side) {
        for (engine::Image* p : pictures[side]) setPicked(*p, false);
    }

    static void setPicked(engine::Image& picture, bool on) {
        gameFields(picture).selected = on;
        picture.alpha = on ? pickedAlpha : restingAlpha;
    }
};

// Rows count from 0 here: row 2 of leftColumn reads c[6] and c[7], giving y 205 to 265.
HitRect rowRect(const Column& c, int row) {
    return {c[0], c[1], c[2 + 2 * static_cast<size_t>(row)], c[3 + 2 * static_cast<size_t>(row)]};
}

}  // namespace

MatchingArt matchingObjects(const std::string& dir, const std::array<std::string, 8>& files,
                            const std::array<Pair, 4>& pairs, const Column& leftRects,
                            const Column& rightRects, const Reports& reports) {
    auto matching = std::make_shared<Matching>();
    matching->reports = reports;
    matching->pairs = pairs;
    for (int row = 0; row < 4; ++row) {
        matching->rects[left][row] = rowRect(leftRects, row);
        matching->rects[right][row] = rowRect(rightRects, row);
    }
    // Every phase, wherever the finger is over a picture; which picture got it is not read.
    const engine::TouchHandler onTouch = [matching](const engine::TouchEvent& e) {
        matching->run(e.x, e.y);
        return false;
    };

    engine::Clock& clock = engine::Engine::current().clock();
    MatchingArt art;
    for (size_t i = 0; i < files.size(); ++i) {
        const Side side = i < 4 ? left : right;
        // File 5, counting from 0, is right row 1: it rests at y 160 and its slide is "DROG6".
        const int row = static_cast<int>(i % 4);
        auto img =
            engine::newImage(dir + files[i], pictureSize, pictureSize, startX[side], rowY(row + 1));
        img->alpha = restingAlpha;
        img->onTouch = onTouch;
        matching->pictures[side][row] = img.get();
        transitionStash["DROG" + std::to_string(i + 1)] =
            clock.tween(*img, {.x = restX[side]}, slideMs, engine::Easing::OutElastic);
        art.pictures.push_back(std::move(img));
    }
    for (int l = 1; l <= 4; ++l) {
        for (int r = 1; r <= 4; ++r) {
            // The ends meet the inner edges of the resting pictures: 60 + 25 = 85 and 245 - 25 =
            // 220.
            auto line = engine::newLine(85, rowY(l), 220, rowY(r));
            line->strokeWidth = 2;
            line->isVisible = false;
            matching->lines[l - 1][r - 1] = line.get();
            art.lines.push_back(std::move(line));
        }
    }
    return art;
}

}  // namespace room
