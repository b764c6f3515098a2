#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drawlist.h"
#include "engine/scene.h"
#include "numpad_keys.h"
#include "play.h"

namespace {

std::string art(int room, const std::string& file) {
    if (file.rfind("assets/", 0) == 0) return file;
    return "assets/doors/door" + std::to_string(room) + "/" + file;
}

// A tap at a point, then a picture that must be on screen after it ("" for none).
struct Move {
    double x, y;
    std::string shows;
};
// A key of the open number pad.
Move key(char k, std::string shows = "") {
    const numpad::Spot s = numpad::keySpot(k);
    return {s.x, s.y, std::move(shows)};
}

// Taps one after the other; a person's pause after each lets the pad slide in.
void playMoves(play::Player& p, int room, const std::vector<Move>& moves) {
    for (const Move& m : moves) {
        p.tap(m.x, m.y);
        p.wait(350);
        if (!m.shows.empty()) {
            EXPECT_TRUE(p.showing(art(room, m.shows)))
                << "room " << room << ": " << m.shows << " after tap " << m.x << "," << m.y;
        }
    }
}

// A picture of the file is on screen, large (a close-up) or small (an item in its slot).
bool drawnAs(play::Player& p, const std::string& path, bool large) {
    for (const engine::DrawItem& item : engine::buildDrawList(p.engine().sceneLayer())) {
        if (item.object->kind() != engine::Kind::Image || !engine::onScreen(item)) continue;
        if (static_cast<const engine::Image*>(item.object)->path != path) continue;
        const engine::Bounds b = item.object->contentBounds();
        if ((b.yMax - b.yMin > 100) == large) return true;
    }
    return false;
}
bool closeUpOpen(play::Player& p, const std::string& path) { return drawnAs(p, path, true); }
bool inSlot(play::Player& p, const std::string& path) { return drawnAs(p, path, false); }

// A round dot on screen: its centre's height and its colour.
struct Dot {
    double y;
    engine::Color fill;
    bool operator==(const Dot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Dot& d) {
    return out << "dot at y " << d.y << " (" << d.fill.r << ", " << d.fill.g << ", " << d.fill.b
               << ")";
}
// The dots on screen, bottom to top.
std::vector<Dot> dots(play::Player& p) {
    std::vector<Dot> out;
    for (const engine::DrawItem& item : engine::buildDrawList(p.engine().sceneLayer())) {
        if (item.object->kind() != engine::Kind::Circle || !engine::onScreen(item)) continue;
        const engine::Bounds b = item.object->contentBounds();
        out.push_back(
            {(b.yMin + b.yMax) / 2, static_cast<const engine::Circle*>(item.object)->fill});
    }
    return out;
}

// The open door leads on: the next room is in play and reached, and progress is saved.
void tapOpenDoor(play::Player& p, int room) {
    p.tap(160, 200);
    EXPECT_EQ(globals().levelInPlay, room + 1) << room;
    EXPECT_EQ(gamesettings().lastLevelOpened, room + 1) << room;
    const std::string next = "level" + std::to_string(room + 1);
    if (engine::SceneRegistry::global().find(next)) EXPECT_EQ(p.scene(), next) << room;
}

// Each room from entering it to the next room, on its shortest path; room 33 both ways.
TEST(ItemRooms17To41, ShortestPathsLeadToTheNextRoom) {
    const struct {
        int room;
        std::vector<Move> moves;
        std::string doorOpen;
    } paths[] = {
        // The pad opens in the first state; its key 3 also picks the paper up beneath.
        {17,
         {{60, 160, numpad::background}, key('3', "2_paper_removed.jpg"), key('E')},
         "3_door_open.jpg"},
        {18,
         {{75, 150, "2_key.jpg"},
          {75, 100, "3_key_removed.jpg"},
          {25, 150, "4_oil.jpg"},
          {25, 130, "5_oil_removed.jpg"},
          {30, 410, "oil.png"},
          {110, 175, "6_oil_put_in.jpg"},  // closes the oil's close-up as well
          {80, 410, "key.png"},
          {110, 175}},
         "7_door_open.jpg"},
        // The code is taken in the first state, without the lighter or the wood.
        {21,
         {{65, 150, numpad::background}, key('3'), key('2'), key('1'), key('E')},
         "5_door_open.jpg"},
        {27,
         {{100, 220, "2_biscuit_removed.jpg"},
          {30, 410, "pack_of_biscuits.png"},
          {160, 330, "cream_biscuit.png"},  // the pack's close-up yields the cream biscuit
          {80, 410},
          {100, 220, "cream_removed.png"},  // the cream comes off where the pack lay
          {130, 410},
          {250, 200, "3_key.jpg"},  // the parrot takes the biscuit
          {250, 200, "4_key_removed.jpg"},
          {180, 410, "key.png"},
          {160, 200}},
         "5_door_open.jpg"},
        {32,
         {{60, 150, numpad::background}, key('3'), key('3'), key('2'), key('1'), key('E')},
         "8_door_open.jpg"},
        // Left first: the broken key, then the glue on the right.
        {33,
         {{50, 210, "2_key.jpg"},
          {50, 210, "3_key_removed.jpg"},
          {235, 275, "4_glue_tube.jpg"},
          {235, 275, "5_glue_tube_removed.jpg"},
          {30, 410},                         // key part 1
          {130, 410, "Glue_tube_open.png"},  // opens the tube
          {130, 410},                        // the open tube
          {30, 410},                         // key part 1
          {80, 410, "key.png"},              // key part 2: mended
          {30, 410},
          {160, 150}},
         "6_door_open.jpg"},
        // Right first: the glue, then back to the broken key on the left.
        {33,
         {{235, 275, "4_glue_tube.jpg"},
          {235, 275, "5_glue_tube_removed.jpg"},
          {50, 210, "2_key.jpg"},
          {50, 210, "3_key_removed.jpg"},
          {30, 410},
          {130, 410, "Glue_tube_open.png"},
          {130, 410},
          {80, 410},  // key part 2 first this time
          {30, 410, "key.png"},
          {30, 410},
          {160, 150}},
         "6_door_open.jpg"},
        {37,
         {{225, 205, "2_repair_tab_removed.jpg"},
          {30, 410},
          {155, 300, "3_wire_repaired.jpg"},
          {270, 180, "4_TV_on.jpg"},
          {60, 155, numpad::background},
          key('2'),
          key('E')},
         "5_door_open.jpg"},
        {38,
         {{60, 157, numpad::background},
          key('1'),
          key('2'),
          key('3'),
          key('1'),
          key('3'),
          key('E')},
         "5_door_open.jpg"},
        {41,
         {{280, 120, "2_closet_open.jpg"},
          {280, 120, "3_range_tool_removed.jpg"},
          {30, 410},
          {160, 310, "4_steal_plate_open.jpg"},
          {160, 310, "5_rope_removed.jpg"},
          {30, 410},
          {80, 410, "rope.png"},  // the two pieces tied
          {30, 410},
          {265, 65, "6_key.jpg"},
          {240, 310, "7_key_removed.jpg"},
          {30, 410},
          {155, 170}},
         "8_door_open.jpg"},
    };
    for (const auto& path : paths) {
        play::Player p("items7-path" + std::to_string(path.room));
        p.enterRoom(path.room);
        ASSERT_EQ(p.scene(), "level" + std::to_string(path.room));
        playMoves(p, path.room, path.moves);
        EXPECT_TRUE(p.showing(art(path.room, path.doorOpen))) << path.room;
        tapOpenDoor(p, path.room);
    }
}

// Room 17: a tap on an open picture close-up closes both, and the room beneath still acts
// on it: the same picture opens again (two sounds), the other one opens, the pad slides
// in, the paper is taken.
TEST(ItemRooms17To41, Room17PictureCloseUpLetsTheTapThrough) {
    const std::string picture1 = art(17, "picture1.jpg"), picture2 = art(17, "picture2.jpg");
    const struct {
        int opened;  // the picture open before the tap
        double x, y;
        bool picture1Open, picture2Open, padOpen, paperTaken;
        int sounds;
    } cases[] = {
        {1, 45, 90, true, false, false, false, 2},    {1, 280, 115, false, true, false, false, 2},
        {1, 65, 165, false, false, true, false, 2},   {1, 220, 210, false, false, false, true, 2},
        {1, 160, 330, false, false, false, false, 1}, {2, 45, 90, true, false, false, false, 2},
        {2, 160, 330, false, false, false, false, 1},
    };
    for (const auto& c : cases) {
        play::Player p("items7-17pictures");
        p.enterRoom(17);
        c.opened == 1 ? p.tap(45, 90) : p.tap(280, 115);
        ASSERT_TRUE(p.showing(c.opened == 1 ? picture1 : picture2));
        const int before = p.touchSounds();
        p.tap(c.x, c.y);
        p.wait(350);
        std::ostringstream where;
        where << "picture " << c.opened << " open, tap " << c.x << "," << c.y;
        EXPECT_EQ(p.showing(picture1), c.picture1Open) << where.str();
        EXPECT_EQ(p.showing(picture2), c.picture2Open) << where.str();
        EXPECT_EQ(numpad::open(p), c.padOpen) << where.str();
        EXPECT_EQ(p.showing(art(17, "2_paper_removed.jpg")), c.paperTaken) << where.str();
        EXPECT_EQ(p.touchSounds() - before, c.sounds) << where.str();
    }
}

// Room 17: the paper's close-up has no handler and lies above the pictures: a picture
// opened under it stays behind it until the paper is put away.
TEST(ItemRooms17To41, Room17PaperLiesAbovePictures) {
    play::Player p("items7-17paper");
    p.enterRoom(17);
    p.tap(220, 210);  // the paper
    p.tap(30, 410);
    const std::string paper = art(17, "paper.jpg"), picture1 = art(17, "picture1.jpg");
    ASSERT_TRUE(closeUpOpen(p, paper));
    p.tap(45, 90);
    const auto images = p.images();
    const auto at = [&images](const std::string& path) {
        return std::find(images.begin(), images.end(), path) - images.begin();
    };
    EXPECT_TRUE(closeUpOpen(p, picture1));
    EXPECT_LT(at(picture1), at(paper));
    p.tap(30, 410);  // the paper put away
    EXPECT_FALSE(closeUpOpen(p, paper));
    EXPECT_TRUE(closeUpOpen(p, picture1));
}

// Room 18: one tap on the lock closes the oil's close-up and oils the lock; the used oil
// still marked selected then does not turn the lock, only the key does.
TEST(ItemRooms17To41, Room18OilThenKey) {
    play::Player p("items7-18");
    p.enterRoom(18);
    playMoves(p, 18, {{75, 150}, {75, 100}, {25, 150}, {25, 130, "5_oil_removed.jpg"}});
    p.tap(30, 410);
    const std::string oil = art(18, "oil.png");
    ASSERT_TRUE(closeUpOpen(p, oil));
    int before = p.touchSounds();
    p.tap(110, 175);
    EXPECT_EQ(p.touchSounds() - before, 2);
    EXPECT_FALSE(p.showing(oil));  // neither the close-up nor the used can
    EXPECT_TRUE(p.showing(art(18, "6_oil_put_in.jpg")));

    before = p.touchSounds();
    p.tap(110, 175);
    EXPECT_EQ(p.touchSounds(), before);
    EXPECT_TRUE(p.showing(art(18, "6_oil_put_in.jpg")));
    p.tap(80, 410);
    p.tap(110, 175);
    EXPECT_TRUE(p.showing(art(18, "7_door_open.jpg")));
}

// Room 21: the long way; the wood's close-up shows the code and lets touches through,
// and the pad slides in above it.
TEST(ItemRooms17To41, Room21WoodCloseUpUnderThePad) {
    play::Player p("items7-21");
    p.enterRoom(21);
    playMoves(p, 21,
              {{225, 215, "2_lighter_remove.jpg"},
               {30, 410},
               {260, 150, "3_tank_filled_water.jpg"},
               {70, 225, "4_wood_remove.jpg"},
               {80, 410}});
    const std::string wood = art(21, "wood.jpg");
    ASSERT_TRUE(closeUpOpen(p, wood));
    p.tap(65, 150);
    p.wait(350);
    EXPECT_TRUE(numpad::open(p));
    EXPECT_TRUE(closeUpOpen(p, wood));
    const auto images = p.images();
    EXPECT_LT(std::find(images.begin(), images.end(), wood),
              std::find(images.begin(), images.end(), numpad::background));
    numpad::press(p, "321E");
    EXPECT_TRUE(p.showing(art(21, "5_door_open.jpg")));
}

// Room 27: the cream-biscuit close-up ends at y 100; above it a tap reaches the room
// and leaves the close-up open, on it the close-up closes and yields the cream biscuit.
TEST(ItemRooms17To41, Room27PackCloseUpEndsAtY100) {
    const struct {
        double y;
        bool stillOpen, creamBiscuit;
        int sounds;
    } cases[] = {{60, true, false, 0}, {110, false, true, 1}};
    for (const auto& c : cases) {
        play::Player p("items7-27pack");
        p.enterRoom(27);
        p.tap(100, 220);
        p.tap(30, 410);  // the pack
        const std::string cream = art(27, "cream_biscuit.png");
        ASSERT_TRUE(closeUpOpen(p, cream));
        const int before = p.touchSounds();
        p.tap(160, c.y);
        EXPECT_EQ(closeUpOpen(p, cream), c.stillOpen) << c.y;
        EXPECT_EQ(inSlot(p, cream), c.creamBiscuit) << c.y;
        EXPECT_EQ(p.touchSounds() - before, c.sounds) << c.y;
    }
}

// Room 27: the close-up over the pack's place takes the cream off in the same tap; once
// the cream is used, the pack shows no close-up, so no second cream biscuit comes.
TEST(ItemRooms17To41, Room27CreamOnlyOnce) {
    play::Player p("items7-27cream");
    p.enterRoom(27);
    playMoves(p, 27, {{100, 220}, {30, 410}, {160, 330, "cream_biscuit.png"}, {80, 410}});
    const std::string cream = art(27, "cream_biscuit.png");
    ASSERT_TRUE(closeUpOpen(p, cream));
    const int before = p.touchSounds();
    p.tap(100, 220);
    EXPECT_EQ(p.touchSounds() - before, 2);
    EXPECT_FALSE(p.showing(cream));
    EXPECT_TRUE(p.showing(art(27, "cream_removed.png")));
    EXPECT_TRUE(p.showing(art(27, "2_biscuit_removed.jpg")));

    p.tap(30, 410);  // the pack again
    EXPECT_FALSE(p.showing(cream));
    p.tap(160, 330);
    EXPECT_FALSE(p.showing(cream));
}

// Room 32: each tool works only where it belongs and only while selected.
TEST(ItemRooms17To41, Room32ToolsInTheirPlaces) {
    play::Player p("items7-32");
    p.enterRoom(32);
    playMoves(p, 32, {{100, 290, "2_bag_open.jpg"}, {100, 290, "3_stuff_removed.jpg"}});
    const int before = p.touchSounds();
    p.tap(275, 155);  // nothing selected
    p.tap(30, 410);   // the jack: the wrong tool
    p.tap(275, 155);
    EXPECT_EQ(p.touchSounds() - before, 1);  // the selection only
    EXPECT_TRUE(p.showing(art(32, "3_stuff_removed.jpg")));
    EXPECT_FALSE(p.showing(art(32, "long_bar.png")));
    playMoves(p, 32,
              {{80, 410},
               {275, 155, "long_bar.png"},  // the screwdriver frees the bar
               {30, 410},
               {225, 270, "5_car_jack_put_in.jpg"},
               {225, 270, "6_machine_lift_up.jpg"},
               {130, 410},
               {225, 270, "7_code.jpg"},
               {60, 150, numpad::background}});
    numpad::press(p, "3321E");
    EXPECT_TRUE(p.showing(art(32, "8_door_open.jpg")));
}

// Room 33, from state 3 with both key parts and the glue tube in the bar (right first).
void room33WithPartsAndTube(play::Player& p) {
    p.enterRoom(33);
    playMoves(p, 33, {{235, 275}, {235, 275}, {50, 210}, {50, 210, "3_key_removed.jpg"}});
}

// Room 33: the tube opens with key part 1 selected, not by being selected; the key is
// mended by the open tube and then both parts, one after the other, in either order.
TEST(ItemRooms17To41, Room33GlueAndKeyParts) {
    const std::string keyPart = art(33, "key_part1.png"), tube = art(33, "Glue_tube.png"),
                      open = art(33, "Glue_tube_open.png"), key = art(33, "key.png");
    {
        play::Player p("items7-33tube");
        room33WithPartsAndTube(p);
        p.tap(130, 410);  // the closed tube alone: only its close-up
        EXPECT_TRUE(closeUpOpen(p, tube));
        EXPECT_FALSE(p.showing(open));
        p.tap(30, 410);  // key part 1: the other close-ups close
        EXPECT_FALSE(closeUpOpen(p, tube));
        EXPECT_TRUE(closeUpOpen(p, keyPart));
        p.tap(130, 410);
        EXPECT_TRUE(p.showing(open));
        EXPECT_FALSE(p.showing(tube));
        EXPECT_FALSE(closeUpOpen(p, keyPart));
        EXPECT_FALSE(closeUpOpen(p, open));  // opened, not selected
    }
    const double part1 = 30, part2 = 80, glue = 130;
    const struct {
        std::vector<double> taps;  // slots tapped after the tube is open
        bool mended;
    } cases[] = {
        {{glue, part1, part2}, true},         {{glue, part2, part1}, true},
        {{glue, part1, part1, part2}, false}, {{glue, part1, part1, part2, part1}, true},
        {{part1, glue, part2}, false},        {{part1, part2}, false},
        {{glue, glue, part1, part2}, false},
    };
    for (const auto& c : cases) {
        play::Player p("items7-33mend");
        room33WithPartsAndTube(p);
        p.tap(part1, 410);
        p.tap(glue, 410);  // the tube opens
        ASSERT_TRUE(p.showing(open));
        std::string order;
        for (double x : c.taps) {
            p.tap(x, 410);
            order += std::to_string(static_cast<int>(x)) + " ";
        }
        EXPECT_EQ(p.showing(key), c.mended) << order;
        EXPECT_EQ(p.showing(keyPart), !c.mended) << order;
        EXPECT_EQ(p.showing(open), !c.mended) << order;
    }
}

// Room 33: going right again from state 3 finds the tube again; if it was opened, both
// tubes lie in slot 3, and one tap there reaches both: the closed one ends selected,
// with the open tube's count kept, so the parts still mend the key.
TEST(ItemRooms17To41, Room33BothTubesInOneSlot) {
    play::Player p("items7-33two");
    room33WithPartsAndTube(p);
    p.tap(30, 410);
    p.tap(130, 410);  // opened
    playMoves(p, 33, {{235, 275, "4_glue_tube.jpg"}, {235, 275, "5_glue_tube_removed.jpg"}});
    const std::string tube = art(33, "Glue_tube.png"), open = art(33, "Glue_tube_open.png");
    EXPECT_TRUE(p.showing(tube));
    EXPECT_TRUE(p.showing(open));
    const int before = p.touchSounds();
    p.tap(130, 410);
    EXPECT_EQ(p.touchSounds() - before, 2);
    EXPECT_TRUE(closeUpOpen(p, tube));
    EXPECT_FALSE(closeUpOpen(p, open));
    p.tap(30, 410);
    p.tap(80, 410);
    EXPECT_TRUE(p.showing(art(33, "key.png")));
}

// Room 33: where the door overlaps the left or right place, the place wins, even with
// the mended key selected.
TEST(ItemRooms17To41, Room33PlacesBeforeTheDoor) {
    play::Player p("items7-33door");
    room33WithPartsAndTube(p);
    for (double x : {30, 130, 130, 30, 80, 30}) p.tap(x, 410);  // mended, then selected
    ASSERT_TRUE(p.showing(art(33, "key.png")));
    playMoves(p, 33,
              {{200, 250, "5_glue_tube_removed.jpg"},   // right, inside the door too
               {90, 200, "5_glue_tube_removed.jpg"}});  // left, inside the door too
    EXPECT_FALSE(p.showing(art(33, "6_door_open.jpg")));
    p.tap(160, 150);
    EXPECT_TRUE(p.showing(art(33, "6_door_open.jpg")));
}

// Room 33: the share prompt comes up at the door and stays over the next room; its
// answer opens a mail or a message there, or nothing.
TEST(ItemRooms17To41, Room33SharePromptAnsweredInTheNextRoom) {
    const struct {
        int button;
        std::string kind;
    } answers[] = {{1, "mail"}, {2, "sms"}, {3, ""}};
    for (const auto& a : answers) {
        play::Player p("items7-33share");
        room33WithPartsAndTube(p);
        for (double x : {30, 130, 130, 30, 80, 30}) p.tap(x, 410);
        p.tap(160, 150);
        ASSERT_TRUE(p.showing(art(33, "6_door_open.jpg")));
        p.tap(160, 200);
        const auto alerts = p.dump()["alerts"];
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0]["title"], "Share our Game");
        EXPECT_EQ(alerts[0]["message"], "Consider sharing our game with your friends and family.");
        EXPECT_EQ(alerts[0]["buttons"].get<std::vector<std::string>>(),
                  (std::vector<std::string>{"Email", "SMS", "Later"}));
        EXPECT_EQ(globals().levelInPlay, 34);
        for (const std::string& img : p.images()) {
            EXPECT_EQ(img.rfind(art(33, ""), 0), std::string::npos) << img;
        }
        const std::string scene = p.scene();
        const size_t openedBefore = p.dump()["opened"].size();
        p.alert(a.button);
        EXPECT_EQ(p.scene(), scene);
        EXPECT_TRUE(p.dump()["alerts"].empty());
        const auto opened = p.dump()["opened"];
        if (a.kind.empty()) {
            EXPECT_EQ(opened.size(), openedBefore) << a.button;
            continue;
        }
        ASSERT_EQ(opened.size(), openedBefore + 1) << a.button;
        const Globals& g = globals();
        const auto& last = opened.back();
        EXPECT_EQ(last["kind"], a.kind);
        EXPECT_EQ(last["body"], g.gameRecommText + g.googlePlayLink + " - " + g.iTunesLink);
        if (a.kind == "mail") EXPECT_EQ(last["subject"], "Game Recommendation");
    }
}

