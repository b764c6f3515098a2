#pragma once

// One virtual clock, advanced a frame (1/30 s) at a time, with the tweens and timers
// that run on it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

class DisplayObject;

enum class Easing { Linear, OutElastic };
double ease(Easing easing, double t);  // t from 0 to 1

// Handle of a running tween or timer; 0 is no handle.
struct Handle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Handle&) const = default;
};

struct TweenTo {
    std::optional<double> x, y, alpha, rotation, xScale, yScale;
};

class Clock {
  public:
    static constexpr double frameMs = 1000.0 / 30.0;

    double nowMs() const { return static_cast<double>(frames_) * frameMs; }
    int64_t frames() const { return frames_; }

    // Moves the object's properties to the targets over durationMs; onComplete runs once
    // the targets are reached, not when the tween is cancelled.
    Handle tween(DisplayObject& target, const TweenTo& to, double durationMs,
                 Easing easing = Easing::Linear, std::function<void()> onComplete = {});
    // Runs fn after delayMs, iterations times (0: for ever).
    Handle timer(double delayMs, std::function<void()> fn, int iterations = 1);
    // Cancelling a finished or unknown handle does nothing.
    void cancel(Handle h);
    bool running(Handle h) const;
    size_t activeCount() const { return tweens_.size() + timers_.size(); }

    // Called once per frame after tweens and timers.
    Handle onFrame(std::function<void()> fn);

    // Advances one frame: tweens, then timers, then frame listeners.
    void step();

    // The coming frames in which a step would do nothing but count: none while a tween or a
    // frame listener runs, up to the frame before the first timer fires, and without end
    // (noneDue) when nothing is scheduled at all.
    int64_t quietFrames() const;
    static constexpr int64_t noneDue = INT64_MAX;
    // Counts up to n frames at once, never past a frame in which something would happen; the
    // number counted.
    int64_t skipQuiet(int64_t n);

  private:
    struct Tween {
        std::weak_ptr<void> alive;
        DisplayObject* target;
        TweenTo to, from;
        double startMs, durationMs;
        Easing easing;
        std::function<void()> onComplete;
    };
    struct Timer {
        double dueMs, delayMs;
        int remaining;
        std::function<void()> fn;
    };
    uint64_t nextId_ = 1;
    int64_t frames_ = 0;
    std::map<uint64_t, Tween> tweens_;
    std::map<uint64_t, Timer> timers_;
    std::map<uint64_t, std::function<void()>> frameListeners_;
};

}  // namespace engine
