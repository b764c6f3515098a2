// The table of the scenes' first frames: read line by line, each wrong line named, and
// written so that it reads back the same.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/firstframes.h"
#include "play.h"

using engine::FirstFrames;

TEST(FirstFrames, ReadsScenesAndTheirPictures) {
    // The text mixes what the reader must tolerate: a comment, a blank line, a CRLF ending, a
    // scene with no pictures and a path with a space in it. Only tabs separate fields, so "1
    // door.jpg" stays whole.
    std::istringstream in(
        "# made by the build\n"
        "\n"
        "menu\tassets/background.jpg\tassets/play.png\r\n"
        "dummyscene\n"
        "level7\tassets/doors/door7/1 door.jpg\n");
    std::string error;
    const auto table = FirstFrames::read(in, error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->of("menu"),
              (std::vector<std::string>{"assets/background.jpg", "assets/play.png"}));
    EXPECT_TRUE(table->of("dummyscene").empty());
    EXPECT_EQ(table->of("level7"), (std::vector<std::string>{"assets/doors/door7/1 door.jpg"}));
    EXPECT_TRUE(table->of("levels").empty()) << "a scene the table does not know";
    // An empty list from of() means either a scene without pictures or an unknown one. The count
    // tells them apart: dummyscene is among the 3, levels is not.
    EXPECT_EQ(table->scenes().size(), 3u);
}

TEST(FirstFrames, NamesTheLineThatCannotBeRead) {
    const struct {
        std::string text, error;
    } cases[] = {
        {"\tassets/a.png\n", "line 1: no scene name before the first tab"},
        {"menu\tassets/a.png\n#\nlevels\t\tassets/b.png\n",
         "line 3: an empty picture (two tabs in a row, or one at the end)"},
        {"menu\tassets/a.png\t\n",
         "line 1: an empty picture (two tabs in a row, or one at the end)"},
        {"menu\tassets/a.png\nmenu\tassets/b.png\n", "line 2: scene \"menu\" is listed twice"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        std::string error;
        EXPECT_FALSE(FirstFrames::read(in, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(FirstFrames, WhatIsWrittenReadsBackTheSame) {
    FirstFrames table;
    table.set("level1", {"assets/doors/door1/1_Door.jpg", "assets/home.png"});
    table.set("levels", {"assets/background2.jpg"});
    // A scene with no pictures has to survive the round trip as an entry of its own.
    table.set("dummyscene", {});
    std::istringstream in(table.write());
    std::string error;
    const auto back = FirstFrames::read(in, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->scenes(), table.scenes());
}

// Loaded from the first root that holds the file: none is no table and no complaint; an
// unreadable one is no table and a complaint naming the file and the line.
TEST(FirstFrames, LoadsFromTheAssetRoots) {
    const auto empty = play::freshDataDir("firstframes-none");
    const auto good = play::freshDataDir("firstframes-good");
    const auto broken = play::freshDataDir("firstframes-broken");
    std::filesystem::create_directories(good / "assets");
    std::filesystem::create_directories(broken / "assets");
    std::ofstream(good / FirstFrames::file) << "menu\tassets/background.jpg\n";
    std::ofstream(broken / FirstFrames::file) << "menu\tassets/background.jpg\n\tx\n";

    std::string error;
    EXPECT_EQ(FirstFrames::load({empty, good}, error).of("menu"),
              (std::vector<std::string>{"assets/background.jpg"}));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(FirstFrames::load({empty}, error).scenes().empty());
    EXPECT_EQ(error, "");
    EXPECT_TRUE(FirstFrames::load({broken, good}, error).scenes().empty());
    EXPECT_EQ(error, (broken / FirstFrames::file).string() +
                         ": line 2: no scene name before the first tab");

    // A file far larger than any table (sparse here) is refused by its size, unread.
    std::filesystem::resize_file(broken / FirstFrames::file, uintmax_t{3} << 30);
    EXPECT_TRUE(FirstFrames::load({broken, good}, error).scenes().empty());
    EXPECT_EQ(error,
              (broken / FirstFrames::file).string() +
                  ": 3221225472 bytes, more than the 1 MiB a table of first frames may have");
}
