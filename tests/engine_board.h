#pragma once

// A bare engine with two empty scenes, "board" (on screen) and "elsewhere", for tests of
// the engine's own rules without any of the game.

#include <cstdio>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace enginetest {

class Board {
  public:
    Board() {
        registry_.add("board", [] { return std::make_unique<engine::Scene>(); });
        registry_.add("elsewhere", [] { return std::make_unique<engine::Scene>(); });
        engine_ = std::make_unique<engine::Engine>(registry_);
        engine_->scenes().gotoScene("board");
        engine_->settle();
    }

    engine::Engine& engine() { return *engine_; }
    // The view of the scene on screen.
    engine::Group& view() { return engine_->scenes().current()->view(); }

    // A finger goes down and is lifted at the same point.
    void tap(double x, double y) {
        engine_->touchDown(x, y);
        engine_->touchUp(x, y);
    }

  private:
    engine::SceneRegistry registry_;
    std::unique_ptr<engine::Engine> engine_;
};

inline const char* phaseName(engine::Phase p) {
    switch (p) {
        case engine::Phase::Began:
            return "began";
        case engine::Phase::Moved:
            return "moved";
        case engine::Phase::Ended:
            return "ended";
        case engine::Phase::Cancelled:
            return "cancelled";
    }
    return "?";
}

// A number as a person writes it: "12.5", "100".
inline std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace enginetest
