#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "drawn.h"
#include "play.h"
#include "rooms/framework/hitrect.h"

namespace {

struct SortingRoom {
    int number;
    room::HitRect left, right;
    double dropY;
    std::array<std::string, 4> files;
    std::array<const char*, 4> sides;
    std::string door;
    int wrong;  // an object to drop in the other zone
};
const SortingRoom rooms[] = {
    {13,
     {0, 100, 200, 300},
     {220, 300, 200, 300},
     110,
     {"FR.jpg", "JP.jpg", "PK.jpg", "UK.jpg"},
     {"Left", "Right", "Right", "Left"},
     "2_door_open.jpg",
     1},
    {14,
     {0, 100, 170, 300},
     {230, 320, 170, 300},
     110,
     {"CH.jpg", "OM.jpg", "SA.jpg", "TH.jpg"},
     {"Left", "Right", "Right", "Left"},
     "2_door_open.jpg",
     2},
    {15,
     {0, 100, 150, 250},
     {230, 320, 150, 250},
     110,
     {"bottled-water_0.jpg", "Door-Knob.jpg", "gun.jpg", "plastic_sheet__73329_zoom.jpg"},
     {"Right", "Left", "Right", "Right"},
     "2_door_open.jpg",
     4},
    {24,
     {50, 120, 175, 300},
     {200, 260, 175, 300},
     110,
     {"fruit.png", "glass_jar.png", "oil.png", "painting.png"},
     {"Left", "Right", "Left", "Right"},
     "2_door_open.jpg",
     1},
    {25,
     {0, 100, 150, 350},
     {230, 320, 200, 340},
     110,
     {"33940-bigthumbnail.jpg", "gliders2.jpg", "injection.jpg",
      "za3426-paper-airplane-pictures-and-templates-09.jpg"},
     {"Left", "Left", "Right", "Left"},
     "6_door_open.jpg",
     3},  // the injection on the left
    {29,
     {0, 100, 100, 300},
     {230, 320, 100, 300},
     70,
     {"Fire_chicken.jpg", "fresh_fruit.jpg", "glass_of_cola.jpg", "mango.jpg"},
     {"Left", "Right", "Left", "Right"},
     "2_door_open.jpg",
     2},
    {30,
     {0, 140, 200, 300},
     {150, 300, 225, 350},
     170,
     {"apple_and_mange.jpg", "bag_of_coal.jpg", "book.jpg", "leather_jacket.jpg"},
     {"Left", "Left", "Right", "Left"},
     "2_door_open.jpg",
     3},
};

std::string dir(const SortingRoom& r) {
    return "assets/doors/door" + std::to_string(r.number) + "/";
}
std::string object(const SortingRoom& r, int i) { return dir(r) + r.files[i - 1]; }
double startX(int i) { return 60.0 * i; }

struct Point {
    double x, y;
};
Point centre(const room::HitRect& z) { return {(z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2}; }
Point zoneFor(const SortingRoom& r, int i, bool right) {
    const bool left = (std::string(r.sides[i - 1]) == "Left") == right;
    return centre(left ? r.left : r.right);
}

// Drags with the finger kept on the picture all the way.
void dragSlowly(play::Player& p, Point from, Point to) {
    const double d = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    p.drag(from.x, from.y, to.x, to.y, static_cast<int>(d / 10) + 1);
}
void dropObject(play::Player& p, const SortingRoom& r, int i, Point to) {
    dragSlowly(p, {startX(i), r.dropY}, to);
}

void enterAndWaitForTheFall(play::Player& p, const SortingRoom& r) {
    p.enterRoom(r.number);
    ASSERT_EQ(p.scene(), "level" + std::to_string(r.number));
    p.wait(900);  // the fall takes 800 ms
}

// All four dropped on their own zones, in an order of their own: the door opens on the
// fourth, and leads to the next room.
TEST(SortingRooms, FourRightDropsOpenTheDoor) {
    for (const SortingRoom& r : rooms) {
        SCOPED_TRACE("room " + std::to_string(r.number));
        play::Player p("sorting-right");
        enterAndWaitForTheFall(p, r);
        for (int i : {3, 1, 4, 2}) {
            EXPECT_FALSE(p.showing(dir(r) + r.door));
            dropObject(p, r, i, zoneFor(r, i, true));
            EXPECT_FALSE(p.showing(object(r, i)));
        }
        EXPECT_TRUE(p.showing(dir(r) + r.door));
        p.tap(160, 300);
        EXPECT_EQ(p.scene(), "level" + std::to_string(r.number + 1));
        EXPECT_EQ(gamesettings().lastLevelOpened, r.number + 1);
    }
}

// One object in the wrong zone loses it; once the other three are placed the room
// starts over, with the four falling in again from above.
TEST(SortingRooms, AWrongDropRestartsTheRoom) {
    for (const SortingRoom& r : rooms) {
        SCOPED_TRACE("room " + std::to_string(r.number));
        play::Player p("sorting-wrong");
        enterAndWaitForTheFall(p, r);
        dropObject(p, r, r.wrong, zoneFor(r, r.wrong, false));
        EXPECT_FALSE(p.showing(object(r, r.wrong)));
        for (int i = 1; i <= 4; ++i) {
            if (i == r.wrong) continue;
            EXPECT_EQ(p.scene(), "level" + std::to_string(r.number));
            dropObject(p, r, i, zoneFor(r, i, true));
        }
        EXPECT_EQ(p.scene(), "level" + std::to_string(r.number));
        EXPECT_EQ(globals().sceneToReLoad, "level" + std::to_string(r.number));
        EXPECT_EQ(globals().levelInPlay, r.number);
        EXPECT_FALSE(p.showing(dir(r) + r.door));
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(p.showing(object(r, i))) << "above the room";
        p.wait(900);
        for (int i = 1; i <= 4; ++i) {
            const auto o = drawn::picture(p.engine(), object(r, i));
            ASSERT_TRUE(o) << i;
            EXPECT_EQ(o->x, startX(i));
            EXPECT_DOUBLE_EQ(o->y, r.dropY);
        }
        // and the fresh attempt can be won
        for (int i = 1; i <= 4; ++i) dropObject(p, r, i, zoneFor(r, i, true));
        EXPECT_TRUE(p.showing(dir(r) + r.door));
    }
}

// Zones are strict: a drop on an edge, or between the zones, leaves the object where it
// was dropped, and it can be dragged on from there.
TEST(SortingRooms, DropsOnEdgesStayWhereDropped) {
    for (const SortingRoom& r : rooms) {
        SCOPED_TRACE("room " + std::to_string(r.number));
        play::Player p("sorting-edges");
        enterAndWaitForTheFall(p, r);
        const Point drops[] = {{r.right.x1, centre(r.right).y},
                               {centre(r.left).x, r.left.y1},
                               {r.left.x2, centre(r.left).y},
                               {centre(r.right).x, r.right.y2}};
        for (int i = 1; i <= 4; ++i) {
            const Point at = drops[i - 1];
            dropObject(p, r, i, at);
            const auto o = drawn::picture(p.engine(), object(r, i));
            ASSERT_TRUE(o) << "object " << i << " at " << at.x << "," << at.y;
            EXPECT_DOUBLE_EQ(o->x, at.x);
            EXPECT_DOUBLE_EQ(o->y, at.y);
        }
        EXPECT_EQ(p.scene(), "level" + std::to_string(r.number));
        dragSlowly(p, drops[0], zoneFor(r, 1, true));
        EXPECT_FALSE(p.showing(object(r, 1)));
    }
}

// The drag is not captured: a finger that gets ahead of the picture leaves it behind, and
// a touch that began on no picture moves none.
TEST(SortingRooms, DragIsNotCaptured) {
    const SortingRoom& r = rooms[0];
    play::Player p("sorting-captured");
    enterAndWaitForTheFall(p, r);
    p.run("down 210 300\nmove 100 200\nmove 60 110\nup 60 110");  // no picture touched yet
    EXPECT_EQ(drawn::picture(p.engine(), object(r, 1))->y, 110);
    p.drag(60, 110, 50, 250, 1);  // one jump: the finger leaves the picture at once
    const auto o = drawn::picture(p.engine(), object(r, 1));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->x, 60);
    EXPECT_EQ(o->y, 110);
    p.run("down 60 110\nmove 60 130\nmove 60 150\nmove 200 400\nmove 50 250\nup 50 250");
    const auto left = drawn::picture(p.engine(), object(r, 1));
    ASSERT_TRUE(left) << "the finger lost the picture on the way";
    EXPECT_EQ(left->y, 150);
}

// Every picture under the finger sees the same lift, but a drop is judged once: a
// picture dropped onto another lying in its zone counts once, and so does the other.
TEST(SortingRooms, EachPictureCountsOnce) {
    const SortingRoom& r = rooms[0];  // room 13: objects 2 and 3 belong to the right
    play::Player p("sorting-once");
    enterAndWaitForTheFall(p, r);
    // Object 2 is left lying in the right zone: the finger slips off before the lift.
    p.run(
        "down 120 110\nmove 140 130\nmove 160 150\nmove 180 170\nmove 200 190\n"
        "move 220 210\nmove 240 230\nmove 260 250\nmove 10 420\nup 10 420");
    ASSERT_TRUE(p.showing(object(r, 2)));
    dropObject(p, r, 3, {260, 250});
    EXPECT_FALSE(p.showing(object(r, 3)));
    EXPECT_TRUE(p.showing(object(r, 2)));
    p.tap(260, 250);  // now object 2 itself
    EXPECT_FALSE(p.showing(object(r, 2)));
    dropObject(p, r, 1, centre(r.left));
    EXPECT_FALSE(p.showing(dir(r) + r.door)) << "three right drops only";
    dropObject(p, r, 4, centre(r.left));
    EXPECT_TRUE(p.showing(dir(r) + r.door));
}

// Room 13: the areas just above the zones show the maps; a touch on a visible map closes
// both, and goes on to the room beneath.
TEST(SortingRooms, Room13MapHints) {
    const SortingRoom& r = rooms[0];
    const std::string europe = dir(r) + "Europe_map.jpg", asia = dir(r) + "Asian_map.jpg";
    play::Player p("sorting-maps");
    enterAndWaitForTheFall(p, r);
    const struct Step {
        double x, y;
        bool europe, asia;
        int sounds;
    } steps[] = {
        {50, 170, true, false, 1},    // above the left zone
        {160, 330, false, false, 0},  // on the map, away from both areas: both close
        {250, 170, false, true, 1},   // above the right zone
        {50, 170, true, false, 1},    // on the Asia map and above the left zone
        {50, 170, true, false, 1},    // closes and opens again
        {50, 199, false, false, 0},   // on the map, on the area's lower edge
        {100, 170, false, false, 0},  // the area's right edge
    };
    for (const Step& s : steps) {
        const int before = p.touchSounds();
        p.tap(s.x, s.y);
        EXPECT_EQ(p.showing(europe), s.europe) << s.x << "," << s.y;
        EXPECT_EQ(p.showing(asia), s.asia) << s.x << "," << s.y;
        EXPECT_EQ(p.touchSounds(), before + s.sounds) << s.x << "," << s.y;
    }
    // A drop above the left zone is no drop in it, but shows the map.
    dropObject(p, r, 1, {50, 170});
    EXPECT_TRUE(p.showing(europe));
    const auto o = drawn::picture(p.engine(), object(r, 1));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->y, 170);
}

