/*
 * Builds the controls the screens share and hands each one to its caller, who owns it and places
 * it in a view. Those that react to touch get their handler from whenTouchEnds, which runs an
 * action once the finger lifts. The actions look up the engine, the settings and the globals when
 * they run, so they hold nothing of the screen that built them. The backgrounds and the share
 * button leave here without a handler.
 */
#include "screens/artassets.h"

#include <cstdio>
#include <functional>
#include <utility>

#include "app/buildconfig.h"  // generated
#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/guidelink.h"
#include "app/sfx.h"
#include "engine/engine.h"

namespace artassets {
namespace {

engine::Engine& now() { return engine::Engine::current(); }

// The shared controls act when the finger is lifted on them and let the touch go on to
// whatever lies beneath.
engine::TouchHandler whenTouchEnds(std::function<void(engine::DisplayObject&)> act) {
    // The handler owns its action, so it stays valid after this call returns. The action receives
    // the touched object, which is how toggleSound gets the icon to dim.
    return [act = std::move(act)](const engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Ended) act(*e.target);
        return false;
    };
}

void toggleSound(engine::DisplayObject& icon) {
    // The setting is changed before save(), which takes no arguments and so can only store what
    // the settings hold at that moment.
    GameSettings& s = gamesettings();
    if (s.soundOn) {
        s.soundOn = false;
        icon.alpha = 0.5;
        now().audio().stop(sfx::musicChannel);
        settingsfile::save();
    } else {
        s.soundOn = true;
        icon.alpha = 1;
        settingsfile::save();
        sfx::playBackgroundMusic();
    }
}

void offerMoreApps() {
    now().native().showAlert(
        "More Apps", "Will you like to see our wonderful Apps and Game collection?",
        {"Yes, Sure", "No, Thanks"}, [](int button) {
            // Buttons count from 1 in the order listed: 1 is "Yes, Sure", and any other value does
            // nothing.
            if (button != 1) return;
            const Globals& g = globals();
            now().native().openURL(now().native().platform == "ios" ? g.iTunes_DevPage
                                                                    : g.googlePlay_DevPage);
        });
}

// A general button: the picture with its label centred on it, in one group.
std::unique_ptr<engine::Group> labelledButton(const char* label, double x, double y) {
    // The picture goes in first so that the label lies over it. Both carry the position x, y
    // themselves; the group is not moved.
    auto button = engine::newGroup();
    button->insert(engine::newImage("assets/general-btn.png", 150, 40, x, y));
    button->insert(engine::newText(label, x, y, 23));
    return button;
}

}  // namespace

void offerFreeGame(const char* message, const char* iosId, const char* androidPackage) {
    // The callback keeps the two bare pointers until the player answers, so the ids must outlive
    // the alert, as string constants do.
    now().native().showAlert("Free Game", message, {"Yes, sure", "Later"},
                             [iosId, androidPackage](int button) {
                                 if (button == 1)
                                     now().native().showStorePopup(iosId, androidPackage);
                             });
}

std::unique_ptr<engine::Image> getSoundIcon(double x, double y) {
    auto icon = engine::newImage("assets/speaker.png", 57, 57, x, y);
    // Read once, when the icon is built; later changes to its alpha come from toggleSound.
    if (!gamesettings().soundOn) icon->alpha = 0.3;
    icon->onTouch = whenTouchEnds(toggleSound);
    return icon;
}

std::unique_ptr<engine::Image> getPlayIcon(double x, double y) {
    auto icon = engine::newImage("assets/play.png", 150, 125, x, y);
    icon->onTouch =
        whenTouchEnds([](engine::DisplayObject&) { now().scenes().gotoScene("levels"); });
    return icon;
}

std::unique_ptr<engine::Image> getMoreAppsIcon(double x, double y) {
    auto icon = engine::newImage("assets/more-apps.png", 57, 57, x, y);
    icon->onTouch = whenTouchEnds([](engine::DisplayObject&) { offerMoreApps(); });
    return icon;
}

MenuSceneIcons getMenuSceneIcons() {
    // The braces fill the struct by position, and all three members have the same type, so a
    // swapped pair would still compile. On a 320 by 480 screen the icons stand at (28, 392), (160,
    // 240) and (292, 392).
    const Globals& g = globals();
    return {getSoundIcon(28, g._H - 88), getPlayIcon(g._hW, g._hH),
            getMoreAppsIcon(g._W - 28, g._H - 88)};
}

std::unique_ptr<engine::Group> getShareAppButton() {
    const Globals& g = globals();
    return labelledButton("Share", g._hW, g._H - 90);
}

std::unique_ptr<engine::Group> getGuideButton(double x, double y) {
    auto button = labelledButton("Guide", x, y);
    button->onTouch = whenTouchEnds([](engine::DisplayObject&) {
        // Read at the touch, not when the button is built, so a link set in between still counts.
        const std::string& link = globals().guideLink;
        if (link.empty()) {
            // The player is shown nothing; whoever runs the game learns why.
            std::fprintf(stderr,
                         "nimbleroot: no guide to open: \"%s\" is in none of the game's folders "
                         "(set NIMBLEROOT_ASSETS to the folder that holds guide/)\n",
                         guideIndex);
            return;
        }
        now().native().openURL(link);
    });
    return button;
}

std::unique_ptr<engine::Image> getBackIcon(double x, double y) {
    auto icon = engine::newImage("assets/back.png", 57, 57, x, y);
    icon->onTouch = whenTouchEnds([](engine::DisplayObject&) { now().scenes().gotoScene("menu"); });
    return icon;
}

std::unique_ptr<engine::Image> getBackground() {
    const Globals& g = globals();
    // Larger than a 320 by 480 screen: centred, it reaches 32 past each side and 44 past the top
    // and bottom.
    return engine::newImage("assets/background.jpg", 384, 568, g._hW, g._hH);
}

std::unique_ptr<engine::Image> getBackground2() {
    const Globals& g = globals();
    return engine::newImage("assets/background2.jpg", 384, 568, g._hW, g._hH);
}

std::unique_ptr<engine::Image> getNextGameLink() {
    auto banner = engine::newImage("assets/nimbleroot-2.png", 40, 200, 27, globals()._hH);
    banner->onTouch = whenTouchEnds([](engine::DisplayObject&) {
        offerFreeGame("Do you want to download part 2 of this game for free?",
                      buildconfig::sequelIOSId, buildconfig::sequelAndroidPackage);
    });
    return banner;
}

}  // namespace artassets
