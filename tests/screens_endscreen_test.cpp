// The end screen after the last room: what it shows, the two promoted games' offers, and
// the way back to the menu.

#include <gtest/gtest.h>

#include "app/buildconfig.h"
#include "engine/textmetrics.h"
#include "screens_play.h"

namespace {

using nlohmann::json;
using screens_test::Game;

// The last room's door leads here.
void finishTheGame(Game& game) {
    game.engine().scenes().gotoScene("postgameselfpromo");
    game.engine().settle();
    ASSERT_EQ(game.scene(), "postgameselfpromo");
}

TEST(EndScreen, CongratulatesAndShowsTwoGames) {
    Game game;
    finishTheGame(game);
    EXPECT_EQ(game.images(),
              (std::vector<std::string>{"assets/background2.jpg", "assets/finale.png",
                                        "assets/nimbleroot-2-icon.png", "assets/escaperoom.png",
                                        "assets/back.png"}));
    EXPECT_EQ(game.texts(),
              (std::vector<std::string>{"Congratulations. You Escaped!",
                                        "Limited Time Offer: 2 free games.", "Quillhaven",
                                        "Farrowdeep", "Tolliver", "Nimbleroot"}));
    EXPECT_TRUE(game.dump()["alerts"].empty());
}

// The headline and the offer line lie within the screen with a margin at each side,
// measured with the system font as in the window: each at the size 19 where it fits
// there, else at the largest whole size that does. The titles keep their size.
TEST(EndScreen, TheTwoLinesFitTheScreen) {
    struct Case {
        const char* text;
        double y;
        double size;  // 0: the fitted size
    } cases[] = {
        {"Congratulations. You Escaped!", 130, 0},
        {"Limited Time Offer: 2 free games.", 155, 0},
        {"Quillhaven", 325, 15},
        {"Nimbleroot", 340, 15},
    };
    Game game;
    finishTheGame(game);
    constexpr double margin = 12, width = 320 - 2 * margin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto* text = static_cast<const engine::Text*>(game.find(c.text));
        ASSERT_NE(text, nullptr);
        const engine::Bounds b = text->contentBounds();
        EXPECT_GE(b.xMin, margin);
        EXPECT_LE(b.xMax, 320 - margin);
        EXPECT_NEAR((b.yMin + b.yMax) / 2, c.y, 0.5);
        if (c.size > 0) {
            EXPECT_EQ(text->fontSize, c.size);
            continue;
        }
        EXPECT_LE(text->fontSize, 19);
        const double larger = text->fontSize + 1;
        EXPECT_TRUE(text->fontSize == 19 ||
                    engine::fontMetrics().lineWidth(c.text, larger, true) > width)
            << "size " << text->fontSize << " where " << larger << " fits";
    }
}

// Only the two game icons offer anything; the texts do nothing.
TEST(EndScreen, OnlyTheGameIconsOfferTheirGame) {
    struct Case {
        const char* what;
        double x, y;
        const char* message;  // "" for no alert
    } cases[] = {
        {"headline", 160, 130, ""},
        {"offer line", 160, 155, ""},
        {"first title", 80, 325, ""},
        {"second title", 240, 340, ""},
        {"first game", 80, 250, "Do you want to download part 2 of this game for free?"},
        {"second game", 240, 250, "Do you want to download our latest game for free?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        finishTheGame(game);
        game.tap(c.x, c.y);
        EXPECT_EQ(game.scene(), "postgameselfpromo");
        if (*c.message) {
            ASSERT_EQ(game.alertTitles(), std::vector<std::string>{"Free Game"});
            EXPECT_EQ(game.alertMessage(), c.message);
            EXPECT_EQ(game.dump()["alerts"][0]["buttons"],
                      (std::vector<std::string>{"Yes, sure", "Later"}));
        } else {
            EXPECT_TRUE(game.alertTitles().empty());
        }
    }
}

// "Yes, sure" opens the game's store page; "Later" leaves the screen as it was.
TEST(EndScreen, OffersOpenTheStoreOrLeaveTheScreenAsItWas) {
    const json nothing = json::array();
    struct Case {
        const char* platform;
        double x;
        int button;
        json opened;
    } cases[] = {
        {"android", 80, 1,
         json::array({{{"kind", "store"},
                       {"ios", buildconfig::sequelIOSId},
                       {"android", buildconfig::sequelAndroidPackage}}})},
        {"ios", 240, 1,
         json::array({{{"kind", "store"},
                       {"ios", buildconfig::latestGameIOSId},
                       {"android", buildconfig::latestGameAndroidPackage}}})},
        {"android", 80, 2, nothing},
        {"ios", 240, 2, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " x " + std::to_string(c.x) + " button " +
                     std::to_string(c.button));
        Game game({.platform = c.platform});
        finishTheGame(game);
        const auto before = game.dump();
        game.tap(c.x, 250);
        game.alert(c.button);
        auto after = game.dump();
        EXPECT_EQ(json(after["opened"]), c.opened);
        after["opened"] = before["opened"];
        EXPECT_EQ(after, before);  // nothing else changed, nothing saved
        game.tap(c.x, 250);        // and the icon offers again
        EXPECT_EQ(game.alertTitles(), std::vector<std::string>{"Free Game"});
    }
}

// The back icon leads to the menu, which then forgets the end screen.
TEST(EndScreen, BackIconLeadsToTheMenu) {
    Game game;
    finishTheGame(game);
    game.tap(50, 50);
    EXPECT_EQ(game.scene(), "menu");
    EXPECT_FALSE(game.engine().scenes().isBuilt("postgameselfpromo"));
}

}  // namespace
