#include <gtest/gtest.h>

#include <algorithm>

#include "play.h"

namespace {

std::string dir(int room) { return "assets/doors/door" + std::to_string(room) + "/"; }

void tapTimes(play::Player& p, double x, double y, int times) {
    for (int i = 0; i < times; ++i) p.tap(x, y);
}

// Room 23: the tiles set to 7 8 9 / 4 5 6 / 1 2 3 open the door.
TEST(ChainRooms, Room23Tiles) {
    play::Player p("room23");
    p.enterRoom(23);
    p.tap(270, 100);
    EXPECT_TRUE(p.showing(dir(23) + "Natural-Scene-Tourism-Hawaii-United-States.jpg"));
    const int sounds = p.touchSounds();
    p.tap(45, 130);  // closes the photograph and opens the panel, without a sound
    EXPECT_EQ(p.touchSounds(), sounds);
    EXPECT_FALSE(p.showing(dir(23) + "Natural-Scene-Tourism-Hawaii-United-States.jpg"));
    ASSERT_TRUE(p.showing("assets/screen.png"));
    const int taps[] = {6, 7, 8, 3, 4, 5, 0, 1, 2};
    for (int t = 0; t < 9; ++t) tapTimes(p, 90.0 + 70 * (t % 3), 90.0 + 70 * (t / 3), taps[t]);
    EXPECT_EQ(globals().puzzleFlags["level23puzzle1Completed"], true);
    tapTimes(p, 90, 230, 9);  // nine taps bring a tile round: still solved
    EXPECT_EQ(globals().puzzleFlags["level23puzzle1Completed"], true);
    p.tap(160, 90);
    EXPECT_EQ(globals().puzzleFlags["level23puzzle1Completed"], false);
    tapTimes(p, 160, 90, 8);
    p.tap(165, 295);
    EXPECT_TRUE(p.showing(dir(23) + "2_door_open.jpg"));
    p.tap(160, 200);
    EXPECT_EQ(globals().levelInPlay, 24);
}

// Room 40: the first panel's OK leads straight to the second; the television's spot then
// opens the second panel.
TEST(ChainRooms, Room40TwoPanelsInARow) {
    play::Player p("room40");
    p.enterRoom(40);
    p.tap(60, 125);  // the television is still off: nothing opens
    EXPECT_FALSE(p.showing("assets/screen.png"));
    p.tap(260, 210);
    p.tap(60, 125);
    ASSERT_TRUE(p.hasText("? + 3"));
    tapTimes(p, 90, 220, 15);  // O
    tapTimes(p, 190, 220, 2);  // 1
    tapTimes(p, 240, 220, 6);  // 5
    p.tap(165, 270);
    EXPECT_FALSE(p.hasText("? + 3"));
    EXPECT_TRUE(p.showing("assets/screen.png"));
    p.tap(165, 290);  // wrong: closes the second panel
    EXPECT_FALSE(p.showing("assets/screen.png"));
    p.tap(60, 125);  // the spot now opens the second panel
    EXPECT_TRUE(p.showing("assets/screen.png"));
    EXPECT_FALSE(p.hasText("? + 3"));
    tapTimes(p, 163, 115, 3);
    tapTimes(p, 163, 175, 1);
    p.tap(165, 290);
    EXPECT_TRUE(p.showing(dir(40) + "3_door_open.jpg"));
}

// Room 44: opening the panel closes the poster and deselects it.
TEST(ChainRooms, Room44PosterAndTime) {
    play::Player p("room44");
    p.enterRoom(44);
    p.tap(50, 260);
    p.tap(60, 260);
    p.tap(30, 410);  // the key
    p.tap(260, 150);
    p.tap(260, 150);  // the poster
    p.tap(30, 410);
    EXPECT_EQ(p.countOf(dir(44) + "poster.jpg"), 2);  // the item and its close-up
    p.tap(60, 165);
    EXPECT_EQ(p.countOf(dir(44) + "poster.jpg"), 1);
    tapTimes(p, 90, 200, 3);
    tapTimes(p, 190, 200, 2);
    tapTimes(p, 240, 200, 1);
    EXPECT_TRUE(p.hasText(":"));
    p.tap(165, 255);
    EXPECT_TRUE(p.showing(dir(44) + "6-door-open.jpg"));
}

// Room 46: the bottle shows in slot 1 by the very tap that uses the opener; HOLIDAY.
TEST(ChainRooms, Room46LongChain) {
    play::Player p("room46");
    p.enterRoom(46);
    p.tap(150, 300);
    p.tap(135, 300);  // the opener
    p.tap(260, 235);
    p.tap(30, 410);
    p.tap(265, 225);
    EXPECT_TRUE(p.showing(dir(46) + "05-cap-removed.jpg"));
    EXPECT_TRUE(p.showing(dir(46) + "bottle.jpg"));
    EXPECT_FALSE(p.showing(dir(46) + "opener.png"));
    p.tap(75, 230);
    p.tap(75, 225);  // the key
    p.tap(130, 410);
    p.tap(240, 225);
    p.tap(250, 215);  // the paper
    p.tap(285, 110);
    p.tap(60, 165);
    ASSERT_TRUE(p.showing("assets/screen.png"));
    const int word[] = {15, 12, 9, 4, 1, 25};
    for (int i = 0; i < 6; ++i) tapTimes(p, 80.0 + 40 * i, 200, word[i]);
    p.tap(165, 255);
    EXPECT_TRUE(p.showing(dir(46) + "11-door-open.jpg"));
}

// Room 47: the painting first in every state; the clock's hour hand moves on the 13th tap.
TEST(ChainRooms, Room47ClockAndName) {
    play::Player p("room47");
    p.enterRoom(47);
    p.tap(50, 100);
    EXPECT_TRUE(p.showing(dir(47) + "2-painting.jpg"));
    p.tap(100, 275);  // only closes the painting, with the sound
    EXPECT_TRUE(p.showing(dir(47) + "1-door47.jpg"));
    EXPECT_FALSE(p.showing(dir(47) + "2-painting.jpg"));
    const int sounds = p.touchSounds();
    p.tap(300, 30);  // nothing there, still a sound
    EXPECT_EQ(p.touchSounds(), sounds + 1);
    p.tap(100, 275);
    p.tap(100, 275);  // the hammer
    p.tap(210, 300);
    p.tap(30, 410);
    p.tap(225, 300);  // the box breaks
    p.tap(225, 300);  // the card
    EXPECT_TRUE(p.showing(dir(47) + "7-card-removed.jpg"));
    p.tap(60, 165);
    tapTimes(p, 160, 230, 8);
    EXPECT_EQ(globals().puzzleFlags["level47puzzleCompleted"], false);
    tapTimes(p, 160, 230, 4 + 1 + 6);  // round to 12, the 13th moves the hour, then on to 7
    EXPECT_EQ(globals().puzzleFlags["level47puzzleCompleted"], false);
    p.tap(160, 310);  // wrong: closes
    p.tap(60, 165);
    tapTimes(p, 160, 230, 151 - 19);
    EXPECT_EQ(globals().puzzleFlags["level47puzzleCompleted"], true);
    p.tap(160, 310);
    EXPECT_TRUE(p.hasText("Name:"));
    tapTimes(p, 205, 200, 1);
    tapTimes(p, 255, 200, 8);
    p.tap(165, 260);
    EXPECT_TRUE(p.showing(dir(47) + "8-door-open.jpg"));
    p.tap(160, 200);
    EXPECT_EQ(globals().levelInPlay, 48);
}

}  // namespace
