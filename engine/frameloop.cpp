/*
 * Decides when frames run, when the picture is drawn and how long a backend may sleep. After
 * start, a backend cycles through sleepMs, wake, runDue and drawIfChanged, with all times in
 * milliseconds from one clock. sleepMs sets still_, without which wake skips nothing, and compares
 * the picture with the signature drawIfChanged stored.
 */
#include "engine/frameloop.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<DrawItem> FrameLoop::picture(Engine& engine) const {
    return picture_ ? picture_(engine) : buildDrawList(engine.stage(), engine.pressed());
}

double FrameLoop::sleepMs(Engine& engine, double nowMs) {
    still_ = false;
    if (mustDraw_) return 0;
    const double untilFrame = std::max(0.0, nextFrameMs_ - nowMs);
    const int64_t quiet = engine.clock().quietFrames();
    if (quiet == 0 || engine.fingerDown()) return untilFrame;
    // The tree changed outside input and frames (a test, a benchmark): drawn before sleeping.
    if (drawSignature(picture(engine)) != drawnSignature_) return 0;
    still_ = true;
    if (quiet == Clock::noneDue) return noWake;
    // With 5 ms to the next frame and quiet at 3, the sleep is 5 ms plus three frames, ending when
    // the fourth frame is due.
    return untilFrame + static_cast<double>(quiet) * Clock::frameMs;
}

void FrameLoop::wake(Engine& engine, double nowMs) {
    // Safe any number of times while asleep: no frame in which something happens is skipped.
    if (!still_ || nowMs < nextFrameMs_) return;
    // Waking 2.5 frames after nextFrameMs_ gives floor(2.5) + 1 = 3 frames, since the one due at
    // nextFrameMs_ itself counts too.
    const auto slept =
        static_cast<int64_t>(std::floor((nowMs - nextFrameMs_) / Clock::frameMs)) + 1;
    nextFrameMs_ += static_cast<double>(engine.clock().skipQuiet(slept)) * Clock::frameMs;
}

void FrameLoop::runDue(Engine& engine, double nowMs) {
    for (int n = 0; n < catchUpFrames && nowMs >= nextFrameMs_; ++n) {
        engine.frame();
        nextFrameMs_ += Clock::frameMs;
    }
    // Still behind after catchUpFrames frames: the rest are dropped.
    if (nowMs >= nextFrameMs_) nextFrameMs_ = nowMs + Clock::frameMs;
}

bool FrameLoop::drawIfChanged(Engine& engine, const Draw& draw) {
    const Group& stage = engine.stage();
    const std::vector<DrawItem> items = picture(engine);
    const uint64_t signature = drawSignature(items);
    if (!mustDraw_ && signature == drawnSignature_) return false;
    draw(stage, items);
    drawnSignature_ = signature;
    mustDraw_ = false;
    return true;
}

}  // namespace engine
