#include "engine/ads.h"

#include "engine/clock.h"
#include "engine/overlays.h"

namespace engine {

HouseAdsClient::HouseAdsClient(Clock& clock, Interstitial& screen)
    : clock_(clock), screen_(screen) {}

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
    clock_.timer(loadMs, [this] {
        loading_ = false;
        loaded_ = true;
        if (listener_) listener_({"loaded", ""});
    });
}

void HouseAdsClient::showInterstitial() {
    if (!loaded_ || screen_.isUp()) return;
    loaded_ = false;
    screen_.show([this] {
        if (listener_) listener_({"closed", ""});
        if (autoCache_) loadInterstitial();
    });
    if (listener_) listener_({"shown", ""});
}

}  // namespace engine
