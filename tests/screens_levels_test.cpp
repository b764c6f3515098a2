// The level select, played from the menu: which tiles are open, what a touch on a tile
// does, how the grid scrolls, and the ways back to the menu.

#include <gtest/gtest.h>

#include <map>

#include "app/gamerooms.h"
#include "app/gamesettings.h"

#include "screens_play.h"

namespace {

using nlohmann::json;
using screens_test::Game;
using screens_test::Start;

Start reached(int lastLevelOpened) {
    return {.settings = json{{"soundOn", true},
                             {"lastLevelOpened", lastLevelOpened},
                             {"latesthighlight", "#RoomEscape : Find the way out"},
                             {"ratedUsOnAppStore", "No"},
                             {"ratedUsCount", 1}}};
}

// Each number on screen, with whether the tile beneath it shows open.
std::map<int, bool> tilesOnScreen(Game& game) {
    std::map<int, bool> out;
    const auto objects = game.visibleObjects();
    for (const std::string& number : game.texts()) {
        const engine::Point at = game.where(number);
        const engine::Image* beneath = nullptr;
        for (const engine::DisplayObject* o : objects) {
            const engine::Point centre = game.onScreen(*o);
            if (o->kind() == engine::Kind::Image && centre.x == at.x && centre.y == at.y) {
                beneath = static_cast<const engine::Image*>(o);
            }
        }
        EXPECT_NE(beneath, nullptr) << number;
        if (!beneath) continue;
        EXPECT_TRUE(beneath->path == "assets/levelbkground_unlocked.png" ||
                    beneath->path == "assets/levelbkground_locked.png")
            << beneath->path;
        out[std::stoi(number)] = beneath->path == "assets/levelbkground_unlocked.png";
    }
    return out;
}

// Screen places of the tiles before any scroll: columns at x 55 to 275, rows from y 135.
engine::Point tile(int n) { return {55.0 * ((n - 1) % 5 + 1), 80 + 55.0 * ((n - 1) / 5 + 1)}; }

// How far the grid scrolls: its content ends half a tile below the last row of tiles, and
// the scroll area is 355 high.
double scrollRange() { return 55.0 * ((roomCount() + 4) / 5) + 50 - 355; }

void scrollToTheEnd(Game& game) {
    game.drag(160, 420, 160, 100);
    game.wait(1000);
    game.drag(160, 420, 160, 100);
    game.wait(1000);
}

// Rooms up to the highest reached show open, the rest locked; the eleventh row never shows.
TEST(LevelSelect, ShowsRoomsOpenUpToTheHighestReached) {
    for (int last : {1, 12, roomCount()}) {
        SCOPED_TRACE("lastLevelOpened " + std::to_string(last));
        Game game(reached(last));
        game.tap(160, 240);
        ASSERT_EQ(game.scene(), "levels");
        std::map<int, bool> seen = tilesOnScreen(game);
        EXPECT_EQ(seen.begin()->first, 1);
        scrollToTheEnd(game);
        for (auto [n, open] : tilesOnScreen(game)) seen[n] = open;
        ASSERT_EQ(static_cast<int>(seen.size()), roomCount());
        for (auto [n, open] : seen) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, roomCount());
            EXPECT_EQ(open, n <= last) << "room " << n;
        }
    }
}

