// The virtual clock: tweens and timers advanced a frame (1/30 s) at a time.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/display.h"

using namespace engine;

namespace {

enum class Prop { X, Y, Alpha, Rotation, XScale, YScale };

double& field(DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X:
            return o.x;
        case Prop::Y:
            return o.y;
        case Prop::Alpha:
            return o.alpha;
        case Prop::Rotation:
            return o.rotation;
        case Prop::XScale:
            return o.xScale;
        case Prop::YScale:
            return o.yScale;
    }
    return o.x;
}

TweenTo target(Prop p, double v) {
    TweenTo to;
    switch (p) {
        case Prop::X:
            to.x = v;
            break;
        case Prop::Y:
            to.y = v;
            break;
        case Prop::Alpha:
            to.alpha = v;
            break;
        case Prop::Rotation:
            to.rotation = v;
            break;
        case Prop::XScale:
            to.xScale = v;
            break;
        case Prop::YScale:
            to.yScale = v;
            break;
    }
    return to;
}

}  // namespace

// A tween ends exactly at its target, on the first frame at or after its duration, and
// its completion runs once.
TEST(Clock, TweensEndExactlyAtTheTarget) {
    struct Case {
        Easing easing;
        Prop prop;
        double from, to, ms;
        int lastFrame;  // the frame on which it completes
    } cases[] = {
        {Easing::Linear, Prop::X, 0, 100, 1000, 30},
        {Easing::Linear, Prop::Y, -32.3, 352.7, 700, 21},
        {Easing::Linear, Prop::Alpha, 0.1, 0.7, 300, 9},
        {Easing::Linear, Prop::Alpha, 1, 0.01, 250, 8},
        {Easing::Linear, Prop::Rotation, 0, -720, 1500, 45},
        {Easing::Linear, Prop::X, 10, 20, 0, 1},
        {Easing::OutElastic, Prop::X, -200, 160, 1000, 30},
        {Easing::OutElastic, Prop::Y, 600, 240.3, 500, 15},
        {Easing::OutElastic, Prop::XScale, 0.3, 1.7, 250, 8},
        {Easing::OutElastic, Prop::YScale, 2, 0.1, 100, 3},
        {Easing::OutElastic, Prop::Alpha, 0.3, 0.9, 1200, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.easing == Easing::Linear ? "linear " : "elastic ") +
                     std::to_string(c.from) + " to " + std::to_string(c.to) + " in " +
                     std::to_string(c.ms));
        Clock clock;
        Rect r(10, 10);
        field(r, c.prop) = c.from;
        int completions = 0;
        int64_t completedOn = -1;
        clock.tween(r, target(c.prop, c.to), c.ms, c.easing, [&] {
            ++completions;
            completedOn = clock.frames();
        });
        for (int i = 0; i < c.lastFrame - 1; ++i) clock.step();
        EXPECT_EQ(completions, 0);
        clock.step();
        EXPECT_EQ(field(r, c.prop), c.to);
        EXPECT_EQ(completedOn, c.lastFrame);
        for (int i = 0; i < 30; ++i) clock.step();
        EXPECT_EQ(field(r, c.prop), c.to);
        EXPECT_EQ(completions, 1);
    }
}

// Linear moves evenly; the elastic ease-out shoots past the target and swings back.
TEST(Clock, TheShapeOfTheEasings) {
    Clock clock;
    Rect even(10, 10), spring(10, 10);
    clock.tween(even, {.x = 100}, 1000);
    clock.tween(spring, {.x = 100}, 1000, Easing::OutElastic);
    double furthest = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        clock.step();
        EXPECT_NEAR(even.x, 100.0 * frame / 30, 1e-9) << "frame " << frame;
        furthest = std::max(furthest, spring.x);
        if (frame == 3) {
            EXPECT_GT(spring.x, 50) << "the elastic starts fast";
        }
    }
    EXPECT_GT(furthest, 100);
    EXPECT_EQ(spring.x, 100);
}

// A cancelled tween stops where it is and never completes; cancelling a finished or
// unknown handle touches nothing else.
TEST(Clock, CancelStopsATween) {
    Clock clock;
    Rect moved(10, 10), other(10, 10);
    bool movedDone = false, otherDone = false;
    const Handle h =
        clock.tween(moved, {.x = 100, .alpha = 0}, 1000, Easing::Linear, [&] { movedDone = true; });
    const Handle quick = clock.tween(other, {.y = 50}, 100, Easing::Linear, [&] {});
    for (int i = 0; i < 15; ++i) clock.step();
    EXPECT_TRUE(clock.running(h));
    EXPECT_FALSE(clock.running(quick));
    clock.cancel(h);
    EXPECT_FALSE(clock.running(h));
    const double x = moved.x, alpha = moved.alpha;
    EXPECT_NEAR(x, 50, 1e-9);

    const Handle late =
        clock.tween(other, {.x = 30}, 500, Easing::Linear, [&] { otherDone = true; });
    clock.cancel(h);      // again
    clock.cancel(quick);  // finished long ago
    clock.cancel({});     // no handle
    for (int i = 0; i < 30; ++i) clock.step();
    EXPECT_EQ(moved.x, x);
    EXPECT_EQ(moved.alpha, alpha);
    EXPECT_FALSE(movedDone);
    EXPECT_TRUE(otherDone);
    EXPECT_EQ(other.x, 30);
    EXPECT_FALSE(clock.running(late));
}

