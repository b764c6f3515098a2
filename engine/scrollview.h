#pragma once

// A vertical scroll area: a clipped window onto a taller content, moved by the finger,
// coasting a little after a flick.

#include <cstdint>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"

namespace engine {

class ScrollView : public Group {
  public:
    // The area's top left corner on screen, its size and the size of what scrolls in it.
    ScrollView(double left, double top, double width, double height, double scrollWidth,
               double scrollHeight);
    ~ScrollView() override;

    // What scrolls: insert the scrolled objects here, in content coordinates.
    Group& content() { return *content_; }
    // Takes over a touch that began on one of the children: from then on the content
    // follows the finger from where the touch began.
    void takeFocus(const TouchEvent& event);
    double scrollY() const { return -content_->y; }
    void scrollTo(double offset);
    // Moves the content as a finger dragging `shift` units would (positive: downwards),
    // within its ends; a coast under way stops.
    void scrollBy(double shift);
    bool coasting() const { return bool(coasting_); }

    Bounds localBounds() const override { return clip; }

    // A flick coasts at most this fast (units a frame), slowing by `coastDecay` each frame,
    // so that it comes to rest in well under a second.
    static constexpr double maxCoastSpeed = 60;
    static constexpr double coastDecay = 0.8;
    static constexpr double minCoastSpeed = 0.5;
    // How far one notch of the mouse wheel drags the content.
    static constexpr double wheelStep = 40;

  private:
    bool handle(const TouchEvent& event);
    void follow(double fingerY);
    void coast();
    double minY() const;

    Group* content_;
    double height_, scrollHeight_;
    bool grabbed_ = false;
    double grabY_ = 0, grabContentY_ = 0, lastY_ = 0;
    // How far the finger moved in the latest frame it moved in.
    int64_t moveFrame_ = 0;
    double frameShift_ = 0;
    double velocity_ = 0;
    Handle coasting_;
};

}  // namespace engine
