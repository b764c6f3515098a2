// Rooms 4, 6, 7 and 8: their panels' fields, lists and OK buttons, played.

#include <gtest/gtest.h>

#include <algorithm>

#include "play.h"

namespace {

std::string dir(int room) { return "assets/doors/door" + std::to_string(room) + "/"; }

// Rooms whose whole puzzle is one field: the list wraps, the OK acts on the flag of the
// moment, a wrong answer closes and keeps the field.
TEST(PanelRooms, OneFieldPanels) {
    const struct {
        int room;
        double spotX, spotY, fieldX, fieldY, okX, okY;
        int wrongTaps;
        std::string wrongText;
        int moreTapsToSolve;
    } rooms[] = {
        {6, 50, 160, 160, 200, 160, 255, 1, "A", 8},
        {8, 260, 170, 160, 220, 160, 265, 2, "2", 9},
    };
    for (const auto& r : rooms) {
        play::Player p("panel" + std::to_string(r.room));
        p.enterRoom(r.room);
        p.tap(r.okX, r.okY);  // the OK is hidden with the panel: nothing
        p.tap(r.spotX, r.spotY);
        for (int i = 0; i < r.wrongTaps; ++i) p.tap(r.fieldX, r.fieldY);
        EXPECT_TRUE(p.hasText(r.wrongText)) << r.room;
        p.tap(r.okX, r.okY);  // wrong: closes, keeps the entry
        EXPECT_FALSE(p.showing("assets/screen.png")) << r.room;
        p.tap(r.spotX, r.spotY);
        EXPECT_TRUE(p.hasText(r.wrongText)) << r.room;
        for (int i = 0; i < r.moreTapsToSolve; ++i) p.tap(r.fieldX, r.fieldY);
        p.tap(r.okX, r.okY);
        EXPECT_TRUE(p.showing(dir(r.room) + "2_door_open.jpg")) << r.room;
        p.tap(160, 200);
        EXPECT_EQ(globals().levelInPlay, r.room + 1);
    }
}

// The letters-to-I list wraps after "I": the tenth tap shows "*" again.
TEST(PanelRooms, ListsWrap) {
    play::Player p("room6-wrap");
    p.enterRoom(6);
    p.tap(50, 160);
    for (int i = 0; i < 9; ++i) p.tap(160, 200);
    EXPECT_TRUE(p.hasText("I"));
    EXPECT_EQ(globals().puzzleFlags["level6puzzle1Completed"], true);
    p.tap(160, 200);
    EXPECT_TRUE(p.hasText("*"));
    EXPECT_EQ(globals().puzzleFlags["level6puzzle1Completed"], false);
}

// A text field reacts only within its current text: beside the narrow "*" is a miss.
TEST(PanelRooms, TextFieldReactsWithinItsText) {
    play::Player p("room6-miss");
    p.enterRoom(6);
    p.tap(50, 160);
    p.tap(185, 200);
    EXPECT_TRUE(p.hasText("*"));
    EXPECT_FALSE(p.hasText("A"));
    p.tap(160, 200);
    EXPECT_TRUE(p.hasText("A"));
}

// Room 7: the top of the OK button lies in the panel spot; a wrong answer there closes the
// panel and opens it again, with two touch sounds.
TEST(PanelRooms, Room7OkInsideThePanelSpot) {
    play::Player p("room7-ok");
    p.enterRoom(7);
    p.tap(160, 200);
    const int before = p.touchSounds();
    p.tap(160, 257);
    EXPECT_EQ(p.touchSounds() - before, 2);
    EXPECT_TRUE(p.showing("assets/screen.png"));
}

// Room 4's word is taken in any state; the fields react only within their text.
TEST(PanelRooms, Room4WordOpensTheDoorFromTheFirstState) {
    play::Player p("room4");
    p.enterRoom(4);
    p.tap(50, 160);  // the panel opens
    ASSERT_TRUE(p.showing("assets/screen.png"));
    const struct {
        double x;
        int taps;
    } letters[] = {{90, 12}, {140, 9}, {190, 15}, {240, 14}};  // L, I, O, N
    for (const auto& l : letters) {
        for (int i = 0; i < l.taps; ++i) p.tap(l.x, 200);
    }
    EXPECT_EQ(globals().puzzleFlags["level4puzzle1Completed"], true);
    p.tap(165, 245);
    EXPECT_TRUE(p.showing(dir(4) + "4_door_open.jpg"));
    EXPECT_FALSE(p.showing("assets/screen.png"));
}

}  // namespace
