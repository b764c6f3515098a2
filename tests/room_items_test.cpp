#include <gtest/gtest.h>

#include <algorithm>

#include "app/gamefields.h"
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
    // Three taps on the stove, one state each.
    playThrough(10, {{60, 200, "2_cupboard_open.jpg"},
                     {60, 170, "3_burger_removed.jpg"},
                     {30, 410, "burger.png"},
                     {210, 240, "4_burger_on_stove.jpg"},
                     {210, 240, "5_stove_on.jpg"},
                     {210, 240, "6_burger_removed.jpg"},
                     {170, 200, "7_refrigerator_moved.jpg"},
                     {170, 150, "8_door_open.jpg"}});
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

// Selection: a tap selects with the sound and brightens; a second tap deselects without a
// sound; another item takes the selection over.
TEST(ItemRooms, SelectionMovesWithTheSound) {
    play::Player p("room7-select");
    p.enterRoom(7);
    p.tap(280, 150);
    p.tap(280, 180);  // the three books enter the bar
    auto book = [&p](int i) {
        for (const auto& c : p.engine().scenes().current()->view().children()) {
            if (c->kind() != engine::Kind::Group) continue;
            for (const auto& o : static_cast<engine::Group&>(*c).children()) {
                if (o->name == "book" + std::to_string(i))
                    return static_cast<engine::Image*>(o.get());
            }
        }
        return static_cast<engine::Image*>(nullptr);
    };
    ASSERT_NE(book(1), nullptr);
    const struct {
        double x;
        int soundDelta;
        int selected;  // 0: none
        std::string closeUp;
    } cases[] = {
        {30, 1, 1, "book_UAE.jpg"},  {80, 1, 2, "book_UK.jpg"},  {80, 0, 0, ""},
        {130, 1, 3, "book_USA.jpg"}, {30, 1, 1, "book_UAE.jpg"},
    };
    for (const auto& c : cases) {
        const int before = p.touchSounds();
        p.tap(c.x, 410);
        EXPECT_EQ(p.touchSounds() - before, c.soundDelta) << c.x;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(gameFields(*book(i)).selected, i == c.selected) << c.x << " book" << i;
            EXPECT_EQ(book(i)->effect.amount, i == c.selected ? 1.2 : 0.0) << c.x;
        }
        int closeUps = 0;
        for (const std::string& img : p.images()) {
            closeUps += img.rfind(dir(7) + "book_", 0) == 0;
        }
        // One book in each of three slots, plus at most one close-up.
        EXPECT_EQ(closeUps, c.closeUp.empty() ? 3 : 4) << c.x;
    }
}

// Room 9: the pad opens in any state and "10" opens the door; a key that lies over the
// shelf also takes the glass beneath the pad.
TEST(ItemRooms, Room9CodeThroughThePadOverTheShelf) {
    play::Player p("room9");
    p.enterRoom(9);
    p.tap(65, 140);
    p.wait(400);
    p.tap(85, 195);  // key 1, over the shelf
    EXPECT_TRUE(p.showing(dir(9) + "2_glass_water_removed.jpg"));
    EXPECT_TRUE(p.showing(dir(9) + "glass_of_water.png"));
    EXPECT_TRUE(p.hasText("1"));
    p.tap(185, 301);  // key 0
    p.tap(207, 355);  // enter
    EXPECT_TRUE(p.showing(dir(9) + "6_door_open.jpg"));
    EXPECT_FALSE(p.showing("assets/numpad/numpad.jpg"));
    p.tap(160, 200);
    EXPECT_EQ(globals().levelInPlay, 10);
}

}  // namespace
