#pragma once

// The loop both backends run the game's frames by, on the real clock: the frames that are
// due (a few at most after a stall), drawing only when the picture changed, and sleeping
// while nothing moves until the next input or the next timer.

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/drawlist.h"
#include "engine/engine.h"

namespace engine {

class FrameLoop {
  public:
    using Draw = std::function<void(const Group& stage, const std::vector<DrawItem>& items)>;
    // What the backend draws of the engine: its stage's draw list, and whatever else the
    // backend lays over it.
    using Picture = std::function<std::vector<DrawItem>(Engine& engine)>;

    static constexpr double noWake = std::numeric_limits<double>::infinity();
    // Frames run at once after a stall before the clock goes on from now.
    static constexpr int catchUpFrames = 4;

    // The first frame is due one frame after nowMs.
    void start(double nowMs) { nextFrameMs_ = nowMs + Clock::frameMs; }
    // The picture compared and drawn from now on (the stage's draw list until then).
    void drawPicture(Picture picture) { picture_ = std::move(picture); }

    // How long the loop may sleep from nowMs: until the next frame while anything moves (a
    // tween, a frame listener, a finger down) or a redraw is owed; while nothing does, until
    // the frame in which the next timer fires, or noWake when none is set.
    double sleepMs(Engine& engine, double nowMs);
    // When the next frame is due on the real clock.
    double nextFrameMs() const { return nextFrameMs_; }
    // Whether the last sleepMs found nothing moving.
    bool still() const { return still_; }

    // Called when the loop wakes, before the input that woke it is handled, or whenever the
    // clock is read while asleep: the frames slept through while still did nothing but
    // count, so the clock counts them at once. Timers keep real time, and whatever the input
    // starts runs from now.
    void wake(Engine& engine, double nowMs);

    // Runs the frames due by nowMs; after a long stall the clock goes on from now rather
    // than racing to catch up.
    void runDue(Engine& engine, double nowMs);

    // Draws when the picture differs from the one drawn last or a redraw is owed; true when
    // it drew.
    bool drawIfChanged(Engine& engine, const Draw& draw);
    // The next drawIfChanged draws whatever the picture (a resize, a picture come in).
    void redraw() { mustDraw_ = true; }

  private:
    std::vector<DrawItem> picture(Engine& engine) const;

    Picture picture_;
    double nextFrameMs_ = 0;
    uint64_t drawnSignature_ = 0;
    bool mustDraw_ = true;
    bool still_ = false;
};

}  // namespace engine
