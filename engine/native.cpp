/*
 * Keeps the open alerts as a stack, newest last, and sends every link or popup through open. The
 * revision moves with each change to the stack, which is how AlertOverlay::sync knows that it must
 * redraw.
 */
#include "engine/native.h"

namespace engine {

void Native::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                       AlertCallback callback) {
    // Buttons after the third are dropped without an error.
    if (buttons.size() > 3) buttons.resize(3);
    alerts_.push_back(
        {std::move(title), std::move(message), std::move(buttons), std::move(callback)});
    ++revision_;
}

bool Native::pressAlertButton(int n) {
    if (alerts_.empty()) return false;
    const Alert& top = alerts_.back();
    // An alert without buttons refuses every n and so stays open.
    if (n < 1 || n > static_cast<int>(top.buttons.size())) return false;
    // The callback is taken out and the alert removed before the call, because the callback may
    // show another alert. Popping afterwards would remove that new one instead.
    AlertCallback callback = std::move(alerts_.back().callback);
    alerts_.pop_back();
    ++revision_;
    if (callback) callback(n);
    return true;
}

void Native::openURL(const std::string& url) { open({.kind = "url", .url = url}); }

void Native::showMailPopup(const std::string& to, const std::string& subject,
                           const std::string& body) {
    open({.kind = "mail", .to = to, .subject = subject, .body = body});
}

void Native::showSmsPopup(const std::string& body) { open({.kind = "sms", .body = body}); }

void Native::showStorePopup(const std::string& iosId, const std::string& androidPackage) {
    open({.kind = "store", .ios = iosId, .android = androidPackage});
}

void Native::keepOpened(bool keep) {
    keepOpened_ = keep;
    if (!keep) opened_ = {};
}

void Native::open(Opened o) {
    // Recorded first, so the list already holds the entry when the handler runs.
    if (keepOpened_) opened_.push_back(o);
    if (openHandler_) openHandler_(o);
}

}  // namespace engine
