#include "tests/monkey/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ostream>
#include <sstream>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "engine/headless/script.h"
#include "tests/monkey/hotspots.h"

namespace monkey {
namespace {

constexpr size_t keptInputs = 40;

// Coordinates become text with two decimals before the game sees them, 12.346 as "12.35", so the
// recorded line holds the very point that was played.
std::string fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string at(const char* command, engine::Point p) {
    return std::string(command) + " " + fixed(p.x) + " " + fixed(p.y);
}

}  // namespace

Position& position() {
    static Position p;
    return p;
}

Run::Run(uint64_t seed, std::filesystem::path dataDir, std::ostream* script, double failingSaves)
    : seed_(seed),
      dataDir_(std::move(dataDir)),
      script_(script),
      failingSaves_(failingSaves),
      random_(seed) {
    // Start from a seed-chosen point of the game, so that later rooms are open too.
    static const char* answers[] = {"No", "Yes", "Never"};
    GameSettings start;
    start.soundOn = chance(0.7);
    start.lastLevelOpened = between(1, roomCount());
    start.ratedUsOnAppStore = answers[between(0, 2)];
    start.ratedUsCount = between(0, 9);
    // Every third seed starts with the count a few visits from its largest value, every
    // fifth a few from its lowest.
    if (seed % 3 == 0) start.ratedUsCount = std::numeric_limits<int>::max() - between(0, 3);
    if (seed % 5 == 0) start.ratedUsCount = std::numeric_limits<int>::min() + between(0, 3);
    progress_ = {start.lastLevelOpened, start.lastLevelOpened, start.ratedUsCount};
    static_cast<void>(engine::JsonStore(dataDir_).save(settingsfile::fileName, start.toJson()));
}

Run::~Run() = default;

// The standard fixes the generator's numbers but not how distributions turn them into results, so
// a seed repeats its run only with the same standard library.
bool Run::chance(double p) { return std::bernoulli_distribution(p)(random_); }
double Run::between(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random_);
}
// Both ends are included here, while the double overload leaves hi out. The arguments must share a
// type: between(0, 1.0) is ambiguous and doesn't compile.
int Run::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

void Run::startSession() {
    session_.reset();  // one engine at a time: the old run of the app ends first
    SessionOptions options;
    options.dataDir = dataDir_;
    options.platform = chance(0.7) ? "android" : "ios";
    options.adsOn = chance(0.8);
    ++result_.sessions;
    record("# the game starts: platform " + options.platform + ", ads " +
           (options.adsOn ? "on" : "off"));
    queued_.clear();
    session_ = std::make_unique<GameSession>(options);
    if (failingSaves_ > 0) {
        session_->store().setWriteHook([this](int fd, const std::string& bytes) -> engine::Status {
            const bool fails = chance(failingSaves_);
            const size_t length = fails ? bytes.size() / 2 : bytes.size();
            for (size_t done = 0; done < length;) {
                const ssize_t n = ::write(fd, bytes.data() + done, length - done);
                if (n <= 0) return engine::Failure{"cannot write"};
                done += static_cast<size_t>(n);
            }
            if (fails) return engine::Failure{"No space left on device"};
            return {};
        });
        // A new start goes on from the disk: what failed to be saved is gone.
        progress_.inMemory = std::min(progress_.inMemory, gamesettings().lastLevelOpened);
    }
}

void Run::record(const std::string& line) {
    result_.lastInputs.push_back(line);
    if (result_.lastInputs.size() > keptInputs) result_.lastInputs.pop_front();
    if (script_) *script_ << line << '\n';
}

// Reaches 8 units past each edge of the 320 by 480 content. The braces fix the order of the draws,
// x before y.
engine::Point Run::anywhere() { return {between(-8.0, 328.0), between(-8.0, 488.0)}; }

