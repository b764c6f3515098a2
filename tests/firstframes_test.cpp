// Which scenes each screen and room says come next, and the table of what their first
// frames show, as the build writes it for the window to decode ahead.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/gamerooms.h"
#include "engine/firstframes.h"
#include "play.h"
#include "tools/firstframes/firstframes.h"

namespace {

using Names = std::vector<std::string>;

// The scenes ahead of the one on screen.
Names ahead(play::Player& player) { return player.engine().scenes().current()->scenesAhead(); }

}  // namespace

TEST(ScenesAhead, EachScreenAndRoomNamesWhereItLeads) {
    const int last = roomCount();
    const std::string lastRoom = "level" + std::to_string(last);
    const struct {
        int lastLevelOpened;
        std::string scene;  // a room by its number after "level"
        Names ahead;
    } cases[] = {
        {1, "menu", {"levels"}},
        {1, "levels", {"level1"}},  // a new player
        {12, "levels", {"level1", "level12"}},
        {last, "levels", {"level1", lastRoom}},
        {7, "level7", {"level8"}},
        {last - 1, "level" + std::to_string(last - 1), {lastRoom}},
        {last, lastRoom, {"postgameselfpromo"}},
        {last, "postgameselfpromo", {"menu"}},
    };
    for (const auto& c : cases) {
        play::Player player("scenes-ahead");
        gamesettings().lastLevelOpened = c.lastLevelOpened;
        if (c.scene.starts_with("level") && c.scene != "levels") {
            player.enterRoom(std::stoi(c.scene.substr(5)));
        } else {
            player.engine().scenes().gotoScene(c.scene);
            player.engine().settle();
        }
        ASSERT_EQ(player.scene(), c.scene);
        EXPECT_EQ(ahead(player), c.ahead) << c.scene << " at room " << c.lastLevelOpened;
    }
}

// A room's first frame is its first state with the bar and the keys: not the states it has
// yet to show, nor its items, nor its open door.
TEST(FirstFramesTable, HoldsWhatEachSceneShowsFirst) {
    const engine::FirstFrames table = firstframes::collect(play::freshDataDir("first-frames"));
    EXPECT_EQ(table.of("level5"), (Names{"assets/doors/door5/1_door5.jpg", "assets/home.png",
                                         "assets/hint.png", "assets/briefcase.jpg"}));
    const Names& levels = table.of("levels");
    EXPECT_NE(std::find(levels.begin(), levels.end(), "assets/background2.jpg"), levels.end());
    for (const auto& scene : engine::SceneRegistry::global().names()) {
        if (scene == "dummyscene") {
            EXPECT_FALSE(table.scenes().contains(scene)) << "the relay shows nothing of its own";
        } else {
            EXPECT_FALSE(table.of(scene).empty()) << scene << " shows no picture first";
        }
    }
}

// The build's table is the one the game as built would make.
TEST(FirstFramesTable, TheBuildsTableIsCurrent) {
    const std::filesystem::path file =
        std::filesystem::path(NIMBLEROOT_ASSET_ROOT) / engine::FirstFrames::file;
    std::ifstream in(file);
    ASSERT_TRUE(in) << "no table at " << file;
    std::string error;
    const auto built = engine::FirstFrames::read(in, error);
    ASSERT_TRUE(built) << file << ": " << error;
    const engine::FirstFrames now = firstframes::collect(play::freshDataDir("first-frames-build"));
    for (const auto& [scene, pictures] : built->scenes()) {
        EXPECT_TRUE(now.scenes().contains(scene)) << scene << " is not a scene of the game";
        EXPECT_EQ(pictures, now.of(scene)) << scene;
    }
    // This program has test rooms of its own besides the game's: those are not built.
    Names game{"menu", "levels", "postgameselfpromo"};
    for (int n = 1; n <= roomCount(); ++n) game.push_back("level" + std::to_string(n));
    for (const std::string& scene : game)
        EXPECT_TRUE(built->scenes().contains(scene)) << scene << " is missing";
}