// Room 37: until the television is on, the pad's place does nothing; the wire needs the
// repair tab selected.
TEST(ItemRooms17To41, Room37PadOnlyWithTheTelevisionOn) {
    play::Player p("items7-37");
    p.enterRoom(37);
    const auto padSpotIsDead = [&p](const std::string& state) {
        const int before = p.touchSounds();
        p.tap(60, 155);
        p.wait(350);
        EXPECT_FALSE(numpad::open(p)) << state;
        EXPECT_EQ(p.touchSounds(), before) << state;
        EXPECT_TRUE(p.showing(art(37, state))) << state;
    };
    padSpotIsDead("1_door37.jpg");
    p.tap(225, 205);
    padSpotIsDead("2_repair_tab_removed.jpg");
    p.tap(155, 300);  // the wire, without the tab selected
    EXPECT_TRUE(p.showing(art(37, "2_repair_tab_removed.jpg")));
    p.tap(30, 410);
    p.tap(155, 300);
    padSpotIsDead("3_wire_repaired.jpg");
    p.tap(270, 180);
    p.tap(60, 155);
    p.wait(350);
    EXPECT_TRUE(numpad::open(p));
}

// Room 38: each tap on the room lights the next lamp without a sound; the dot climbs in
// the lamp's colour; the seventh tap starts the cycle again.
TEST(ItemRooms17To41, Room38LightsCycle) {
    play::Player p("items7-38cycle");
    p.enterRoom(38);
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    const struct {
        std::string state;
        std::vector<Dot> dots;
    } cycle[] = {
        {"2_light1_on.jpg", {{173, red}}},   {"3_light2_on.jpg", {{156, blue}}},
        {"4_light3_on.jpg", {{139, green}}}, {"2_light1_on.jpg", {{122, red}}},
        {"4_light3_on.jpg", {{104, green}}}, {"1_door38.jpg", {}},
        {"2_light1_on.jpg", {{173, red}}},
    };
    const std::string states[] = {"1_door38.jpg", "2_light1_on.jpg", "3_light2_on.jpg",
                                  "4_light3_on.jpg"};
    const int before = p.touchSounds();
    int tap = 0;
    for (const auto& c : cycle) {
        ++tap;
        p.tap(tap % 2 ? 160 : 247, tap % 2 ? 300 : 173);  // on a dot as well
        for (const std::string& s : states) {
            EXPECT_EQ(p.showing(art(38, s)), s == c.state) << "tap " << tap << " " << s;
        }
        EXPECT_EQ(dots(p), c.dots) << "tap " << tap;
    }
    EXPECT_EQ(p.touchSounds(), before);
}

