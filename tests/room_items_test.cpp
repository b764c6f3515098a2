#include <gtest/gtest.h>

#include "play.h"

namespace {

std::string dir(int room) { return "assets/doors/door" + std::to_string(room) + "/"; }

// Plays a room from entering it to its open door: each tap, then the picture that must
// show after it.
struct Move {
    double x, y;
    std::string shows;
};

void playThrough(int room, const std::vector<Move>& moves) {
    play::Player p("room" + std::to_string(room));
    p.enterRoom(room);
    ASSERT_EQ(p.scene(), "level" + std::to_string(room));
    for (const Move& m : moves) {
        p.tap(m.x, m.y);
        EXPECT_TRUE(p.showing(dir(room) + m.shows)) << "after tap " << m.x << "," << m.y;
    }
    p.tap(160, 200);
    EXPECT_EQ(globals().levelInPlay, room + 1);
    EXPECT_EQ(gamesettings().lastLevelOpened, room + 1);
}

TEST(ItemRooms, ShortestPathsOpenTheDoor) {
    playThrough(3, {{260, 230, "2-Cupboard_open.jpg"},
                    {260, 230, "lever.png"},
                    {30, 410, "lever.png"},
                    {60, 150, "4_lever_put_in.jpg"},
                    {60, 150, "5_door_open.jpg"}});
    playThrough(5, {{100, 300, "2_bottle_removed.jpg"},
                    {30, 410, "bottle.png"},
                    {60, 175, "bottle_fill_water.png"},
                    {80, 410, "bottle_fill_water.png"},
                    {200, 200, "3_key.jpg"},
                    {240, 200, "4_key_removed.jpg"},
                    {130, 410, "key.png"},
                    {150, 150, "5_door_open.jpg"}});
}

// A use step needs its item selected: without it nothing happens and no sound plays.
TEST(ItemRooms, UseStepWithoutItsItemDoesNothing) {
    play::Player p("room3-use");
    p.enterRoom(3);
    p.tap(260, 230);
    p.tap(260, 230);
    const int sounds = p.touchSounds();
    p.tap(60, 150);
    EXPECT_EQ(p.touchSounds(), sounds);
    EXPECT_TRUE(p.showing(dir(3) + "3-lever_removed.jpg"));
}

// The used empty bottle stays marked selected: another tap at the tap plays the sound
// again and changes nothing else.
TEST(ItemRooms, UsedItemStaysSelected) {
    play::Player p("room5-used");
    p.enterRoom(5);
    p.tap(100, 300);
    p.tap(30, 410);
    p.tap(60, 175);
    const auto before = p.images();
    const int sounds = p.touchSounds();
    p.tap(60, 175);
    EXPECT_EQ(p.touchSounds(), sounds + 1);
    EXPECT_EQ(p.images(), before);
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
    EXPECT_EQ(globals().level4puzzle1Completed, true);
    p.tap(165, 245);
    EXPECT_TRUE(p.showing(dir(4) + "4_door_open.jpg"));
    EXPECT_FALSE(p.showing("assets/screen.png"));
}

}  // namespace
