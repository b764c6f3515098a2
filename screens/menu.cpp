// The main menu: play, sound, more apps, share, guide and the sequel banner. Each visit
// starts the music, counts towards the rating prompt and clears the rooms' solved panels.

#include <limits>
#include <optional>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/sfx.h"
#include "app/share.h"
#include "engine/engine.h"
#include "screens/artassets.h"

namespace menu {
namespace {

// The scene registered as "menu" builds its view in created, readies sound and may show an
// interstitial in willShow, and does the rest in didShow. There countVisit raises and saves a
// count held in the game settings and, past a threshold, opens the rating alert, whose answer goes
// into the same settings and is saved again. The lifecycle methods share share_: created sets it,
// didShow and didHide add and remove its touch handler, and destroyed drops it.
engine::Engine& now() { return engine::Engine::current(); }

// Every puzzle-solved flag the rooms declare.
void clearPuzzleFlags() {
    Globals& g = globals();
    for (const std::string& name : puzzleFlagNames()) g.puzzleFlags[name] = false;
}

void showRatingPrompt() {
    now().native().showAlert("Rate our game", "Take a second to rate our game! Thank you :)",
                             {"Sure", "Later", "Never"}, [](int button) {
                                 GameSettings& s = gamesettings();
                                 // Buttons count from 1 in the order of the labels: 1 is Sure and
                                 // 2 is Later. The last branch takes 3, Never, and any other
                                 // number as well.
                                 if (button == 1) {
                                     const Globals& g = globals();
                                     now().native().showStorePopup(g.iOSAddId,
                                                                   g.googlePlayPackageName);
                                     // Records that the store popup was asked for, not that a
                                     // rating was given. Any value but "No" ends the prompts in
                                     // countVisit.
                                     s.ratedUsOnAppStore = "Yes";
                                 } else if (button == 2) {
                                     // ratedUsOnAppStore stays as it was, so the wait starts over:
                                     // with rateUsPopupFrequency at 5, the next five visits stay
                                     // quiet and the sixth asks again.
                                     s.ratedUsCount = 0;
                                 } else {
                                     s.ratedUsOnAppStore = "Never";
                                 }
                                 settingsfile::save();
                             });
}

void countVisit() {
    GameSettings& s = gamesettings();
    // The count stops at its largest value rather than wrapping round to a negative one.
    if (s.ratedUsCount < std::numeric_limits<int>::max()) s.ratedUsCount += 1;
    // Saved before the alert opens, so the visit counts even if the alert goes unanswered; the
    // count then stays above the threshold and the next visit asks again.
    settingsfile::save();
    if (s.ratedUsOnAppStore == "No" && s.ratedUsCount > globals().rateUsPopupFrequency) {
        showRatingPrompt();
    }
}

void showSharePrompt() {
    // The callback receives only a button number, so the order of these labels has to agree with
    // what share::answerShare makes of each number.
    now().native().showAlert("Share our Game",
                             "Take a second to share our game with your contacts, Thank you :)",
                             {"Email", "SMS", "Later"}, share::answerShare);
}

class MenuScene : public engine::Scene {
  public:
    void created() override {
        const Globals& g = globals();
        artassets::MenuSceneIcons icons = artassets::getMenuSceneIcons();
        view().insert(artassets::getBackground());
        view().insert(std::move(icons.sound));
        view().insert(std::move(icons.play));
        share_ = view().insert(artassets::getShareAppButton());
        view().insert(std::move(icons.moreApps));
        view().insert(artassets::getGuideButton(g._hW, g._H - 135));
        view().insert(artassets::getNextGameLink());
    }

    void willShow() override {
        sfx::init();
        engine::AdsClient& ads = now().ads();
        if (globals().canShowAds && ads.isInterstitialLoaded()) ads.showInterstitial();
    }

    void didShow() override {
        now().scenes().removeHidden();
        sfx::playBackgroundMusic();
        countVisit();
        share_->onTouch = [](const engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Ended) showSharePrompt();
            return false;
        };
        clearPuzzleFlags();
    }

    void didHide() override { share_->onTouch = nullptr; }

    void destroyed() override { share_ = nullptr; }

    std::vector<std::string> scenesAhead() const override { return {"levels"}; }

  private:
    engine::Group* share_ = nullptr;
};

const engine::SceneRegistration registration{"menu", [] { return std::make_unique<MenuScene>(); }};

}  // namespace
}  // namespace menu