// A point on a touchable object, or anywhere when there is none.
engine::Point Run::pointOnHotspot() {
    engine::Engine& e = session_->engine();
    const std::string scene = e.scenes().currentName();
    std::vector<Hotspot> spots;
    for (const Hotspot& h : findHotspots(e.sceneLayer())) {
        if (!leadsNowhere(*h.object, scene)) spots.push_back(h);
    }
    // The distribution below gives index 0 even for an empty list, and spots[0] wouldn't exist.
    if (spots.empty()) return anywhere();
    std::vector<double> weights;
    for (const Hotspot& h : spots) weights.push_back(h.weight);
    const Hotspot& h =
        spots[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
    return {between(h.area.xMin, h.area.xMax), between(h.area.yMin, h.area.yMax)};
}

std::string Run::dragFromHotspot() {
    const engine::Point from = pointOnHotspot();
    const engine::Point to = chance(0.5) ? pointOnHotspot() : anywhere();
    return "drag " + fixed(from.x) + " " + fixed(from.y) + " " + fixed(to.x) + " " + fixed(to.y) +
           " " + std::to_string(between(1, 12));
}

// A finger that takes its time: down, a few moves a frame or more apart, up.
void Run::queueSlowDrag() {
    engine::Point p = pointOnHotspot();
    queued_.push_back(at("down", p));
    const int moves = between(0, 6);
    const double step = chance(0.5) ? 2 : 30;  // within the tap slop, or a real drag
    for (int i = 0; i < moves; ++i) {
        p = {p.x + between(-step, step), p.y + between(-step, step)};
        // Gives a wait of 1, 34, 67 or 100 ms.
        queued_.push_back("wait " + std::to_string(between(0, 3) * 33 + 1));
        queued_.push_back(at("move", p));
    }
    queued_.push_back("wait " + std::to_string(between(0, 400)));
    queued_.push_back(at("up", p));
}

std::string Run::nextInput() {
    // Queued lines go out before anything else is chosen, so no other input falls between the down
    // and the up of a slow drag.
    if (!queued_.empty()) {
        std::string line = queued_.front();
        queued_.pop_front();
        return line;
    }
    engine::Engine& e = session_->engine();
    if (e.interstitial().isUp() && chance(0.6)) {
        // Lands within x 282 to 310 and y 10 to 38. The other two times in five, the choice goes
        // on below as if nothing were up.
        return at("tap", {296 + between(-14.0, 14.0), 24 + between(-14.0, 14.0)});
    }
    if (e.native().alertOpen() && chance(0.75)) {
        const int buttons = static_cast<int>(e.native().alerts().back().buttons.size());
        // Buttons count from 1. An alert without buttons falls through to the ordinary choice,
        // since between(1, 0) has no valid result.
        if (buttons > 0) return "alert " + std::to_string(between(1, buttons));
    }
    enum Kind { TapSpot, TapAnywhere, DragSpot, DragAnywhere, SlowDrag, BackKey, Wait };
    // Indexed by Kind, so both lists must keep the same order. The weights add up to 86, so
    // TapSpot comes up 40 times in 86, about 47 percent.
    static const double weights[] = {40, 8, 10, 5, 5, 4, 14};
    switch (std::discrete_distribution<int>(std::begin(weights), std::end(weights))(random_)) {
        case TapSpot:
            return at("tap", pointOnHotspot());
        case TapAnywhere:
            return at("tap", anywhere());
        case DragSpot:
            return dragFromHotspot();
        case DragAnywhere: {
            const engine::Point a = anywhere(), b = anywhere();
            return "drag " + fixed(a.x) + " " + fixed(a.y) + " " + fixed(b.x) + " " + fixed(b.y);
        }
        case SlowDrag:
            queueSlowDrag();
            // The queue now holds at least a down, a wait and an up, so this call returns the down
            // and goes no deeper.
            return nextInput();
        case BackKey:
            return "key back";
        default: {
            const double roll = between(0.0, 1.0);
            const int ms = roll < 0.3   ? between(0, 100)
                           : roll < 0.8 ? between(100, 1000)
                                        : between(1000, 4000);
            return "wait " + std::to_string(ms);
        }
    }
}

// Plays one script line; returns what went wrong, or nothing.
std::string Run::play(const std::string& line) {
    // Recorded before it runs, so a line that breaks the game is the last one in the report.
    record(line);
    const engine::headless::ParsedLine parsed = engine::headless::parseLine(line, 1);
    if (!parsed.command) return "the monkey wrote a line the driver rejects: " + parsed.error;
    std::ostringstream out;
    return session_->driver().execute(*parsed.command, out);
}

RunResult Run::play(long inputs) {
    position().seed = seed_;
    startSession();
    for (long i = 0; i < inputs; ++i) {
        position().input = i;
        ::alarm(60);  // a watchdog: one input that takes a minute is a hang
        std::string failure;
        try {
            if (chance(0.001)) startSession();  // the app killed and opened again
            failure = play(nextInput());
            // Quitting is no failure: the game starts again, and the checks below look at the new
            // session.
            if (failure.empty() && session_->engine().quitRequested()) startSession();
            if (failure.empty()) {
                result_.scenesVisited.insert(session_->engine().scenes().currentName());
                failure =
                    checkInvariants(session_->engine(), dataDir_, progress_, failingSaves_ == 0);
            }
            if (failure.empty() && alsoCheck_) failure = alsoCheck_(session_->engine());
        } catch (const std::exception& ex) {
            failure = std::string("exception: ") + ex.what();
        }
        // Counts the failing input too: a failure at index 12 makes this 13, the number of inputs
        // a replay needs.
        result_.inputsPlayed = i + 1;
        if (!failure.empty()) {
            result_.failedAt = i;
            result_.failure = failure;
            break;
        }
    }
    ::alarm(0);
    // The game must end here, because the caller deletes the data directory while this Run still
    // exists.
    session_.reset();
    return result_;
}

}  // namespace monkey
