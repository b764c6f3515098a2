#pragma once

// The platform's own services: alerts, popups and links, and the platform queries.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

using AlertCallback = std::function<void(int button)>;  // 1-based

struct Alert {
    std::string title, message;
    std::vector<std::string> buttons;
    AlertCallback callback;
};

// Something the game asked the platform to open.
struct Opened {
    std::string kind;  // "url", "mail", "sms" or "store"
    std::string url;
    std::string to, subject, body;
    std::string ios, android;
};

// What a backend does with an opened link or popup (the window hands it to the desktop).
using OpenHandler = std::function<void(const Opened&)>;

class Native {
  public:
    // Alerts do not block: the caller goes on at once; the callback runs when a button
    // is pressed. Up to three buttons.
    void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                   AlertCallback callback = {});
    const std::vector<Alert>& alerts() const { return alerts_; }
    bool alertOpen() const { return !alerts_.empty(); }
    // Grows whenever an alert opens or closes.
    uint64_t revision() const { return revision_; }
    // Presses button n (1-based) of the topmost alert; false when there is no such button.
    bool pressAlertButton(int n);

    void openURL(const std::string& url);
    void showMailPopup(const std::string& to, const std::string& subject, const std::string& body);
    void showSmsPopup(const std::string& body);
    // The store page of an app: its iOS store identifier and Android package name.
    void showStorePopup(const std::string& iosId, const std::string& androidPackage);
    // Everything opened since start, in order, while the list is kept (the headless
    // driver's dump shows it); a window hands each to the desktop and keeps none.
    const std::vector<Opened>& opened() const { return opened_; }
    void setOpenHandler(OpenHandler handler) { openHandler_ = std::move(handler); }
    // Not kept: the list is emptied and stays empty.
    void keepOpened(bool keep);

    std::string platform = "android";  // "android" or "ios"
    bool statusBarHidden = false;

  private:
    void open(Opened o);
    std::vector<Alert> alerts_;
    uint64_t revision_ = 0;
    std::vector<Opened> opened_;
    bool keepOpened_ = true;
    OpenHandler openHandler_;
};

}  // namespace engine