// A tween whose object is destroyed stops with it.
TEST(Clock, ATweenDiesWithItsObject) {
    Clock clock;
    auto group = newGroup();
    Rect* r = group->insert(newRect(0, 0, 10, 10));
    bool done = false;
    const Handle h = clock.tween(*r, {.x = 100}, 300, Easing::Linear, [&] { done = true; });
    clock.step();
    group->clear();
    for (int i = 0; i < 20; ++i) clock.step();
    EXPECT_FALSE(clock.running(h));
    EXPECT_FALSE(done);
}

// A completion may start the next tween on the same object, as sliding pieces do.
TEST(Clock, ACompletionCanChainTheNextTween) {
    Clock clock;
    Rect r(10, 10);
    clock.tween(r, {.x = 100}, 100, Easing::Linear,
                [&] { clock.tween(r, {.x = 0}, 100, Easing::Linear); });
    for (int i = 0; i < 3; ++i) clock.step();
    EXPECT_EQ(r.x, 100);
    for (int i = 0; i < 3; ++i) clock.step();
    EXPECT_EQ(r.x, 0);
}

// A timer fires on the first frame at or after each of its due times, as many times as
// asked (0: for ever), until cancelled.
TEST(Clock, Timers) {
    struct Case {
        double delayMs;
        int iterations;
        int frames;                  // how long the clock runs
        int cancelAfter;             // frame after which the timer is cancelled; 0: never
        std::vector<int64_t> fires;  // the frames on which it fires
    } cases[] = {
        {100, 1, 30, 0, {3}},         {100, 3, 30, 0, {3, 6, 9}}, {50, 1, 30, 0, {2}},
        {1000.0 / 30, 1, 30, 0, {1}}, {0, 1, 30, 0, {1}},         {250, 0, 30, 0, {8, 15, 23, 30}},
        {250, 0, 30, 16, {8, 15}},    {1000, 1, 29, 0, {}},       {100, 2, 30, 2, {}},
    };
    for (const Case& c : cases) {
        Clock clock;
        std::vector<int64_t> fires;
        const Handle h = clock.timer(
            c.delayMs, [&] { fires.push_back(clock.frames()); }, c.iterations);
        for (int f = 1; f <= c.frames; ++f) {
            clock.step();
            if (f == c.cancelAfter) clock.cancel(h);
        }
        EXPECT_EQ(fires, c.fires) << c.delayMs << " ms, " << c.iterations << " times";
    }
}

// Frames are 1/30 s: thirty of them make a second.
TEST(Clock, FramesAreAThirtiethOfASecond) {
    Clock clock;
    for (int i = 0; i < 30; ++i) clock.step();
    EXPECT_NEAR(clock.nowMs(), 1000, 1e-9);
    EXPECT_NEAR(Clock::frameMs, 1000.0 / 30, 1e-12);
}

TEST(Clock, QuietFramesReachUpToTheFrameBeforeSomethingHappens) {
    struct Case {
        std::string what;
        double timerMs;  // < 0: no timer
        bool tween;
        bool frameListener;
        int64_t quiet;
    };
    const std::vector<Case> cases = {
        {"nothing scheduled", -1, false, false, Clock::noneDue},
        {"a timer due on the 30th frame", 1000, false, false, 29},
        {"a timer due between frames fires on the frame after", 1010, false, false, 30},
        {"a timer due on the next frame", Clock::frameMs, false, false, 0},
        {"a tween", -1, true, false, 0},
        {"a tween beside a far timer", 5000, true, false, 0},
        {"a frame listener", -1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock clock;
        Rect target(10, 10);
        if (c.timerMs >= 0) clock.timer(c.timerMs, [] {});
        if (c.tween) clock.tween(target, {.x = 100}, 500);
        if (c.frameListener) clock.onFrame([] {});
        EXPECT_EQ(clock.quietFrames(), c.quiet);
    }
}

TEST(Clock, SkippingQuietFramesNeverPassesATimer) {
    Clock clock;
    int fired = 0;
    clock.timer(1000, [&fired] { ++fired; });
    EXPECT_EQ(clock.skipQuiet(100), 29) << "stops at the frame before the timer's";
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(clock.skipQuiet(5), 0);
    clock.step();
    EXPECT_EQ(fired, 1) << "the timer fires in the very next frame";
    EXPECT_DOUBLE_EQ(clock.nowMs(), 1000);
    EXPECT_EQ(clock.skipQuiet(-3), 0);
}
