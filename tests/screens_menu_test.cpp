// The main menu, played from a first start: its controls, prompts, the rating prompt's
// visits, the sound icon, the interstitial and the clearing of the solved panels.

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "app/buildconfig.h"
#include "app/gamerooms.h"
#include "app/globals.h"
#include "drawn.h"
#include "screens_play.h"

namespace {

using nlohmann::json;
using screens_test::Game;
using screens_test::Start;

const std::vector<std::string> menuImages = {
    "assets/background.jpg",   "assets/speaker.png",   "assets/play.png",
    "assets/general-btn.png",  "assets/more-apps.png", "assets/general-btn.png",
    "assets/nimbleroot-2.png",
};

TEST(Menu, FirstStartShowsTheMenuWithMusic) {
    Game game;
    const auto d = game.dump();
    EXPECT_EQ(d["scene"], "menu");
    EXPECT_EQ(game.images(), menuImages);
    EXPECT_EQ(game.texts(), (std::vector<std::string>{"Share", "Guide"}));
    EXPECT_TRUE(d["alerts"].empty());
    EXPECT_TRUE(d["music"]);
    EXPECT_EQ(d["settings"]["ratedUsCount"], 2);  // this visit counted
    EXPECT_EQ(game.savedSettings(), json(d["settings"]));
}

// Each control answers a tap where it is drawn, and a tap beside them does nothing.
TEST(Menu, ControlsAnswerATapWhereTheyAre) {
    struct Case {
        const char* control;
        double x, y;
        const char* scene;
        const char* alertTitle;  // "" for none
        const char* alertMessage;
        json opened;
    } cases[] = {
        {"play", 160, 240, "levels", "", "", json::array()},
        {"more apps", 292, 392, "menu", "More Apps",
         "Will you like to see our wonderful Apps and Game collection?", json::array()},
        {"sequel banner", 27, 300, "menu", "Free Game",
         "Do you want to download part 2 of this game for free?", json::array()},
        {"share", 100, 390, "menu", "Share our Game",
         "Take a second to share our game with your contacts, Thank you :)", json::array()},
        // No guide comes with this game: only an address the build sets is opened.
        {"guide", 215, 345, "menu", "", "",
         *buildconfig::guideLink ? json::array({{{"kind", "url"}, {"url", buildconfig::guideLink}}})
                                 : json::array()},
        {"background", 160, 60, "menu", "", "", json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Game game;
        game.tap(c.x, c.y);
        EXPECT_EQ(game.scene(), c.scene);
        const auto titles = game.alertTitles();
        if (*c.alertTitle) {
            EXPECT_EQ(titles, std::vector<std::string>{c.alertTitle});
            EXPECT_EQ(game.alertMessage(), c.alertMessage);
        } else {
            EXPECT_TRUE(titles.empty());
        }
        EXPECT_EQ(json(game.opened()), c.opened);
    }
}

json url(const char* u) { return json::array({{{"kind", "url"}, {"url", u}}}); }

// The Guide button opens the guide that comes with the game unless the build names another
// address; with neither it opens nothing, shows nothing and says why on standard error.
TEST(Menu, GuideOpensTheBundledGuide) {
    const bool configured = *buildconfig::guideLink;
    struct Case {
        const char* platform;
        std::string bundled;
    } cases[] = {
        {"android", "file:///opt/nimbleroot/share/nimbleroot/guide/index.html"},
        {"ios", "file:///home/a%20b/build/guide/index.html"},
        {"android", "guide/index.html"},
        {"android", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundled);
        Game game({.platform = c.platform, .bundledGuide = c.bundled});
        ::testing::internal::CaptureStderr();
        game.tap(160, 345);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.scene(), "menu");
        EXPECT_TRUE(game.alertTitles().empty());
        if (configured) {
            EXPECT_EQ(json(game.opened()), url(buildconfig::guideLink));
        } else if (!c.bundled.empty()) {
            EXPECT_EQ(json(game.opened()), url(c.bundled.c_str()));
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(json(game.opened()), json::array());
            EXPECT_NE(said.find("no guide to open"), std::string::npos) << said;
            EXPECT_NE(said.find("guide/index.html"), std::string::npos) << said;
        }
    }
}
json store(const char* ios, const char* android) {
    return json::array({{{"kind", "store"}, {"ios", ios}, {"android", android}}});
}

// The prompts' buttons open what they offer, by platform; the last button opens nothing.
TEST(Menu, PromptButtonsOpenWhatTheyOffer) {
    const std::string body = std::string("Quillhaven Nimbleroot 1: ") +
                             buildconfig::googlePlayLink + " - " + buildconfig::iTunesLink;
    struct Case {
        const char* platform;
        const char* prompt;
        double x, y;
        std::vector<std::string> buttons;
        int button;
        json opened;
    } cases[] = {
        {"android",
         "more apps",
         292,
         392,
         {"Yes, Sure", "No, Thanks"},
         1,
         url(buildconfig::googlePlayDevPage)},
        {"ios",
         "more apps",
         292,
         392,
         {"Yes, Sure", "No, Thanks"},
         1,
         url(buildconfig::iTunesDevPage)},
        {"ios", "more apps", 292, 392, {"Yes, Sure", "No, Thanks"}, 2, json::array()},
        {"android",
         "sequel",
         27,
         240,
         {"Yes, sure", "Later"},
         1,
         store(buildconfig::sequelIOSId, buildconfig::sequelAndroidPackage)},
        {"ios",
         "sequel",
         27,
         240,
         {"Yes, sure", "Later"},
         1,
         store(buildconfig::sequelIOSId, buildconfig::sequelAndroidPackage)},
        {"android", "sequel", 27, 240, {"Yes, sure", "Later"}, 2, json::array()},
        {"android",
         "share",
         160,
         390,
         {"Email", "SMS", "Later"},
         1,
         json::array(
             {{{"kind", "mail"}, {"to", ""}, {"subject", "Game Recommendation"}, {"body", body}}})},
        {"ios",
         "share",
         160,
         390,
         {"Email", "SMS", "Later"},
         2,
         json::array({{{"kind", "sms"}, {"body", body}}})},
        {"android", "share", 160, 390, {"Email", "SMS", "Later"}, 3, json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.prompt + " button " +
                     std::to_string(c.button));
        Game game({.platform = c.platform});
        game.tap(c.x, c.y);
        ASSERT_EQ(game.dump()["alerts"].size(), 1u);
        EXPECT_EQ(game.dump()["alerts"][0]["buttons"], c.buttons);
        game.alert(c.button);
        EXPECT_TRUE(game.alertTitles().empty());
        EXPECT_EQ(game.scene(), "menu");
        EXPECT_EQ(json(game.opened()), c.opened);
    }
}

// The share button keeps its prompt after the menu was left for the level select and came
// back, and it is the group of picture and label that answers.
TEST(Menu, SharePromptAnswersOnEveryVisit) {
    Game game;
    game.revisitMenu();
    game.tap(160, 390);  // on the label
    EXPECT_EQ(game.alertTitles(), std::vector<std::string>{"Share our Game"});
}

// The rating prompt: on the seventh visit after a first start; after "Later" again on the
// eighth visit; never after "Sure" or "Never". Each answer is saved at once.
TEST(Menu, RatingPromptComesAfterSevenVisits) {
    const json noOpen = json::array();
    struct Case {
        int button;
        const char* savedAnswer;
        int savedCount;
        int nextPromptVisit;  // counted from the answer; 0: never
        json opened;
    } cases[] = {
        {1, "Yes", 8, 0, store(buildconfig::iOSAddId, buildconfig::googlePlayPackageName)},
        {2, "No", 0, 8, noOpen},
        {3, "Never", 8, 0, noOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        Game game;  // visit 1
        for (int visit = 2; visit <= 6; ++visit) {
            game.revisitMenu();
            ASSERT_TRUE(game.alertTitles().empty()) << "visit " << visit;
        }
        game.revisitMenu();
        ASSERT_EQ(game.alertTitles(), std::vector<std::string>{"Rate our game"});
        EXPECT_EQ(game.alertMessage(), "Take a second to rate our game! Thank you :)");
        EXPECT_EQ(game.dump()["alerts"][0]["buttons"],
                  (std::vector<std::string>{"Sure", "Later", "Never"}));
        game.alert(c.button);
        EXPECT_EQ(game.savedSettings()["ratedUsOnAppStore"], c.savedAnswer);
        EXPECT_EQ(game.savedSettings()["ratedUsCount"], c.savedCount);
        EXPECT_EQ(json(game.opened()), c.opened);

        int visits = 0;
        while (visits < 12) {
            game.revisitMenu();
            ++visits;
            const bool prompted = !game.alertTitles().empty();
            ASSERT_EQ(prompted, visits == c.nextPromptVisit) << "visit " << visits << " after";
            if (prompted) break;
        }
        EXPECT_EQ(game.savedSettings()["ratedUsCount"], c.savedCount + visits);
    }
}

// The sound icon: dimmed to 0.3 when the menu is built silent, 0.5 right after switching
// off, full when on; every switch is saved, and the music follows it.
TEST(Menu, SoundIconSwitchesTheMusic) {
    struct Step {
        double alpha;
        bool soundOn, music;
    };
    struct Case {
        bool savedSoundOn;
        Step built, afterOneTap, afterTwoTaps;
    } cases[] = {
        {true, {1, true, true}, {0.5, false, false}, {1, true, true}},
        {false, {0.3, false, false}, {1, true, true}, {0.5, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedSoundOn ? "saved on" : "saved off");
        Game game({.settings = json{{"soundOn", c.savedSoundOn},
                                    {"lastLevelOpened", 1},
                                    {"latesthighlight", "#RoomEscape : Find the way out"},
                                    {"ratedUsOnAppStore", "No"},
                                    {"ratedUsCount", 1}}});
        const auto check = [&](const Step& s, const char* when) {
            SCOPED_TRACE(when);
            engine::DisplayObject* speaker = game.find("assets/speaker.png");
            ASSERT_NE(speaker, nullptr);
            EXPECT_DOUBLE_EQ(speaker->alpha, s.alpha);
            EXPECT_EQ(game.dump()["music"], s.music);
            EXPECT_EQ(game.savedSettings()["soundOn"], s.soundOn);
        };
        check(c.built, "built");
        game.tap(28, 392);
        check(c.afterOneTap, "one tap");
        game.tap(28, 392);
        check(c.afterTwoTaps, "two taps");
    }
}

// Sound off from an earlier run: the menu starts no music on any visit, but counts each.
TEST(Menu, SilentMenuStillCountsVisits) {
    Game game({.settings = json{{"soundOn", false},
                                {"lastLevelOpened", 1},
                                {"latesthighlight", "#RoomEscape : Find the way out"},
                                {"ratedUsOnAppStore", "No"},
                                {"ratedUsCount", 1}}});
    game.revisitMenu();
    EXPECT_EQ(game.scene(), "menu");
    EXPECT_FALSE(game.dump()["music"]);
    EXPECT_EQ(game.savedSettings()["ratedUsCount"], 3);
}

// The visit count at the ends of its range: it counts on from the lowest and stops at
// the highest, saved so on every visit, whatever the answer to the prompt.
TEST(Menu, VisitCountStopsAtTheLargestNumber) {
    constexpr int largest = std::numeric_limits<int>::max();
    constexpr int lowest = std::numeric_limits<int>::min();
    struct Case {
        int inFile;
        const char* answer;
        int afterStart, afterRevisit;
    } cases[] = {
        {largest - 1, "Never", largest, largest},
        {largest, "Never", largest, largest},
        {largest, "Yes", largest, largest},
        {lowest, "Never", lowest + 1, lowest + 2},
        {-1, "No", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inFile) + " " + c.answer);
        Game game({.settings = json{{"soundOn", false},
                                    {"lastLevelOpened", 1},
                                    {"latesthighlight", "#RoomEscape : Find the way out"},
                                    {"ratedUsOnAppStore", c.answer},
                                    {"ratedUsCount", c.inFile}}});
        EXPECT_EQ(game.savedSettings()["ratedUsCount"], c.afterStart);
        game.revisitMenu();
        EXPECT_EQ(game.scene(), "menu");
        EXPECT_EQ(game.settings()["ratedUsCount"], c.afterRevisit);
        EXPECT_EQ(game.savedSettings()["ratedUsCount"], c.afterRevisit);
        EXPECT_TRUE(game.alertTitles().empty());
    }
}

// At the largest count a player who has not answered is asked, and "Later" starts the
// count again from nothing.
TEST(Menu, RatingPromptAtTheLargestCountStartsAgainOnLater) {
    Game game({.settings = json{{"soundOn", false},
                                {"lastLevelOpened", 1},
                                {"latesthighlight", "#RoomEscape : Find the way out"},
                                {"ratedUsOnAppStore", "No"},
                                {"ratedUsCount", std::numeric_limits<int>::max()}}});
    ASSERT_EQ(game.alertTitles(), std::vector<std::string>{"Rate our game"});
    game.alert(2);
    EXPECT_EQ(game.savedSettings()["ratedUsCount"], 0);
    game.revisitMenu();
    EXPECT_EQ(game.savedSettings()["ratedUsCount"], 1);
}

// Back from the level select the menu is still built (the icon keeps 0.5); back from a room
// it is rebuilt from the settings (0.3, sound off).
TEST(Menu, RebuiltAfterARoomButNotAfterTheLevelSelect) {
    struct Case {
        bool throughRoom;
        double alpha;
    } cases[] = {{false, 0.5}, {true, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throughRoom ? "through room 1" : "through the level select");
        Game game;
        game.tap(28, 392);  // sound off
        game.tap(160, 240);
        if (c.throughRoom) {
            game.tap(55, 135);
            ASSERT_EQ(game.scene(), "level1");
            game.tap(290, 410);  // home key
            ASSERT_EQ(game.alertTitles(), std::vector<std::string>{"Main Menu"});
            game.alert(2);
        } else {
            game.tap(50, 50);
        }
        ASSERT_EQ(game.scene(), "menu");
        EXPECT_EQ(game.images(), menuImages);
        EXPECT_DOUBLE_EQ(game.find("assets/speaker.png")->alpha, c.alpha);
    }
}

// Every solved panel is forgotten when the menu comes on screen: the flags the rooms' plans
// declare, each under its own name.
TEST(Menu, ClearsEverySolvedPanel) {
    const std::set<std::string> flags = {
        "level43puzzle1Completed", "level11puzzle1Completed", "level12puzzle1Completed",
        "level16puzzle1Completed", "level20puzzle1Completed", "level22puzzle1Completed",
        "level23puzzle1Completed", "level31puzzle1Completed", "level34puzzle1Completed",
        "level35puzzle1Completed", "level36puzzle1Completed", "level4puzzle1Completed",
        "level40puzzle1Completed", "level44puzzle1Completed", "level45puzzle1Completed",
        "level46puzzle1Completed", "level47puzzle1Completed", "level6puzzle1Completed",
        "level07puzzle1Completed", "level8puzzle1Completed",  "level40puzzleCompleted",
        "level47puzzleCompleted",
    };
    const std::set<std::string> declared(puzzleFlagNames().begin(), puzzleFlagNames().end());
    for (const std::string& f : flags) EXPECT_TRUE(declared.contains(f)) << f << " is declared";
    Game game;
    for (const std::string& f : declared) {
        EXPECT_EQ(globals().puzzleFlags[f], false) << f << " on start";
    }
    game.tap(160, 240);
    for (const std::string& f : declared) globals().puzzleFlags[f] = true;  // as panels do
    game.tap(50, 50);
    for (const std::string& f : declared) EXPECT_EQ(globals().puzzleFlags[f], false) << f;
}

// The house advertising client: ready once, half a second after start, telling its name on
// the console and nothing else; its interstitial shows on a later visit to the menu, takes
// every touch until closed, and the next one loads only a few minutes of play after that.
TEST(Menu, InterstitialShowsOnALaterVisitOnceLoaded) {
    testing::internal::CaptureStderr();
    {
        Game game({.ads = true});
        EXPECT_FALSE(game.dump()["interstitial"]);
        game.wait(400);
        game.revisitMenu();  // not ready yet
        EXPECT_FALSE(game.dump()["interstitial"]);
        game.wait(200);
        game.revisitMenu();  // ready, the first one still loading
        EXPECT_FALSE(game.dump()["interstitial"]);
        game.wait(1000);
        game.revisitMenu();
        EXPECT_TRUE(game.dump()["interstitial"]);
        game.tap(160, 240);  // taken by the interstitial
        EXPECT_EQ(game.scene(), "menu");
        EXPECT_TRUE(game.dump()["interstitial"]);
        game.tap(296, 24);  // its close button
        EXPECT_FALSE(game.dump()["interstitial"]);
        game.revisitMenu();  // straight back from the level select
        EXPECT_FALSE(game.dump()["interstitial"]);
        game.wait(engine::HouseAdsClient::capMs - 1000);
        game.revisitMenu();  // not yet a few minutes
        EXPECT_FALSE(game.dump()["interstitial"]);
        game.wait(1000 + engine::HouseAdsClient::loadMs + 100);
        game.revisitMenu();
        EXPECT_TRUE(game.dump()["interstitial"]);
        EXPECT_EQ(game.scene(), "menu");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "house\n");
}

// Settings of an earlier run whose next visit to the menu is the one that shows the
// rating prompt.
json promptDueNextVisit() {
    return {{"soundOn", true},
            {"lastLevelOpened", 1},
            {"latesthighlight", "#RoomEscape : Find the way out"},
            {"ratedUsOnAppStore", "No"},
            {"ratedUsCount", 6}};
}

// On a visit that shows both, the rating prompt is drawn above the interstitial and takes
// the finger: touched at its drawn buttons it is answered and saved, while the
// advertisement stays up behind it until its own close button is touched. Under the
// prompt the close button does nothing.
TEST(Menu, RatingPromptAnsweredByTouchAboveTheInterstitial) {
    struct Case {
        const char* button;
        bool ads;
        const char* savedAnswer;
        int savedCount;
    } cases[] = {
        {"Later", true, "No", 0},
        {"Sure", true, "Yes", 8},
        {"Never", true, "Never", 8},
        {"Later", false, "No", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.ads ? " over the interstitial" : " alone"));
        Game game({.ads = c.ads, .settings = promptDueNextVisit()});
        game.wait(engine::HouseAdsClient::readyAfterMs + engine::HouseAdsClient::loadMs + 100);
        game.revisitMenu();
        ASSERT_EQ(game.alertTitles(), std::vector<std::string>{"Rate our game"});
        ASSERT_EQ(game.dump()["interstitial"], c.ads);
        if (c.ads) {
            game.tap(engine::Interstitial::closeCentre);  // under the prompt's shade
            EXPECT_EQ(game.alertTitles(), std::vector<std::string>{"Rate our game"});
            EXPECT_TRUE(game.dump()["interstitial"]);
        }
        const auto button = drawn::textCentre(game.engine(), c.button);
        ASSERT_TRUE(button) << "no " << c.button << " drawn";
        game.tap(*button);
        EXPECT_TRUE(game.alertTitles().empty());
        EXPECT_EQ(game.savedSettings()["ratedUsOnAppStore"], c.savedAnswer);
        EXPECT_EQ(game.savedSettings()["ratedUsCount"], c.savedCount);
        EXPECT_EQ(game.dump()["interstitial"], c.ads);
        game.tap(engine::Interstitial::closeCentre);
        EXPECT_FALSE(game.dump()["interstitial"]);
        EXPECT_EQ(game.scene(), "menu");
    }
}

// The interstitial's call-to-action opens the sequel's store page, as the menu's banner
// does, and leaves the advertisement up; the back key then closes it, as on phones, and
// the player stays on the menu.
TEST(Menu, InterstitialButtonOpensTheSequelAndBackClosesIt) {
    Game game({.ads = true});
    game.wait(engine::HouseAdsClient::readyAfterMs + engine::HouseAdsClient::loadMs + 100);
    game.revisitMenu();
    ASSERT_TRUE(game.dump()["interstitial"]);
    game.tap(160, 427);  // "PLAY FREE"
    EXPECT_EQ(json(game.opened()),
              store(buildconfig::sequelIOSId, buildconfig::sequelAndroidPackage));
    EXPECT_TRUE(game.dump()["interstitial"]);
    game.back();
    EXPECT_FALSE(game.dump()["interstitial"]);
    EXPECT_FALSE(game.engine().quitRequested());
    EXPECT_EQ(game.scene(), "menu");
    game.back();  // with nothing over it, the menu's back leaves the game
    EXPECT_TRUE(game.engine().quitRequested());
}

TEST(Menu, NoInterstitialWithAdsOff) {
    Game game({.ads = false});
    game.wait(3000);
    game.revisitMenu();
    EXPECT_FALSE(game.dump()["interstitial"]);
    EXPECT_EQ(game.scene(), "menu");
}

// The back key ends the run where no screen handles it: the menu and the end screen.
TEST(Menu, BackKeyEndsTheRunOnlyWhereNoScreenHandlesIt) {
    struct Case {
        const char* scene;
        bool quits;
        const char* after;
    } cases[] = {
        {"menu", true, "menu"},
        {"levels", false, "menu"},
        {"postgameselfpromo", true, "postgameselfpromo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Game game;
        if (std::string(c.scene) == "levels") game.tap(160, 240);
        if (std::string(c.scene) == "postgameselfpromo") {
            game.engine().scenes().gotoScene(c.scene);  // as the last room's door does
            game.engine().settle();
        }
        ASSERT_EQ(game.scene(), c.scene);
        game.back();
        EXPECT_EQ(game.engine().quitRequested(), c.quits);
        EXPECT_EQ(game.scene(), c.after);
    }
}

}  // namespace
