#include "engine/scrollview.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

ScrollView::ScrollView(double left, double top, double width, double height,
                       double scrollWidth, double scrollHeight)
    : content_(insert(newGroup())), height_(height), scrollHeight_(std::max(scrollHeight, height)) {
    (void)scrollWidth;  // scrolls vertically only
    x = left;
    y = top;
    clips = true;
    clip = {0, 0, width, height};
    onTouch = [this](const TouchEvent& e) { return handle(e); };
}

ScrollView::~ScrollView() {
    if (coasting_) Engine::current().clock().cancel(coasting_);
}

double ScrollView::minY() const { return height_ - scrollHeight_; }

void ScrollView::scrollTo(double offset) { content_->y = std::clamp(-offset, minY(), 0.0); }

void ScrollView::takeFocus(const TouchEvent& event) {
    Engine::current().setFocus(this);
    TouchEvent began = event;
    began.phase = Phase::Began;
    began.y = event.yStart;
    handle(began);
    handle(event);
}

bool ScrollView::handle(const TouchEvent& e) {
    Engine& engine = Engine::current();
    switch (e.phase) {
        case Phase::Began:
            engine.setFocus(this);
            if (coasting_) engine.clock().cancel(coasting_);
            coasting_ = {};
            grabY_ = e.y;
            lastY_ = e.y;
            grabContentY_ = content_->y;
            velocity_ = 0;
            break;
        case Phase::Moved:
            content_->y = std::clamp(grabContentY_ + (e.y - grabY_), minY(), 0.0);
            velocity_ = e.y - lastY_;
            lastY_ = e.y;
            break;
        case Phase::Ended:
        case Phase::Cancelled:
            engine.setFocus(nullptr);
            if (std::abs(velocity_) > 2) {
                coasting_ = engine.clock().onFrame([this] { coast(); });
            }
            break;
    }
    return true;
}

void ScrollView::coast() {
    // Slows to a stop within a second.
    velocity_ *= 0.85;
    content_->y = std::clamp(content_->y + velocity_, minY(), 0.0);
    if (std::abs(velocity_) < 0.3 || content_->y == minY() || content_->y == 0.0) {
        Engine::current().clock().cancel(coasting_);
        coasting_ = {};
    }
}

}  // namespace engine