// An open tile enters its room; a locked one does nothing.
TEST(LevelSelect, OpenTileEntersItsRoom) {
    struct Case {
        int last, n;
        bool enters;
    } cases[] = {{1, 1, true}, {1, 2, false}, {12, 12, true}, {12, 13, false}, {12, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tile " + std::to_string(c.n) + " of " + std::to_string(c.last));
        Game game(reached(c.last));
        game.tap(160, 240);
        game.tap(tile(c.n));
        const auto d = game.dump();
        if (c.enters) {
            EXPECT_EQ(d["scene"], "level" + std::to_string(c.n));
            EXPECT_EQ(d["levelInPlay"], c.n);
        } else {
            EXPECT_EQ(d["scene"], "levels");
            EXPECT_TRUE(d["levelInPlay"].is_null());
        }
    }
}

// A finger that moves more than 5 units from where it went down on an open tile scrolls
// the grid (as far as there is content) and enters no room; one that moves 5 enters.
TEST(LevelSelect, MovingMoreThanFiveUnitsScrollsInsteadOfEntering) {
    struct Case {
        double dx, dy;
        bool enters, scrolls;
    } cases[] = {
        {0, 0, true, false},   {5, 0, true, false},  {0, -5, true, false},
        {-5, 5, true, false},  {6, 0, false, false}, {0, -6, false, true},
        {-3, -6, false, true}, {0, 6, false, false},  // nothing above the first row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("moved " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        Game game(reached(roomCount()));
        game.tap(160, 240);
        const engine::Point start = tile(3);
        game.run("down " + std::to_string(start.x) + " " + std::to_string(start.y));
        game.run("move " + std::to_string(start.x + c.dx) + " " + std::to_string(start.y + c.dy));
        game.run("up " + std::to_string(start.x + c.dx) + " " + std::to_string(start.y + c.dy));
        const auto d = game.dump();
        EXPECT_EQ(d["scene"], c.enters ? "level3" : "levels");
        EXPECT_EQ(d["levelInPlay"].is_null(), !c.enters);
        if (!c.enters) {
            const double y = game.where("3").y;
            if (c.scrolls) {
                EXPECT_LT(y, start.y);
            } else {
                EXPECT_DOUBLE_EQ(y, start.y);
            }
        }
    }
}

// The grid follows the finger exactly while it is down, and stops at either end of the
// content however far the finger goes.
TEST(LevelSelect, GridFollowsTheFingerWithinItsContent) {
    Game game(reached(1));
    game.tap(160, 240);
    game.run("down 110 300");  // a locked tile
    game.run("move 110 260");
    EXPECT_DOUBLE_EQ(game.where("1").y, 135 - 40);
    game.run("move 110 270");
    EXPECT_DOUBLE_EQ(game.where("1").y, 135 - 30);
    game.run("move 110 -200");
    EXPECT_DOUBLE_EQ(game.where("1").y, 135 - scrollRange());  // the end of the content
    // The last tile ends half a tile above the bottom of the area.
    EXPECT_DOUBLE_EQ(game.where(std::to_string(roomCount())).y, 80 + 355 - 25 - 25);
    game.run("move 110 200");
    game.wait(200);  // held still: no flick
    game.run("up 110 200");
    EXPECT_DOUBLE_EQ(game.where("1").y, 135 - 100);
    game.wait(1000);
    EXPECT_DOUBLE_EQ(game.where("1").y, 135 - 100);
    game.drag(160, 100, 160, 430);
    game.wait(1000);
    EXPECT_DOUBLE_EQ(game.where("1").y, 135);  // the top of the content
}

// A touch that goes down on the edge of an open tile and slides into the gap beside it
// neither scrolls the grid nor enters the room.
TEST(LevelSelect, SlidingOffATileIntoTheGapDoesNothing) {
    Game game(reached(roomCount()));
    game.tap(160, 240);
    game.run("down 160 420\nmove 160 400\nwait 200\nup 160 400");  // scrolled by 20, held
    ASSERT_DOUBLE_EQ(game.where("1").y, 115);
    game.run("down 79 115\nmove 83 115\nup 83 115");  // tile 1 ends at x 80
    EXPECT_EQ(game.scene(), "levels");
    EXPECT_DOUBLE_EQ(game.where("1").y, 115);
    game.wait(1000);
    EXPECT_DOUBLE_EQ(game.where("1").y, 115);
}

// A flick coasts on and comes to rest within a second, inside the content.
TEST(LevelSelect, FlickCoastsAndSettlesWithinASecond) {
    for (double distance : {10, 40, 150, 330}) {
        SCOPED_TRACE("flick of " + std::to_string(distance));
        Game game(reached(1));
        game.tap(160, 240);
        game.drag(160, 420, 160, 420 - distance);
        const double released = game.where("1").y;
        EXPECT_DOUBLE_EQ(released, std::max(135 - distance, 135.0 - scrollRange()));
        game.wait(1000);
        const double settled = game.where("1").y;
        EXPECT_LE(settled, released);
        EXPECT_GE(settled, 135 - scrollRange());
        if (distance < scrollRange()) {
            EXPECT_LT(settled, released);  // it coasted
        }
        game.wait(1000);
        EXPECT_DOUBLE_EQ(game.where("1").y, settled);
    }
}

// The last rooms are reached by scrolling, and entered from there.
TEST(LevelSelect, LastRoomsAreReachedByScrolling) {
    for (int n : {31, 44, roomCount()}) {
        SCOPED_TRACE("room " + std::to_string(n));
        Game game(reached(roomCount()));
        game.tap(160, 240);
        scrollToTheEnd(game);
        const auto texts = game.texts();
        ASSERT_NE(std::find(texts.begin(), texts.end(), std::to_string(n)), texts.end());
        game.tap(game.where(std::to_string(n)));
        EXPECT_EQ(game.scene(), "level" + std::to_string(n));
        EXPECT_EQ(game.dump()["levelInPlay"], n);
    }
}

// The back icon and the back key both lead to the menu.
TEST(LevelSelect, BackIconAndBackKeyLeadToTheMenu) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back icon");
        Game game;
        game.tap(160, 240);
        if (key)
            game.back();
        else
            game.tap(50, 50);
        EXPECT_EQ(game.scene(), "menu");
        EXPECT_FALSE(game.engine().quitRequested());
        EXPECT_TRUE(game.dump()["levelInPlay"].is_null());
    }
}

// The grid is built afresh on each visit: a room opened meanwhile shows open next time.
TEST(LevelSelect, EachVisitShowsTheProgressOfThatMoment) {
    Game game(reached(1));
    game.tap(160, 240);
    game.tap(50, 50);
    gamesettings().lastLevelOpened = 2;  // as room 1's door does
    game.tap(160, 240);
    const auto tiles = tilesOnScreen(game);
    EXPECT_TRUE(tiles.at(2));
    EXPECT_FALSE(tiles.at(3));
    game.tap(tile(2));
    EXPECT_EQ(game.scene(), "level2");
}

}  // namespace
