/*
 * Takes one interstitial at a time through loading, showing and closing, with delays kept by
 * timers on the game's clock and each stage told to the listener. Nothing loads before init, and
 * autoCache acts only after a close, so the first load must be asked for.
 */
#include "engine/ads.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/native.h"
#include "engine/overlays.h"

namespace engine {

HouseAdsClient::HouseAdsClient(Clock& clock, Interstitial& screen, Native& native, HouseAd ad)
    : clock_(clock), screen_(screen), native_(native), ad_(std::move(ad)) {}

void HouseAdsClient::init(const std::string&, const std::string&, bool autoCache,
                          AdsListener listener) {
    if (started_) return;
    started_ = true;
    autoCache_ = autoCache;
    listener_ = std::move(listener);
    clock_.timer(readyAfterMs, [this] {
        if (listener_) listener_({"init", providerName});
    });
}

void HouseAdsClient::loadInterstitial() {
    if (!started_ || loaded_ || loading_) return;
    loading_ = true;
    // Closed at 100000 ms, the next load may start at 280000; asked for at once, it waits 180000 +
    // 1000 ms and is ready at 281000.
    const double held = std::max(0.0, nextLoadMs_ - clock_.nowMs());
    clock_.timer(held + loadMs, [this] {
        loading_ = false;
        loaded_ = true;
        tell("loaded");
    });
}

void HouseAdsClient::showInterstitial() {
    if (!loaded_ || screen_.isUp()) return;
    loaded_ = false;
    auto closed = [this] {
        nextLoadMs_ = clock_.nowMs() + capMs;
        tell("closed");
        if (autoCache_) loadInterstitial();
    };
    auto clicked = [this] {
        native_.showStorePopup(ad_.iosId, ad_.androidPackage);
        tell("clicked");
    };
    screen_.show(closed, ad_.promotes() ? std::function<void()>(clicked) : nullptr);
    tell("shown");
}

void HouseAdsClient::tell(const char* phase) const {
    if (listener_) listener_({phase, ""});
}

}  // namespace engine
