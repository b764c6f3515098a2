#include "app/startup.h"

#include <cstdio>
#include <memory>

#include "app/buildconfig.h"  // generated
#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/guidelink.h"

void fillGlobals(const std::string& bundledGuide) {
    Globals& g = globals();
    g._W = engine::contentWidth;
    g._H = engine::contentHeight;
    g._hW = g._W / 2;
    g._hH = g._H / 2;
    g.rateUsPopupFrequency = 7;
    g.gameRecommText = "Quillhaven Nimbleroot 1: ";
    g.iTunesLink = buildconfig::iTunesLink;
    g.iTunes_DevPage = buildconfig::iTunesDevPage;
    g.googlePlayLink = buildconfig::googlePlayLink;
    g.googlePlay_DevPage = buildconfig::googlePlayDevPage;
    g.iOSAddId = buildconfig::iOSAddId;
    g.googlePlayPackageName = buildconfig::googlePlayPackageName;
    // The address set by the build wins; the bundled guide is used only when that one is empty.
    g.guideLink = guideLinkFor(buildconfig::guideLink, bundledGuide);
    g.levelInPlay.reset();
    g.exitPicture = nullptr;
    g.sceneToReLoad = "";
    g.canShowAds = false;
}

void startGame(engine::Engine& engine, engine::JsonStore& store, const StartupOptions& options) {
    engine.native().statusBarHidden = true;
    fillGlobals(options.bundledGuide);
    settingsfile::loadOrCreate(store, options.folder);
    if (options.adsOn) {
        // Our own house advertisements, promoting the sequel.
        engine.setAds(std::make_unique<engine::HouseAdsClient>(
            engine.clock(), engine.interstitial(), engine.native(),
            engine::HouseAd{buildconfig::sequelIOSId, buildconfig::sequelAndroidPackage}));
        engine::AdsClient& ads = engine.ads();
        ads.init(buildconfig::adsAppId, buildconfig::adsSignature, true,
                 [&ads](const engine::AdsEvent& event) {
                     if (event.phase != "init") return;
                     std::fprintf(stderr, "%s\n", event.provider.c_str());
                     globals().canShowAds = true;
                     ads.loadInterstitial();
                 });
    }
    engine.scenes().gotoScene("menu");
    engine.settle();
}
