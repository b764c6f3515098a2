#pragma once

// The advertising client the game talks to, and our own house client behind it.

#include <functional>
#include <string>

namespace engine {

class Clock;
class Interstitial;
class Native;

struct AdsEvent {
    std::string phase;     // "init", "loaded", "shown", "clicked", "closed"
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

// The game a house advertisement promotes, as the store knows it.
struct HouseAd {
    std::string iosId, androidPackage;
    bool promotes() const { return !iosId.empty() || !androidPackage.empty(); }
};

// Serves the maker's own interstitial: ready shortly after start, a picture loaded in the
// background, shown full screen until it is closed. Its call-to-action opens the promoted
// game's store page. Like any ad network it caps how often a player sees one: the next
// picture loads only a few minutes of play after the last one closed.
class HouseAdsClient : public AdsClient {
  public:
    HouseAdsClient(Clock& clock, Interstitial& screen, Native& native, HouseAd ad = {});
    void init(const std::string& appId, const std::string& signature, bool autoCache,
              AdsListener listener) override;
    void loadInterstitial() override;
    bool isInterstitialLoaded() const override { return loaded_; }
    void showInterstitial() override;

    static constexpr double readyAfterMs = 500;
    static constexpr double loadMs = 1000;
    static constexpr double minutesBetween = 3;
    static constexpr double capMs = minutesBetween * 60 * 1000;
    static constexpr const char* providerName = "house";

  private:
    void tell(const char* phase) const;

    Clock& clock_;
    Interstitial& screen_;
    Native& native_;
    HouseAd ad_;
    AdsListener listener_;
    bool started_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    bool autoCache_ = false;
    double nextLoadMs_ = 0;  // virtual time before which no load starts
};

}  // namespace engine
