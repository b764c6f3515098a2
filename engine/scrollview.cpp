/*
 * Moves a content group up and down inside a clipped window, by finger, by call or by a short
 * coast after a flick. Touches arrive at handle(), which drags through follow() and, when a moving
 * finger lifts, has the engine's clock run coast() on each frame. The content's y is the one
 * record of the scroll position, and each place that sets it clamps it to minY()..0. While
 * coasting_ holds a handle a coast is under way.
 */
#include "engine/scrollview.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

ScrollView::ScrollView(double left, double top, double width, double height, double scrollWidth,
                       double scrollHeight)
    : content_(insert(newGroup())), height_(height), scrollHeight_(std::max(scrollHeight, height)) {
    (void)scrollWidth;  // scrolls vertically only
    x = left;
    y = top;
    clips = true;
    clip = {0, 0, width, height};
    onTouch = [this](const TouchEvent& e) { return handle(e); };
}

ScrollView::~ScrollView() {
    if (Engine* engine = Engine::find(); engine && coasting_) engine->clock().cancel(coasting_);
}

// The lowest y the content may take: a height of 300 over a content of 1000 gives -700. The
// constructor keeps scrollHeight_ at least height_, so this is never above 0 and the clamps have a
// valid range.
double ScrollView::minY() const { return height_ - scrollHeight_; }

void ScrollView::scrollTo(double offset) { content_->y = std::clamp(-offset, minY(), 0.0); }

void ScrollView::scrollBy(double shift) {
    if (Engine* engine = Engine::find(); engine && coasting_) engine->clock().cancel(coasting_);
    coasting_ = {};
    content_->y = std::clamp(content_->y + shift, minY(), 0.0);
}

void ScrollView::takeFocus(const TouchEvent& event) {
    TouchEvent began = event;
    began.phase = Phase::Began;
    began.x = event.xStart;
    began.y = event.yStart;
    handle(began);
    handle(event);
}

void ScrollView::follow(double fingerY) {
    const int64_t frame = Engine::current().clock().frames();
    if (frame != moveFrame_) {
        moveFrame_ = frame;
        frameShift_ = 0;
    }
    // Several moves in one frame add up: steps of 5 and 7 give a shift of 12, the speed a flick
    // starts with.
    frameShift_ += fingerY - lastY_;
    lastY_ = fingerY;
    content_->y = std::clamp(grabContentY_ + (fingerY - grabY_), minY(), 0.0);
}

bool ScrollView::handle(const TouchEvent& e) {
    Engine& engine = Engine::current();
    switch (e.phase) {
        case Phase::Began:
            engine.setFocus(this);
            if (coasting_) engine.clock().cancel(coasting_);
            coasting_ = {};
            grabbed_ = true;
            grabY_ = lastY_ = e.y;
            grabContentY_ = content_->y;
            moveFrame_ = engine.clock().frames();
            frameShift_ = 0;
            break;
        case Phase::Moved:
            // A touch that began elsewhere and slid onto the area does not scroll it.
            if (grabbed_) follow(e.y);
            break;
        case Phase::Ended:
        case Phase::Cancelled: {
            if (!grabbed_) break;
            grabbed_ = false;
            engine.setFocus(nullptr);
            if (e.phase == Phase::Cancelled) break;
            // A lift without a further move must not reach follow(), which in a new frame would
            // reset the shift to 0 and lose the flick.
            if (e.y != lastY_) follow(e.y);
            // Only a finger still moving when lifted flicks; one that rested does not.
            const bool moving = engine.clock().frames() - moveFrame_ <= 1;
            velocity_ = moving ? std::clamp(frameShift_, -maxCoastSpeed, maxCoastSpeed) : 0;
            if (std::abs(velocity_) >= minCoastSpeed) {
                coasting_ = engine.clock().onFrame([this] { coast(); });
            }
            break;
        }
    }
    return true;
}

void ScrollView::coast() {
    content_->y = std::clamp(content_->y + velocity_, minY(), 0.0);
    velocity_ *= coastDecay;
    // From the top speed of 60 the decay falls below 0.5 after 22 frames, unless an end of the
    // content stops it earlier.
    if (std::abs(velocity_) < minCoastSpeed || content_->y == minY() || content_->y == 0.0) {
        Engine::current().clock().cancel(coasting_);
        coasting_ = {};
    }
}

}  // namespace engine
