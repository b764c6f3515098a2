#pragma once

// The engine's own overlays above every scene: native alerts and the interstitial.
// They are display trees like any other, so every backend draws them alike.

#include <functional>

#include "engine/display.h"
#include "engine/native.h"

namespace engine {

class AlertOverlay {
  public:
    AlertOverlay(Group& layer, Native& native);
    // Rebuilds the drawn alerts when the open alerts changed.
    void sync();
    // A touch that ends at (x, y) while an alert is open: presses the button under it.
    void touchEnded(double x, double y);

    static constexpr double boxWidth = 270;
    static constexpr double buttonHeight = 40;

  private:
    struct ButtonArea {
        Bounds bounds;
        int index;
    };
    Group& group_;
    Native& native_;
    uint64_t builtRevision_ = 0;
    std::vector<ButtonArea> buttons_;
};

class Interstitial {
  public:
    explicit Interstitial(Group& layer);
    void show(std::function<void()> onClose);
    bool isUp() const { return group_.isVisible; }
    void touchEnded(double x, double y);

    static constexpr const char* picture = "assets/ads/interstitial.png";
    static constexpr Point closeCentre{296, 24};
    static constexpr double closeReach = 24;

  private:
    Group& group_;
    std::function<void()> onClose_;
};

}  // namespace engine
