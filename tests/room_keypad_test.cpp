#include <gtest/gtest.h>

#include "numpad_keys.h"
#include "rooms/framework/hitrect.h"

namespace {

struct KeypadRoom {
    int number;
    room::HitRect spot;
    std::string answer;
    std::string view, door;
};
const KeypadRoom rooms[] = {
    {1,
     {25, 75, 100, 170},
     "3",
     "assets/doors/door1/1_Door.jpg",
     "assets/doors/door1/2_Door_open.jpg"},
    {2,
     {25, 90, 120, 190},
     "10",
     "assets/doors/door2/1_door2.jpg",
     "assets/doors/door2/2_door2_open.jpg"},
    {19,
     {25, 90, 120, 190},
     "11",
     "assets/doors/door19/1_door19.jpg",
     "assets/doors/door19/2_door_open.jpg"},
    {39,
     {25, 75, 100, 170},
     "28",
     "assets/doors/door39/1_door39.jpg",
     "assets/doors/door39/2_door_open.jpg"},
};

// Each room from entering it to the next room's scene: the hotspot's edges do nothing,
// its inside slides the pad in, a wrong code is refused, the right one opens the door,
// and the door leads on.
TEST(KeypadRooms, PlayThrough) {
    for (const KeypadRoom& r : rooms) {
        SCOPED_TRACE("room " + std::to_string(r.number));
        play::Player p("keypad-room");
        p.enterRoom(r.number);
        ASSERT_EQ(p.scene(), "level" + std::to_string(r.number));
        EXPECT_TRUE(p.showing(r.view));
        EXPECT_FALSE(p.showing(r.door));

        const double midX = (r.spot.x1 + r.spot.x2) / 2, midY = (r.spot.y1 + r.spot.y2) / 2;
        const int sounds = p.touchSounds();
        for (auto [x, y] : {std::pair{r.spot.x1, midY},
                            {r.spot.x2, midY},
                            {midX, r.spot.y1},
                            {midX, r.spot.y2},
                            {330.0, 70.0}}) {
            p.tap(x, y);
            p.wait(300);
            EXPECT_FALSE(numpad::open(p)) << "tap at " << x << "," << y;
        }
        EXPECT_EQ(p.touchSounds(), sounds);

        p.tap(midX, midY);
        EXPECT_EQ(p.touchSounds(), sounds + 1);
        p.wait(300);
        ASSERT_TRUE(numpad::open(p));

        numpad::press(p, "0" + r.answer + "E");
        EXPECT_FALSE(p.showing(r.door));
        EXPECT_TRUE(numpad::open(p));

        numpad::press(p, r.answer + "E");
        EXPECT_TRUE(p.showing(r.door));
        EXPECT_FALSE(numpad::open(p));

        p.tap(290, 40);  // anywhere on the open door
        EXPECT_EQ(p.scene(), "level" + std::to_string(r.number + 1));
        EXPECT_EQ(globals().levelInPlay, r.number + 1);
        EXPECT_EQ(gamesettings().lastLevelOpened, r.number + 1);
    }
}

// Room 1: (50, 135) slides the pad in; (80, 135), just right of the hotspot, does not.
TEST(KeypadRooms, Room1HotspotIsNarrow) {
    play::Player p("keypad-room1");
    p.enterRoom(1);
    p.tap(80, 135);
    p.wait(300);
    EXPECT_FALSE(numpad::open(p));
    p.tap(50, 135);
    p.wait(300);
    EXPECT_TRUE(numpad::open(p));
}

// Every visit starts with the pad away and empty, whatever was typed before.
TEST(KeypadRooms, ReenteringStartsAfresh) {
    play::Player p("keypad-reenter");
    p.enterRoom(2);
    p.tap(50, 150);
    p.wait(300);
    numpad::press(p, "1");
    p.back();
    ASSERT_EQ(p.scene(), "menu");
    p.enterRoom(2);
    EXPECT_FALSE(numpad::open(p));
    p.tap(50, 150);
    p.wait(300);
    EXPECT_EQ(numpad::entry(p), "");
}

}  // namespace
