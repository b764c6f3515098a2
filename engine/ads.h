#pragma once

// The advertising client the game talks to, and our own house client behind it.

#include <functional>
#include <string>

namespace engine {

class Clock;
class Interstitial;

struct AdsEvent {
    std::string phase;     // "init", "loaded", "shown", "closed"
    std::string provider;  // reported with "init"
};
using AdsListener = std::function<void(const AdsEvent&)>;

class AdsClient {
  public:
    virtual ~AdsClient() = default;
    // Starts the client; readiness comes later through the listener, never inside init.
    virtual void init(const std::string& appId, const std::string& signature, bool autoCache,
                      AdsListener listener) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;
};

// Serves the maker's own interstitial: ready shortly after start, a picture loaded in the
// background, shown full screen until its close button is pressed, the next one loaded
// after that.
class HouseAdsClient : public AdsClient {
  public:
    HouseAdsClient(Clock& clock, Interstitial& screen);
    void init(const std::string& appId, const std::string& signature, bool autoCache,
              AdsListener listener) override;
    void loadInterstitial() override;
    bool isInterstitialLoaded() const override { return loaded_; }
    void showInterstitial() override;

    static constexpr double readyAfterMs = 500;
    static constexpr double loadMs = 1000;
    static constexpr const char* providerName = "house";

  private:
    Clock& clock_;
    Interstitial& screen_;
    AdsListener listener_;
    bool started_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    bool autoCache_ = false;
};

}  // namespace engine
