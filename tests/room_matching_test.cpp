#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "drawn.h"
#include "play.h"

namespace {

struct MatchingRoom {
    int number;
    std::array<std::string, 8> files;  // left rows 1 to 4, right rows 1 to 4
    std::set<std::pair<int, int>> pairs;
};
const MatchingRoom rooms[] = {
    {26,
     {"handheld_fan.jpg", "horse.jpg", "letter.jpg", "old_pen.jpg", "phone.jpg", "fan.jpg",
      "laptop.jpg", "car.jpg"},
     {{1, 2}, {2, 4}, {3, 1}, {4, 3}}},
    {28,
     {"chinese_gown.jpg", "greenbelt.png", "red_BG.jpg", "sushi.jpg", "european_union_640.png",
      "paliha-550-34.jpg", "pizza.jpg", "Tie.jpg"},
     {{1, 4}, {2, 2}, {3, 1}, {4, 3}}},
    {42,
     {"27.jpg", "365.jpg", "january.jpg", "June.jpg", "Earth.jpg", "Moon.jpg", "summer.jpg",
      "Winter.jpg"},
     {{1, 2}, {2, 1}, {3, 3}, {4, 4}}},
};
const MatchingRoom& room26 = rooms[0];

using Links = std::set<std::pair<int, int>>;

std::string dir(const MatchingRoom& r) {
    return "assets/doors/door" + std::to_string(r.number) + "/";
}
std::string doorOf(const MatchingRoom& r) { return dir(r) + "2_door_open.jpg"; }
std::string left(const MatchingRoom& r, int row) { return dir(r) + r.files[row - 1]; }
std::string right(const MatchingRoom& r, int row) { return dir(r) + r.files[row + 3]; }

// Where the pictures rest once they have slid in.
void tapLeft(play::Player& p, int row) { p.tap(60, 80 * row); }
void tapRight(play::Player& p, int row) { p.tap(245, 80 * row); }
void connect(play::Player& p, int l, int r) {
    tapLeft(p, l);
    tapRight(p, r);
}

// The lines on screen, as (left row, right row).
Links links(play::Player& p) {
    Links out;
    for (const drawn::Segment& s : drawn::lines(p.engine())) {
        EXPECT_EQ(s.from.x, 85);
        EXPECT_EQ(s.to.x, 220);
        out.insert({static_cast<int>(std::lround(s.from.y / 80)),
                    static_cast<int>(std::lround(s.to.y / 80))});
    }
    return out;
}

double alpha(play::Player& p, const std::string& picture) {
    const auto d = drawn::picture(p.engine(), picture);
    EXPECT_TRUE(d) << picture;
    return d ? d->alpha : -1;
}

void enterAndWaitForTheSlide(play::Player& p, const MatchingRoom& r) {
    p.enterRoom(r.number);
    ASSERT_EQ(p.scene(), "level" + std::to_string(r.number));
    p.wait(900);  // the slide takes 800 ms
}

// Each room from entering it to the next room: wrong lines get no reaction; the door
// opens once the four right lines stand, and leads on. Nothing here plays a sound.
TEST(MatchingRooms, PlayThrough) {
    for (const MatchingRoom& r : rooms) {
        SCOPED_TRACE("room " + std::to_string(r.number));
        play::Player p("matching-play");
        enterAndWaitForTheSlide(p, r);
        for (int row = 1; row <= 4; ++row) {
            ASSERT_TRUE(drawn::picture(p.engine(), left(r, row)));
            EXPECT_EQ(drawn::picture(p.engine(), left(r, row))->x, 60);
            EXPECT_EQ(drawn::picture(p.engine(), right(r, row))->x, 245);
        }
        const int sounds = p.touchSounds();
        for (int row = 1; row <= 4; ++row) connect(p, row, row % 4 + 1);
        EXPECT_EQ(links(p), (Links{{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
        EXPECT_FALSE(p.showing(doorOf(r)));

        auto pair = r.pairs.begin();
        for (int n = 1; n <= 4; ++n, ++pair) {
            EXPECT_FALSE(p.showing(doorOf(r))) << "before pair " << n;
            connect(p, pair->first, pair->second);
        }
        EXPECT_EQ(links(p), r.pairs);
        EXPECT_TRUE(p.showing(doorOf(r)));
        EXPECT_EQ(p.touchSounds(), sounds);
        EXPECT_EQ(p.scene(), "level" + std::to_string(r.number));

        p.tap(160, 200);
        EXPECT_EQ(p.scene(), "level" + std::to_string(r.number + 1));
        EXPECT_EQ(gamesettings().lastLevelOpened, r.number + 1);
    }
}

// A new line removes the older lines of both its pictures.
TEST(MatchingRooms, EachPictureKeepsOneLine) {
    const struct Case {
        std::vector<std::pair<int, int>> connections;
        Links after;
    } cases[] = {
        {{{1, 1}, {3, 1}}, {{3, 1}}},
        {{{1, 4}, {2, 3}, {1, 3}}, {{1, 3}}},
        {{{2, 2}, {2, 2}}, {{2, 2}}},
        {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {1, 2}}, {{1, 2}, {3, 3}, {4, 4}}},
    };
    for (const Case& c : cases) {
        play::Player p("matching-lines");
        enterAndWaitForTheSlide(p, room26);
        for (auto [l, r] : c.connections) connect(p, l, r);
        EXPECT_EQ(links(p), c.after) << "after " << c.connections.size() << " connections";
    }
}

// Picking shows in the picture's opacity: 0.6 while it waits for a partner, 0.9 otherwise.
// Either side may come first.
TEST(MatchingRooms, PickedPicturesAreFainter) {
    const MatchingRoom& r = room26;
    play::Player p("matching-pick");
    enterAndWaitForTheSlide(p, r);
    for (int row = 1; row <= 4; ++row) EXPECT_DOUBLE_EQ(alpha(p, left(r, row)), 0.9);
    tapLeft(p, 1);
    EXPECT_DOUBLE_EQ(alpha(p, left(r, 1)), 0.6);
    tapLeft(p, 2);
    EXPECT_DOUBLE_EQ(alpha(p, left(r, 1)), 0.9);
    EXPECT_DOUBLE_EQ(alpha(p, left(r, 2)), 0.6);
    tapLeft(p, 2);
    EXPECT_DOUBLE_EQ(alpha(p, left(r, 2)), 0.6);
    tapRight(p, 3);
    EXPECT_EQ(links(p), (Links{{2, 3}}));
    EXPECT_DOUBLE_EQ(alpha(p, left(r, 2)), 0.9);
    EXPECT_DOUBLE_EQ(alpha(p, right(r, 3)), 0.9);

    tapRight(p, 4);
    EXPECT_DOUBLE_EQ(alpha(p, right(r, 4)), 0.6);
    tapLeft(p, 1);
    EXPECT_EQ(links(p), (Links{{2, 3}, {1, 4}}));
    EXPECT_DOUBLE_EQ(alpha(p, right(r, 4)), 0.9);
}

// The connection is made when the finger goes down; the door opens on the next event,
// the lift, which does not count as a tap on the door.
TEST(MatchingRooms, DoorOpensOnTheEventAfterTheWin) {
    const MatchingRoom& r = room26;
    play::Player p("matching-door");
    enterAndWaitForTheSlide(p, r);
    connect(p, 1, 2);
    connect(p, 2, 4);
    connect(p, 3, 1);
    tapLeft(p, 4);
    p.run("down 245 240");
    EXPECT_EQ(links(p), r.pairs);
    EXPECT_FALSE(p.showing(doorOf(r)));
    p.run("up 245 240");
    EXPECT_TRUE(p.showing(doorOf(r)));
    EXPECT_EQ(p.scene(), "level26");
}

// Only the one event after a connection is swallowed: what comes after it picks again.
TEST(MatchingRooms, OneEventAfterAConnectionIsSwallowed) {
    const MatchingRoom& r = room26;
    const struct Case {
        const char* name;
        std::string afterFirstTap;  // driver lines, beginning with a connecting finger-down
        std::string thenTap;        // "L3" or "R4"
        Links after;
        std::string picked;  // the picture still picked at the end, if any
    } cases[] = {
        // The finger moves on the picture before the lift: the first move is swallowed,
        // the rest pick it again, and it connects with the next tap on the other side.
        {"moves on the picture",
         "down 245 160\nmove 246 160\nmove 247 160\nup 247 160",
         "L3",
         {{3, 2}},
         ""},
        // The lift comes off any picture: the next finger-down is swallowed instead, and
        // its lift picks.
        {"lift elsewhere", "down 245 160\nmove 160 160\nup 160 160", "L3", {{1, 2}}, left(r, 3)},
        // A finger slides from a left picture onto a right one: they connect on arrival,
        // and the lift picks the right picture again.
        {"slide across",
         "move 97 80\nmove 226.5 160\nmove 245 160\nup 245 160",
         "L3",
         {{3, 2}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play::Player p("matching-swallow");
        enterAndWaitForTheSlide(p, r);
        if (std::string(c.name) == "slide across") {
            p.run("down 60 80");
        } else {
            tapLeft(p, 1);
        }
        p.run(c.afterFirstTap);
        EXPECT_TRUE(links(p).contains({1, 2}));
        tapLeft(p, 3);
        EXPECT_EQ(links(p), c.after);
        for (int row = 1; row <= 4; ++row) {
            for (const std::string& pic : {left(r, row), right(r, row)}) {
                EXPECT_DOUBLE_EQ(alpha(p, pic), pic == c.picked ? 0.6 : 0.9) << pic;
            }
        }
    }
}

// A touch that lands on a picture outside its column's rectangle changes nothing: on the
// lower edge of row 3, and while the pictures overshoot as they slide in.
TEST(MatchingRooms, TouchesOutsideTheRectanglesDoNothing) {
    const MatchingRoom& r = room26;
    play::Player p("matching-outside");
    p.enterRoom(r.number);
    p.wait(100);
    const auto l1 = drawn::picture(p.engine(), left(r, 1));
    const auto r1 = drawn::picture(p.engine(), right(r, 1));
    ASSERT_TRUE(l1 && r1);
    ASSERT_GT(l1->x + 20, 100);
    ASSERT_LT(r1->x - 20, 200);
    p.tap(l1->x + 20, 80);
    p.tap(r1->x - 20, 80);
    p.wait(800);
    EXPECT_DOUBLE_EQ(alpha(p, left(r, 1)), 0.9);
    EXPECT_DOUBLE_EQ(alpha(p, right(r, 1)), 0.9);

    p.tap(60, 265);  // on picture left 3, on its row's lower edge
    EXPECT_DOUBLE_EQ(alpha(p, left(r, 3)), 0.9);
    tapRight(p, 1);
    EXPECT_TRUE(links(p).empty());

    const auto before = p.images();
    p.tap(160, 200);  // the room picture between the columns
    p.tap(300, 420);
    EXPECT_EQ(p.images(), before);
    EXPECT_TRUE(links(p).empty());
    EXPECT_DOUBLE_EQ(alpha(p, right(r, 1)), 0.6);
}

}  // namespace