// Room 38: the open pad lets taps through to the lights; a tap on the pad's place slides
// it in again with the sound and keeps the entry.
TEST(ItemRooms17To41, Room38PadOverTheLights) {
    play::Player p("items7-38pad");
    p.enterRoom(38);
    p.tap(60, 157);
    p.wait(350);
    ASSERT_TRUE(numpad::open(p));
    numpad::press(p, "12");
    EXPECT_TRUE(p.showing(art(38, "3_light2_on.jpg")));
    EXPECT_EQ(numpad::entry(p), "12");
    const int before = p.touchSounds();
    p.tap(60, 157);
    p.wait(350);
    EXPECT_EQ(p.touchSounds() - before, 1);
    EXPECT_TRUE(numpad::open(p));
    EXPECT_EQ(numpad::entry(p), "12");
    EXPECT_TRUE(p.showing(art(38, "3_light2_on.jpg")));
}

// Room 41: two pieces selected one after the other tie the rope; a piece tapped again in
// between undoes its count. Only the tied rope opens the box.
TEST(ItemRooms17To41, Room41RopePieces) {
    const double piece1 = 30, piece2 = 80;
    const struct {
        std::vector<double> taps;
        bool tied;
    } cases[] = {
        {{piece1, piece2}, true},
        {{piece2, piece1}, true},
        {{piece1, piece1, piece2}, false},
        {{piece1, piece1, piece2, piece1}, true},
        {{piece1}, false},
    };
    const std::string rope = art(41, "rope.png"), pieces = art(41, "rope2.png");
    for (const auto& c : cases) {
        play::Player p("items7-41rope");
        p.enterRoom(41);
        EXPECT_EQ(globals().exitPicture, nullptr) << "the room opens its own door";
        playMoves(
            p, 41,
            {{280, 120}, {280, 120}, {30, 410}, {160, 310}, {160, 310, "5_rope_removed.jpg"}});
        std::string order;
        for (double x : c.taps) {
            p.tap(x, 410);
            order += std::to_string(static_cast<int>(x)) + " ";
        }
        EXPECT_EQ(p.showing(rope), c.tied) << order;
        EXPECT_EQ(p.showing(pieces), !c.tied) << order;
        if (c.tied) p.tap(30, 410);  // the rope; otherwise a piece stays selected
        p.tap(265, 65);              // the box
        EXPECT_EQ(p.showing(art(41, "6_key.jpg")), c.tied) << order;
    }
}

}  // namespace
