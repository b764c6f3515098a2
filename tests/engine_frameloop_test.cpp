// The frame loop both backends share: frames on the real clock, drawing only when the
// picture changed, and sleeping while nothing moves until the next input or timer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/frameloop.h"

using namespace engine;

namespace {

constexpr double frame = Clock::frameMs;

// An engine with one rectangle on its stage and a loop that has drawn it at real time 0.
struct Fixture {
    SceneRegistry registry;
    Engine eng{registry};
    FrameLoop loop;
    Rect* box = nullptr;
    int draws = 0;

    Fixture() {
        box = eng.stage().insert(std::make_unique<Rect>(20, 20));
        loop.start(0);
        draw();
    }
    bool draw() {
        return loop.drawIfChanged(eng,
                                  [this](const Group&, const std::vector<DrawItem>&) { ++draws; });
    }
};

}  // namespace

TEST(FrameLoop, SleepsOnlyWhileNothingMoves) {
    enum class Start { Nothing, Timer, Tween, FrameListener, Finger, Redraw, ChangedTree };
    struct Case {
        std::string what;
        Start start;
        bool still;
        double minMs, maxMs;  // the sleep, from real time 0
    };
    const std::vector<Case> cases = {
        {"nothing moves or is due: until the next input", Start::Nothing, true, FrameLoop::noWake,
         FrameLoop::noWake},
        {"a timer in 2 s: until its frame", Start::Timer, true, 2000 - frame, 2000},
        {"a tween: the next frame", Start::Tween, false, 0, frame},
        {"a frame listener: the next frame", Start::FrameListener, false, 0, frame},
        {"a finger down: the next frame", Start::Finger, false, 0, frame},
        {"a redraw owed: at once", Start::Redraw, false, 0, 0},
        {"the tree changed between frames: drawn at once", Start::ChangedTree, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        switch (c.start) {
            case Start::Nothing:
                break;
            case Start::Timer:
                f.eng.clock().timer(2000, [] {});
                break;
            case Start::Tween:
                f.eng.clock().tween(*f.box, {.x = 100}, 500);
                break;
            case Start::FrameListener:
                f.eng.clock().onFrame([] {});
                break;
            case Start::Finger:
                f.eng.touchDown(300, 300);
                break;
            case Start::Redraw:
                f.loop.redraw();
                break;
            case Start::ChangedTree:
                f.box->x = 50;
                break;
        }
        const double ms = f.loop.sleepMs(f.eng, 0);
        EXPECT_EQ(f.loop.still(), c.still);
        EXPECT_GE(ms, c.minMs);
        EXPECT_LE(ms, c.maxMs);
    }
}

TEST(FrameLoop, DrawsOnlyWhatChanged) {
    Fixture f;
    EXPECT_EQ(f.draws, 1) << "the first picture is always drawn";
    EXPECT_FALSE(f.draw());
    f.box->x = 40;
    EXPECT_TRUE(f.draw());
    EXPECT_FALSE(f.draw());
    f.loop.redraw();
    EXPECT_TRUE(f.draw()) << "a redraw owed draws the same picture again";
    EXPECT_EQ(f.draws, 3);
}

// A timer keeps real time across a sleep, whether the loop wakes for it, for an input
// before it, or the clock is read while the loop sleeps on.
TEST(FrameLoop, ATimerFiresOnTimeAfterASleep) {
    struct Case {
        std::string what;
        std::vector<double> inputsAtMs, readsAtMs;
    };
    const std::vector<Case> cases = {
        {"woken by the timer alone", {}, {}},
        {"an input long before", {400}, {}},
        {"an input a little before", {1900}, {}},
        {"the clock read twice while asleep", {}, {700, 1990}},
        {"a read, then an input", {1500}, {300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        double firedAt = -1;
        f.eng.clock().timer(2000, [&f, &firedAt] { firedAt = f.eng.clock().nowMs(); });
        double now = 0;
        for (int turn = 0; turn < 10 && firedAt < 0; ++turn) {
            const double sleep = f.loop.sleepMs(f.eng, now);
            double until = now + sleep;
            for (double at : c.inputsAtMs) {
                if (at > now && at < until) until = at;
            }
            for (double at : c.readsAtMs) {
                if (at > now && at < until) {
                    f.loop.wake(f.eng, at);
                    EXPECT_NEAR(f.eng.clock().nowMs(), at, frame) << "the clock keeps real time";
                }
            }
            now = until;
            f.loop.wake(f.eng, now);
            f.loop.runDue(f.eng, now);
            f.draw();
        }
        EXPECT_DOUBLE_EQ(firedAt, 2000);
        EXPECT_NEAR(now, 2000, frame);
    }
}

// What an input starts after a long still sleep starts from the input's time: its first
// frame comes a frame later, not the slept frames at once.
TEST(FrameLoop, ATweenStartedOnWakingRunsFromNow) {
    Fixture f;
    ASSERT_EQ(f.loop.sleepMs(f.eng, 0), FrameLoop::noWake);
    const double woken = 60000;
    f.loop.wake(f.eng, woken);
    const double startMs = f.eng.clock().nowMs();
    EXPECT_NEAR(startMs, woken, frame) << "the clock counted the frames slept through";
    f.eng.clock().tween(*f.box, {.x = 300}, 1000);  // as a touch handler would
    f.loop.runDue(f.eng, woken);
    EXPECT_DOUBLE_EQ(f.box->x, 0) << "nothing ran before the next frame was due";
    const double next = f.loop.nextFrameMs();
    EXPECT_GT(next, woken);
    EXPECT_LE(next, woken + frame);
    f.loop.runDue(f.eng, next);
    EXPECT_NEAR(f.box->x, 300 * frame / 1000, 1e-9) << "one frame of the tween, no more";
}

// A stall while something moves (a hidden tab) still runs a few frames, then goes on from
// now.
TEST(FrameLoop, AStallRunsAFewFramesThenGoesOnFromNow) {
    Fixture f;
    f.eng.clock().tween(*f.box, {.x = 300}, 100000);
    ASSERT_FALSE(f.loop.sleepMs(f.eng, 0) == FrameLoop::noWake);
    f.loop.wake(f.eng, 10000);
    f.loop.runDue(f.eng, 10000);
    EXPECT_EQ(f.eng.clock().frames(), FrameLoop::catchUpFrames);
    EXPECT_DOUBLE_EQ(f.loop.nextFrameMs(), 10000 + frame);
}

// A backend that lays something over the stage has that compared as well.
TEST(FrameLoop, ComparesThePictureTheBackendDraws) {
    Fixture f;
    const std::unique_ptr<Group> overlay = newGroup();
    Rect* mark = overlay->insert(std::make_unique<Rect>(10, 10));
    f.loop.drawPicture([&overlay](Engine& e) {
        std::vector<DrawItem> items = buildDrawList(e.stage());
        const std::vector<DrawItem> over = buildDrawList(*overlay);
        items.insert(items.end(), over.begin(), over.end());
        return items;
    });
    EXPECT_TRUE(f.draw()) << "the overlay is new";
    EXPECT_EQ(f.loop.sleepMs(f.eng, 0), FrameLoop::noWake);
    mark->x = 30;
    EXPECT_EQ(f.loop.sleepMs(f.eng, 0), 0) << "a moved overlay is drawn before sleeping";
    EXPECT_TRUE(f.draw());
}