// Room 14's right zone reaches beyond the picture's column: x 310 is in it.
TEST(SortingRooms, Room14RightZoneReachesPast300) {
    const SortingRoom& r = rooms[1];
    play::Player p("sorting-14");
    enterAndWaitForTheFall(p, r);
    dropObject(p, r, 2, {310, 235});
    EXPECT_FALSE(p.showing(object(r, 2)));
    for (int i : {1, 3, 4}) dropObject(p, r, i, zoneFor(r, i, true));
    EXPECT_TRUE(p.showing(dir(r) + r.door));
}

// Room 29's door shows the sponsors' alert first on Android, and goes on at once; the
// alert stays up over the next room.
TEST(SortingRooms, Room29SponsorsAlertOnAndroidOnly) {
    const SortingRoom& r = rooms[5];
    for (const std::string platform : {"android", "ios"}) {
        SCOPED_TRACE(platform);
        play::Player p("sorting-29", platform);
        enterAndWaitForTheFall(p, r);
        for (int i = 1; i <= 4; ++i) dropObject(p, r, i, zoneFor(r, i, true));
        p.tap(160, 200);
        EXPECT_EQ(p.scene(), "level30");
        const auto alerts = p.dump()["alerts"];
        if (platform == "android") {
            const nlohmann::ordered_json sponsors = {
                {"title", "Sponsors"},
                {"message",
                 "Please visit the ads of our sponsors and help us keep this game free."},
                {"buttons", nlohmann::ordered_json::array({"OK"})}};
            EXPECT_EQ(alerts, nlohmann::ordered_json::array({sponsors}));
            p.alert(1);
            EXPECT_EQ(p.scene(), "level30");
            EXPECT_TRUE(p.dump()["alerts"].empty());
        } else {
            EXPECT_TRUE(alerts.empty());
        }
    }
}

}  // namespace
