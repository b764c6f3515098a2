#pragma once

// A vertical scroll area: a clipped window onto a taller content, moved by the finger,
// coasting a little after a flick.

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
    // Takes over a touch that began on one of the children.
    void takeFocus(const TouchEvent& event);
    double scrollY() const { return -content_->y; }
    void scrollTo(double offset);

    Bounds localBounds() const override { return clip; }

private:
    bool handle(const TouchEvent& event);
    void coast();
    double minY() const;

    Group* content_;
    double height_, scrollHeight_;
    double grabY_ = 0, grabContentY_ = 0, lastY_ = 0, velocity_ = 0;
    Handle coasting_;
};

}  // namespace engine
