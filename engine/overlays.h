#pragma once

// The engine's own overlays above every scene: native alerts and the interstitial.
// They are display trees like any other, so every backend draws them alike, and one
// list says both how they are drawn and which of them takes a touch or a key.

#include <functional>
#include <memory>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"
#include "engine/native.h"

namespace engine {

// Something drawn above the scenes that, while up, takes every touch and key from them.
class Overlay {
  public:
    explicit Overlay(Group& group) : group_(group) {}
    virtual ~Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    const Group& group() const { return group_; }
    virtual bool isUp() const = 0;
    // A touch that ends at (x, y) while up; its other phases do nothing.
    virtual void touchEnded(double x, double y) = 0;
    // A key while up: kept from the scenes whatever the overlay does with it.
    virtual void key(const KeyEvent&) {}

  protected:
    Group& group_;
};

// The overlays, each drawn in a group of its own in one layer. The layer's children are
// the one list: drawn bottom to top, and read from the top for the overlay that is up.
class OverlayStack {
  public:
    explicit OverlayStack(Group& layer) : layer_(layer) {}

    // Adds an overlay drawn above those already there.
    template <class T, class... Args>
    T& push(Args&... args) {
        Group& group = *layer_.insert(newGroup());
        auto overlay = std::make_unique<T>(group, args...);
        T& added = *overlay;
        overlays_.push_back(std::move(overlay));
        return added;
    }

    // The topmost overlay that is up, as drawn; nullptr when none is.
    Overlay* topmost() const;

  private:
    Group& layer_;
    std::vector<std::unique_ptr<Overlay>> overlays_;
};

class AlertOverlay : public Overlay {
  public:
    AlertOverlay(Group& group, Native& native);
    // Rebuilds the drawn alerts when the open alerts changed.
    void sync();
    bool isUp() const override { return native_.alertOpen(); }
    // Presses the button under the point, if any.
    void touchEnded(double x, double y) override;

    static constexpr double boxWidth = 270;
    static constexpr double buttonHeight = 40;

  private:
    struct ButtonArea {
        Bounds bounds;
        int index;
    };
    Native& native_;
    uint64_t builtRevision_ = 0;
    std::vector<ButtonArea> buttons_;
};

// A full-screen advertisement: its picture, a close button drawn at the top right, and the
// call-to-action that the house picture draws at the bottom.
class Interstitial : public Overlay {
  public:
    explicit Interstitial(Group& group);
    // Up until its close button or the back key closes it, and then onClose runs; a touch
    // on the call-to-action runs onAction and leaves it up.
    void show(std::function<void()> onClose, std::function<void()> onAction = {});
    bool isUp() const override { return group_.isVisible; }
    void touchEnded(double x, double y) override;
    // The back key closes it when released, as on phones.
    void key(const KeyEvent& event) override;

    static constexpr const char* picture = "assets/ads/interstitial.png";
    static constexpr Point closeCentre{296, 24};
    static constexpr double closeReach = 24;
    // Drawn 40 points across with its edge: 45 CSS px on a phone 360 px wide, past the 44
    // a finger needs to see it as a target.
    static constexpr double closeRadius = 20;
    static constexpr Bounds actionArea{90, 405, 230, 450};

  private:
    void close();
    std::function<void()> onClose_, onAction_;
};

}  // namespace engine
