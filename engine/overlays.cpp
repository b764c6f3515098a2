#include "engine/overlays.h"

#include <cmath>

#include "engine/textmetrics.h"

namespace engine {

// The order comes from the layer's children and not from overlays_, so input follows what is
// drawn. Each child is matched to its overlay by the address of the group.
Overlay* OverlayStack::topmost() const {
    const auto& drawn = layer_.children();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        for (const auto& overlay : overlays_) {
            if (&overlay->group() == it->get() && overlay->isUp()) return overlay.get();
        }
    }
    return nullptr;
}

AlertOverlay::AlertOverlay(Group& group, Native& native) : Overlay(group), native_(native) {}

void AlertOverlay::sync() {
    const auto& alerts = native_.alerts();
    const Alert* top = alerts.empty() ? nullptr : &alerts.back();
    // Both revisions start at 0, so nothing is built before the first alert.
    if (native_.revision() == builtRevision_) return;
    builtRevision_ = native_.revision();
    group_.clear();
    buttons_.clear();
    // When the last alert has closed, the clearing above is all that is needed: no picture and no
    // button areas remain.
    if (!top) return;

    // Twice the content's size and centred, so the shade reaches past the content into the bars:
    // from -160 to 480 across.
    auto shade = newRect(contentWidth / 2, contentHeight / 2, contentWidth * 2, contentHeight * 2);
    shade->fill = {0, 0, 0, 0.45};
    group_.insert(std::move(shade));

    const double textWidth = boxWidth - 30;
    // Measured with the same sizes and wrap width as the text objects below; if they differed, the
    // box would no longer fit its text.
    const TextBlock title = layoutText(top->title, 18, true, textWidth);
    const TextBlock message = layoutText(top->message, 14, false, textWidth);
    // The gaps are 20 above the title, 10 between the texts and 18 below the message. With a title
    // 22 high, a message 34 high and two buttons, the body is 104, the box 184 and topY 240 - 92 =
    // 148.
    const double bodyHeight = 20 + title.height + 10 + message.height + 18;
    const double height = bodyHeight + buttonHeight * static_cast<double>(top->buttons.size());
    const double topY = contentHeight / 2 - height / 2;

    auto box = newRoundedRect(contentWidth / 2, contentHeight / 2, boxWidth, height, 12);
    box->fill = {0.97, 0.97, 0.96, 1};
    box->strokeColor = {0.55, 0.55, 0.55, 1};
    box->strokeWidth = 1;
    group_.insert(std::move(box));

    auto titleText = newText(top->title, contentWidth / 2, topY + 20 + title.height / 2, 18, true);
    titleText->wrapWidth = textWidth;
    titleText->color = {0.1, 0.1, 0.1, 1};
    group_.insert(std::move(titleText));
    // Text is placed by its centre; the 30 is the top gap plus the gap between the texts. In the
    // example above, the message centre is 148 + 30 + 22 + 17 = 217.
    auto messageText =
        newText(top->message, contentWidth / 2, topY + 30 + title.height + message.height / 2, 14);
    messageText->wrapWidth = textWidth;
    messageText->color = {0.2, 0.2, 0.2, 1};
    group_.insert(std::move(messageText));

    for (size_t i = 0; i < top->buttons.size(); ++i) {
        // Buttons stack downwards from the body; in that example they start at 252 and 292.
        const double y0 = topY + bodyHeight + buttonHeight * static_cast<double>(i);
        auto rule = newRect(contentWidth / 2, y0, boxWidth, 1);
        rule->fill = {0.75, 0.75, 0.75, 1};
        group_.insert(std::move(rule));
        auto label = newText(top->buttons[i], contentWidth / 2, y0 + buttonHeight / 2, 16, true);
        label->color = {0.1, 0.35, 0.75, 1};
        group_.insert(std::move(label));
        const double x0 = contentWidth / 2 - boxWidth / 2;
        // The area is the full row, from 25 to 295 across, not just the label. The index counts
        // from 1, as pressAlertButton expects.
        buttons_.push_back({{x0, y0, x0 + boxWidth, y0 + buttonHeight}, static_cast<int>(i) + 1});
    }
}

void AlertOverlay::touchEnded(double x, double y) {
    for (const ButtonArea& b : buttons_) {
        if (b.bounds.contains(x, y)) {
            native_.pressAlertButton(b.index);
            // Leaves at once, because the press may run a callback, and a sync called from there
            // would clear the list being walked.
            return;
        }
    }
}

Interstitial::Interstitial(Group& group) : Overlay(group) {
    group_.isVisible = false;
    auto backdrop =
        newRect(contentWidth / 2, contentHeight / 2, contentWidth * 2, contentHeight * 2);
    backdrop->fill = {0, 0, 0, 1};
    group_.insert(std::move(backdrop));
    group_.insert(
        newImage(picture, contentWidth, contentHeight, contentWidth / 2, contentHeight / 2));
    auto close = newCircle(closeCentre.x, closeCentre.y, closeRadius);
    close->fill = {0.1, 0.1, 0.1, 0.85};
    close->strokeColor = {1, 1, 1, 1};
    close->strokeWidth = 2;
    group_.insert(std::move(close));
    auto cross = newText("X", closeCentre.x, closeCentre.y, 22, true);
    group_.insert(std::move(cross));
}

// Both callbacks are replaced, so one left from an earlier show is not carried over.
void Interstitial::show(std::function<void()> onClose, std::function<void()> onAction) {
    onClose_ = std::move(onClose);
    onAction_ = std::move(onAction);
    group_.isVisible = true;
}

void Interstitial::touchEnded(double x, double y) {
    // The reach of 24 is wider than the drawn radius of 14, so a touch just beside the button
    // still closes.
    if (std::hypot(x - closeCentre.x, y - closeCentre.y) <= closeReach) {
        close();
    } else if (actionArea.contains(x, y) && onAction_) {
        auto action = onAction_;  // copied: the action may show another in its place
        action();
    }
}

void Interstitial::key(const KeyEvent& event) {
    if (event.keyName == "back" && !event.down) close();
}

void Interstitial::close() {
    // Hidden and cleared before onClose runs, since onClose may call show again; clearing
    // afterwards would undo that new showing.
    group_.isVisible = false;
    onAction_ = nullptr;
    // Moved to a local, so a show called from inside it can assign onClose_ without destroying the
    // function that is running.
    if (auto done = std::move(onClose_)) done();
}

}  // namespace engine
