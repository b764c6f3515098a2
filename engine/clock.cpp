/*
 * Drives tweens, timers and frame listeners from a count of frames, so time moves only when step
 * or skipQuiet advances that count. Each step runs tweens first, then due timers, then frame
 * listeners. All three draw their ids from one counter, so a handle matches at most one entry and
 * cancel can try every map.
 */
#include "engine/clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/display.h"

namespace engine {

double ease(Easing easing, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (easing) {
        case Easing::Linear:
            return t;
        // The quarter-period shift starts the sine at -1, so the curve leaves from 0; at t = 0.15
        // it overshoots to about 1.35. At t = 1 the formula would give about 1.0005, so the early
        // return above supplies the exact 1 that blend tests for.
        case Easing::OutElastic: {
            const double period = 0.3;
            const double s = period / 4;
            return std::pow(2, -10 * t) * std::sin((t - s) * (2 * std::numbers::pi) / period) + 1;
        }
    }
    return t;
}

namespace {

// Fills just the properties that the target values name; blend reads both sides without a check
// and relies on this match.
void capture(const DisplayObject& o, const TweenTo& to, TweenTo& from) {
    if (to.x) from.x = o.x;
    if (to.y) from.y = o.y;
    if (to.alpha) from.alpha = o.alpha;
    if (to.rotation) from.rotation = o.rotation;
    if (to.xScale) from.xScale = o.xScale;
    if (to.yScale) from.yScale = o.yScale;
}

void blend(DisplayObject& o, const TweenTo& from, const TweenTo& to, double k) {
    // At the end the target itself: a + (b - a) is not always b in floating point.
    auto mix = [k](std::optional<double> a, std::optional<double> b) {
        return k == 1 ? *b : *a + (*b - *a) * k;
    };
    if (to.x) o.x = mix(from.x, to.x);
    if (to.y) o.y = mix(from.y, to.y);
    if (to.alpha) o.alpha = mix(from.alpha, to.alpha);
    if (to.rotation) o.rotation = mix(from.rotation, to.rotation);
    if (to.xScale) o.xScale = mix(from.xScale, to.xScale);
    if (to.yScale) o.yScale = mix(from.yScale, to.yScale);
}

}  // namespace

Handle Clock::tween(DisplayObject& target, const TweenTo& to, double durationMs, Easing easing,
                    std::function<void()> onComplete) {
    // The start values are taken now, not at the first step. The lifetime token lets step drop the
    // tween, without calling onComplete, once the target is gone.
    Tween tw{target.lifetime(), &target,    to,     {},
             nowMs(),           durationMs, easing, std::move(onComplete)};
    capture(target, to, tw.from);
    const uint64_t id = nextId_++;
    tweens_.emplace(id, std::move(tw));
    return {id};
}

// An iterations of 1 fires once and a larger count that many times; 0 or less is never counted
// down and repeats until cancelled.
Handle Clock::timer(double delayMs, std::function<void()> fn, int iterations) {
    const uint64_t id = nextId_++;
    timers_.emplace(id, Timer{nowMs() + delayMs, delayMs, iterations, std::move(fn)});
    return {id};
}

void Clock::cancel(Handle h) {
    tweens_.erase(h.id);
    timers_.erase(h.id);
    frameListeners_.erase(h.id);
}

bool Clock::running(Handle h) const {
    return tweens_.contains(h.id) || timers_.contains(h.id) || frameListeners_.contains(h.id);
}

Handle Clock::onFrame(std::function<void()> fn) {
    const uint64_t id = nextId_++;
    frameListeners_.emplace(id, std::move(fn));
    return {id};
}

int64_t Clock::quietFrames() const {
    if (!tweens_.empty() || !frameListeners_.empty()) return 0;
    int64_t quiet = noneDue;
    for (const auto& [id, tm] : timers_) {
        // The first frame whose time reaches the timer's, as step compares them.
        const auto fires = static_cast<int64_t>(std::ceil((tm.dueMs - 1e-9) / frameMs));
        // With 4 frames done and a timer due on frame 10, frames 5 to 9 are quiet: 10 - 4 - 1 = 5.
        // The next step then lands on frame 10.
        quiet = std::min(quiet, std::max<int64_t>(fires - frames_ - 1, 0));
    }
    return quiet;
}

int64_t Clock::skipQuiet(int64_t n) {
    // The clamp keeps a skip from passing a frame on which something has to run.
    const int64_t skipped = std::clamp<int64_t>(n, 0, quietFrames());
    frames_ += skipped;
    return skipped;
}

void Clock::step() {
    ++frames_;
    const double now = nowMs();

    // Callbacks may add or cancel entries, so each pass walks a copy of the ids and looks each one
    // up again. A tween started by a completion waits for the next step.
    std::vector<uint64_t> ids;
    for (const auto& [id, _] : tweens_) ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = tweens_.find(id);
        if (it == tweens_.end()) continue;  // cancelled by an earlier completion
        Tween& tw = it->second;
        if (tw.alive.expired()) {
            tweens_.erase(it);
            continue;
        }
        const double t = tw.durationMs <= 0 ? 1 : (now - tw.startMs) / tw.durationMs;
        blend(*tw.target, tw.from, tw.to, ease(tw.easing, t));
        if (t >= 1) {
            // Moved out and erased before the call, so the callback finds this tween no longer
            // running and may start another.
            auto done = std::move(tw.onComplete);
            tweens_.erase(it);
            if (done) done();
        }
    }

    ids.clear();
    for (const auto& [id, _] : timers_) ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = timers_.find(id);
        if (it == timers_.end() || it->second.dueMs > now + 1e-9) continue;
        Timer& tm = it->second;
        // The copy keeps the function alive if it cancels its own timer. For the same reason tm is
        // not touched after the call.
        auto fn = tm.fn;
        if (tm.remaining == 1) {
            timers_.erase(it);
        } else {
            if (tm.remaining > 1) --tm.remaining;
            // Counted from the due time, not from now, so lateness does not add up: a 100 ms timer
            // that fires at 116 is next due at 200. It fires at most once per step.
            tm.dueMs += tm.delayMs;
        }
        fn();
    }

    ids.clear();
    for (const auto& [id, _] : frameListeners_) ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = frameListeners_.find(id);
        if (it == frameListeners_.end()) continue;
        auto fn = it->second;
        fn();
    }
}

}  // namespace engine
