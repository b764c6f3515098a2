#include <gtest/gtest.h>

#include "numpad_keys.h"

namespace {

// Room 1's keypad hotspot lies at (25, 75, 100, 170), room 2's at (25, 90, 120, 190).
struct Room {
    int number;
    double spotX, spotY;  // inside the hotspot, above the pad's keys
    std::string door;
};
const Room room1{1, 50, 135, "assets/doors/door1/2_Door_open.jpg"};
const Room room2{2, 50, 150, "assets/doors/door2/2_door2_open.jpg"};

void openPad(play::Player& p, const Room& r) {
    p.tap(r.spotX, r.spotY);
    p.wait(300);
    ASSERT_TRUE(numpad::open(p));
}

// Enter compares the whole entry with the answer as text: no trimming, leading zeros
// count, an empty entry is wrong. A wrong code empties the entry and keeps the pad open.
TEST(NumPad, EnterTakesOnlyTheExactCode) {
    const struct Case {
        const Room& room;
        std::string keys;
        bool opens;
    } cases[] = {
        {room2, "10E", true},   {room2, "010E", false}, {room2, "100E", false},
        {room2, "1E0E", false}, {room2, "E", false},    {room2, "1E10E", true},
        {room1, "3E", true},    {room1, "03E", false},  {room1, "33E", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room.number) + " keys " + c.keys);
        play::Player p("numpad-exact");
        p.enterRoom(c.room.number);
        openPad(p, c.room);
        numpad::press(p, c.keys);
        EXPECT_EQ(p.showing(c.room.door), c.opens);
        EXPECT_EQ(numpad::open(p), !c.opens);
        if (!c.opens) {
            EXPECT_EQ(numpad::entry(p), "");
        }
    }
}

// The entry shows what was typed, with no limit on its length.
TEST(NumPad, EntryShowsTheDigitsTyped) {
    play::Player p("numpad-entry");
    p.enterRoom(2);
    openPad(p, room2);
    numpad::press(p, "1234567890");
    EXPECT_EQ(numpad::entry(p), "1234567890");
    numpad::press(p, "1234");
    EXPECT_EQ(numpad::entry(p), "12345678901234");
}

// Clear takes the pad off screen at once with an empty entry; the hotspot slides it in
// again, empty.
TEST(NumPad, ClearClosesAtOnce) {
    play::Player p("numpad-clear");
    p.enterRoom(2);
    openPad(p, room2);
    numpad::press(p, "42");
    numpad::press(p, "C");
    EXPECT_FALSE(numpad::open(p));
    EXPECT_FALSE(p.showing("assets/numpad/4.png"));

    p.tap(room2.spotX, room2.spotY);
    p.wait(150);
    EXPECT_TRUE(numpad::open(p));  // half way in
    p.wait(150);
    EXPECT_EQ(drawn::picture(p.engine(), numpad::background)->x, 160);
    EXPECT_EQ(numpad::entry(p), "");
    numpad::press(p, "10E");
    EXPECT_TRUE(p.showing(room2.door));
}

// Clear pressed while the pad is still sliding in closes it for good.
TEST(NumPad, ClearWhileSlidingInStaysClosed) {
    play::Player p("numpad-clear-sliding");
    p.enterRoom(2);
    p.tap(room2.spotX, room2.spotY);
    p.wait(200);
    const auto pad = drawn::picture(p.engine(), numpad::background);
    ASSERT_TRUE(pad);
    const double clearX = pad->x - 160 + 115;
    ASSERT_LT(clearX, 320);
    p.tap(clearX, 355);
    EXPECT_FALSE(numpad::open(p));
    p.wait(500);
    EXPECT_FALSE(numpad::open(p));
}

// The pad's keys report nothing handled and its background has no handler: a touch on
// the open pad goes on to the room view, where the hotspot still acts.
TEST(NumPad, TouchOnThePadReachesTheRoomBeneath) {
    play::Player p("numpad-beneath");
    p.enterRoom(1);
    openPad(p, room1);
    numpad::press(p, "3");

    int sounds = p.touchSounds();
    p.tap(60, 168);  // key 1, and inside the hotspot beneath it
    EXPECT_EQ(numpad::entry(p), "31");
    EXPECT_EQ(p.touchSounds(), sounds + 1);

    sounds = p.touchSounds();
    p.tap(room1.spotX, room1.spotY);  // the pad's background over the hotspot
    p.wait(300);
    EXPECT_EQ(p.touchSounds(), sounds + 1);
    EXPECT_EQ(numpad::entry(p), "31");
    EXPECT_EQ(drawn::picture(p.engine(), numpad::background)->x, 160);

    sounds = p.touchSounds();
    p.tap(250, 100);  // the background away from the hotspot
    EXPECT_EQ(p.touchSounds(), sounds);
    EXPECT_EQ(numpad::entry(p), "31");
}

// The open door lies above the pad and covers it: a tap where a key was leaves the room.
TEST(NumPad, OpenDoorCoversThePad) {
    play::Player p("numpad-door");
    p.enterRoom(1);
    openPad(p, room1);
    numpad::press(p, "3E");
    ASSERT_TRUE(p.showing(room1.door));
    numpad::press(p, "3");
    EXPECT_EQ(p.scene(), "level2");
}

}  // namespace
