#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawlist.h"
#include "engine/scene.h"
#include "play.h"

// Rooms 11, 12, 16, 20, 22, 31, 34, 35, 36, 43 and 45, played through the headless game.

namespace {

std::string art(int room, const std::string& file) {
    if (file.rfind("assets/", 0) == 0) return file;
    return "assets/doors/door" + std::to_string(room) + "/" + file;
}

const std::string panel = "assets/screen.png";

void tapTimes(play::Player& p, double x, double y, int times) {
    for (int i = 0; i < times; ++i) p.tap(x, y);
}

// Taps at a point, `times` over, then a picture that must be on screen ("" for none).
struct Move {
    double x, y;
    int times;
    std::string shows;
};

void playMoves(play::Player& p, int room, const std::vector<Move>& moves) {
    for (const Move& m : moves) {
        tapTimes(p, m.x, m.y, m.times);
        if (!m.shows.empty()) {
            EXPECT_TRUE(p.showing(art(room, m.shows)))
                << "room " << room << ": " << m.shows << " after tapping " << m.x << "," << m.y;
        }
    }
}

// What is drawn on screen, topmost last.
std::vector<engine::DrawItem> drawn(play::Player& p) {
    std::vector<engine::DrawItem> out;
    for (const engine::DrawItem& item : engine::buildDrawList(p.engine().sceneLayer())) {
        if (engine::onScreen(item)) out.push_back(item);
    }
    return out;
}

// The fill of the topmost shape drawn under the point (a colour cell).
std::optional<engine::Color> fillAt(play::Player& p, double x, double y) {
    std::optional<engine::Color> found;
    for (const engine::DrawItem& item : drawn(p)) {
        if (item.object->kind() != engine::Kind::Rect) continue;
        if (!item.object->contentBounds().contains(x, y) || item.alpha < 0.5) continue;
        found = static_cast<const engine::Rect*>(item.object)->fill;
    }
    return found;
}

// The topmost picture of the file on screen: its box in content units.
std::optional<engine::Bounds> pictureBox(play::Player& p, const std::string& path) {
    std::optional<engine::Bounds> found;
    for (const engine::DrawItem& item : drawn(p)) {
        if (item.object->kind() != engine::Kind::Image) continue;
        if (static_cast<const engine::Image*>(item.object)->path != path) continue;
        found = item.object->contentBounds();
    }
    return found;
}

// A picture of the file drawn large (a close-up) rather than small (an item in its slot).
bool closeUpShown(play::Player& p, const std::string& path) {
    for (const engine::DrawItem& item : drawn(p)) {
        if (item.object->kind() != engine::Kind::Image) continue;
        if (static_cast<const engine::Image*>(item.object)->path != path) continue;
        const engine::Bounds b = item.object->contentBounds();
        if (b.yMax - b.yMin > 100) return true;
    }
    return false;
}

// Where the arrow drawn at a point points: "up", "right", "down" or "left". Its tip is
// the vertex that lies furthest right in the arrow's own outline.
std::string arrowAt(play::Player& p, double x, double y) {
    std::string found;
    for (const engine::DrawItem& item : drawn(p)) {
        if (item.object->kind() != engine::Kind::Polygon) continue;
        if (!item.object->contentBounds().contains(x, y)) continue;
        const auto& vertices = static_cast<const engine::Polygon*>(item.object)->vertices;
        engine::Point tip = vertices.front();
        for (const engine::Point& v : vertices) {
            if (v.x > tip.x) tip = v;
        }
        const engine::Point t = item.transform.apply(tip), c = item.transform.apply({0, 0});
        const double dx = t.x - c.x, dy = t.y - c.y;
        if (std::abs(dx) > std::abs(dy)) {
            found = dx > 0 ? "right" : "left";
        } else {
            found = dy > 0 ? "down" : "up";
        }
    }
    return found;
}

// Where the first picture of the file lies among the images on screen, bottom to top; -1
// when it is not on screen.
long layerOf(play::Player& p, const std::string& path) {
    const auto images = p.images();
    const auto it = std::find(images.begin(), images.end(), path);
    return it == images.end() ? -1 : it - images.begin();
}

bool alertUp(play::Player& p, const std::string& title) {
    const auto state = p.dump();
    for (const auto& a : state["alerts"]) {
        if (a["title"] == title) return true;
    }
    return false;
}

// Opens the door the way the room's Part tells, then taps the open door.
struct Path {
    int room;
    std::vector<Move> moves;
    std::string doorOpen;
};

const std::vector<Path> paths = {
    // The paper read, four cells set (the first also reopens the panel), OK beside the paper.
    {11,
     {{200, 300, 1, "2_paper_removed.jpg"},
      {30, 410, 1, "paper.jpg"},
      {30, 410, 1, ""},
      {20, 150, 1, panel},
      {70, 180, 4, ""},
      {130, 180, 2, ""},
      {190, 180, 3, ""},
      {250, 180, 3, ""},
      {145, 255, 1, ""}},
     "3_door_open.jpg"},
    // The switch first, then blue, orange, green.
    {12,
     {{260, 200, 1, "2_wheel_color_change.jpg"},
      {60, 160, 1, panel},
      {80, 240, 2, ""},
      {160, 175, 4, ""},
      {240, 240, 1, ""},
      {160, 240, 1, ""}},
     "3_door_open.jpg"},
    // Both pages read and closed below the rectangles, then 6 and 4.
    {16,
     {{50, 150, 1, "page1.jpg"},
      {160, 320, 1, ""},
      {280, 150, 1, "page2.jpg"},
      {160, 320, 1, ""},
      {170, 100, 1, panel},
      {140, 235, 6, ""},
      {180, 235, 4, ""},
      {160, 290, 1, ""}},
     "2_door_open.jpg"},
    // The picture turned, then blue, red, green, dark orange.
    {20,
     {{160, 40, 1, "2_picture_upside_down.jpg"},
      {50, 150, 1, panel},
      {80, 220, 2, ""},
      {160, 155, 3, ""},
      {240, 220, 1, ""},
      {160, 280, 4, ""},
      {160, 220, 1, ""}},
     "3_door_open.jpg"},
    // The mirror taken and put in, then green, red, red, green.
    {22,
     {{175, 300, 1, "2_mirror_removed.jpg"},
      {30, 410, 1, "mirror.png"},
      {260, 220, 1, "3_mirror_put_in.jpg"},
      {60, 120, 1, panel},
      {70, 180, 1, ""},
      {130, 180, 3, ""},
      {190, 180, 3, ""},
      {250, 180, 1, ""},
      {160, 265, 1, ""}},
     "4_door_open.jpg"},
    // The glasses worn, then 1 3 - 1.
    {31,
     {{150, 300, 1, "2_glass_removed.jpg"},
      {30, 410, 1, "3_glass_wear.jpg"},
      {60, 160, 1, panel},
      {90, 200, 2, ""},
      {140, 200, 4, ""},
      {240, 200, 2, ""},
      {165, 245, 1, ""}},
     "4_door_open.jpg"},
    // The motor put in, the water changed, then rust and blue; black is where it starts.
    {34,
     {{200, 300, 1, "2_motor_removed.jpg"},
      {30, 410, 1, "motor.png"},
      {200, 300, 1, "3_motor_put_in.jpg"},
      {200, 300, 1, "4_water_change.jpg"},
      {60, 160, 1, panel},
      {230, 160, 3, ""},
      {90, 220, 2, ""},
      {145, 285, 1, ""}},
     "5_door_open.jpg"},
    // Both blue arrows turned down, the flag changed, the door tapped.
    {35,
     {{285, 95, 2, ""}, {285, 155, 2, ""}, {55, 160, 1, "2_flag_change.jpg"}, {150, 150, 1, ""}},
     "3_door_open.jpg"},
    // The ring and the small picture looked at, then dog, bird, cat.
    {36,
     {{245, 160, 2, "ring.png"},
      {290, 130, 1, "picture.jpg"},
      {160, 250, 1, ""},
      {60, 140, 1, panel},
      {100, 180, 3, "a dog.jpg"},
      {160, 180, 1, "a bird.jpg"},
      {220, 180, 2, "a cat.jpg"},
      {160, 265, 1, ""}},
     "2_door_open.jpg"},
    // E, G, O, Z.
    {43,
     {{60, 150, 1, panel},
      {90, 200, 5, ""},
      {140, 200, 7, ""},
      {190, 200, 15, ""},
      {240, 200, 26, ""},
      {165, 255, 1, ""}},
     "3_door_open.jpg"},
    // The ball in the net, then B, R, A, Z, I, L.
    {45,
     {{225, 275, 1, "2-basket-ball-removed.jpg"},
      {30, 410, 1, "basket-ball.png"},
      {280, 135, 1, "3-ball-in-net.jpg"},
      {60, 170, 1, panel},
      {60, 200, 2, ""},
      {100, 200, 18, ""},
      {140, 200, 1, ""},
      {180, 200, 26, ""},
      {220, 200, 9, ""},
      {260, 200, 12, ""},
      {165, 255, 1, ""}},
     "4-door-open.jpg"},
};

TEST(PanelRooms11To45, EachRoomPlaysThroughToTheNextRoom) {
    for (const Path& path : paths) {
        play::Player p("panels8-path" + std::to_string(path.room), "ios");
        p.enterRoom(path.room);
        ASSERT_EQ(p.scene(), "level" + std::to_string(path.room));
        playMoves(p, path.room, path.moves);
        EXPECT_TRUE(p.showing(art(path.room, path.doorOpen))) << path.room;
        EXPECT_FALSE(p.showing(panel)) << path.room;
        p.tap(160, 200);
        const int next = path.room + 1;
        EXPECT_EQ(globals().levelInPlay, next) << path.room;
        EXPECT_EQ(gamesettings().lastLevelOpened, next) << path.room;
        if (engine::SceneRegistry::global().find("level" + std::to_string(next))) {
            EXPECT_EQ(p.scene(), "level" + std::to_string(next)) << path.room;
        }
    }
}

// Colour cells start grey, which no palette holds; taps step through the palette from its
// second entry and wrap to the first, never back to grey.
TEST(PanelRooms11To45, ColourCellsStepThroughThePaletteFromGrey) {
    const engine::Color grey{0.3, 0.3, 0.3, 1}, black{0, 0, 0, 1}, green{0, 1, 0, 1},
        blue{0, 0, 1, 1}, red{1, 0, 0, 1}, darkOrange{0.8, 0.3, 0, 1};
    const engine::Color seen[] = {grey, green, blue, red, darkOrange, black, green};
    play::Player p("panels8-room20-cells");
    p.enterRoom(20);
    p.tap(50, 150);
    for (size_t taps = 0; taps < std::size(seen); ++taps) {
        if (taps > 0) p.tap(80, 220);
        const auto fill = fillAt(p, 80, 220);
        ASSERT_TRUE(fill.has_value());
        EXPECT_EQ(*fill, seen[taps]) << taps << " taps";
    }
}

// Room 11: the lower right of the OK button lies over the paper; the paper is taken with
// whatever answer.
TEST(PanelRooms11To45, Room11OkOverThePaperTakesIt) {
    for (const bool right : {false, true}) {
        play::Player p("panels8-room11-ok");
        p.enterRoom(11);
        p.tap(20, 150);
        if (right) {
            const struct {
                double x;
                int taps;
            } cells[] = {{70, 4}, {130, 2}, {190, 3}, {250, 3}};
            for (const auto& c : cells) tapTimes(p, c.x, 180, c.taps);
        }
        p.tap(170, 270);
        EXPECT_TRUE(p.showing(art(11, "paper.jpg"))) << right;
        EXPECT_TRUE(p.showing(art(11, "2_paper_removed.jpg"))) << right;
        EXPECT_EQ(p.showing(art(11, "3_door_open.jpg")), right);
        EXPECT_FALSE(p.showing(panel)) << right;
    }
}

// Room 11: the first cell lies in the panel spot, so its taps sound; the others are silent.
// The close-up of the paper does not keep the panel from opening above it.
TEST(PanelRooms11To45, Room11FirstCellSoundsAndPanelOpensOverThePaper) {
    play::Player p("panels8-room11-cells");
    p.enterRoom(11);
    p.tap(200, 300);
    p.tap(30, 410);
    ASSERT_TRUE(closeUpShown(p, art(11, "paper.jpg")));
    p.tap(20, 150);
    ASSERT_TRUE(p.showing(panel));
    EXPECT_LT(layerOf(p, art(11, "paper.jpg")), layerOf(p, panel));
    const struct {
        double x;
        int sounds;
    } cells[] = {{70, 1}, {130, 0}, {190, 0}, {250, 0}};
    for (const auto& c : cells) {
        const int before = p.touchSounds();
        p.tap(c.x, 180);
        EXPECT_EQ(p.touchSounds() - before, c.sounds) << c.x;
        EXPECT_EQ(fillAt(p, c.x, 180), (engine::Color{0, 1, 0, 1})) << c.x;
    }
}

// Room 12: the lower right cell lies over the switch; in the first state its tap also
// turns the room, with the sound, while the cell turns green.
TEST(PanelRooms11To45, Room12CellOverTheSwitchTurnsTheRoom) {
    play::Player p("panels8-room12");
    p.enterRoom(12);
    p.tap(60, 160);
    const int before = p.touchSounds();
    p.tap(240, 240);
    EXPECT_EQ(p.touchSounds() - before, 1);
    EXPECT_TRUE(p.showing(art(12, "2_wheel_color_change.jpg")));
    EXPECT_EQ(fillAt(p, 240, 240), (engine::Color{0, 1, 0, 1}));
    p.tap(240, 240);  // the switch does not turn back
    EXPECT_TRUE(p.showing(art(12, "2_wheel_color_change.jpg")));
    EXPECT_FALSE(p.showing(art(12, "1_door12.jpg")));
}

// Room 16: a touch that closes a page also acts on the room beneath it.
TEST(PanelRooms11To45, Room16ClosingAPageActsOnTheRoom) {
    const struct {
        double x, y;
        bool page1, page2, panelOpen;
        int sounds;
    } cases[] = {
        {50, 150, true, false, false, 2},    // closed and opened again
        {280, 150, false, true, false, 2},   // swapped for page 2
        {170, 100, false, false, true, 2},   // closed, and the panel opens
        {160, 320, false, false, false, 1},  // closed for good
    };
    for (const auto& c : cases) {
        play::Player p("panels8-room16");
        p.enterRoom(16);
        p.tap(50, 150);
        ASSERT_TRUE(p.showing(art(16, "page1.jpg")));
        const int before = p.touchSounds();
        p.tap(c.x, c.y);
        EXPECT_EQ(p.showing(art(16, "page1.jpg")), c.page1) << c.x << "," << c.y;
        EXPECT_EQ(p.showing(art(16, "page2.jpg")), c.page2) << c.x << "," << c.y;
        EXPECT_EQ(p.showing(panel), c.panelOpen) << c.x << "," << c.y;
        EXPECT_EQ(p.touchSounds() - before, c.sounds) << c.x << "," << c.y;
    }
}

// Room 22: the lower part of the OK button lies over the mirror; the right-hand cell lies
// in the frame where the mirror goes.
TEST(PanelRooms11To45, Room22OkAndCellOverTheRoom) {
    play::Player p("panels8-room22");
    p.enterRoom(22);
    p.tap(60, 120);
    p.tap(160, 270);  // wrong answer: closes, and the mirror is taken
    EXPECT_FALSE(p.showing(panel));
    EXPECT_TRUE(p.showing(art(22, "mirror.png")));
    EXPECT_TRUE(p.showing(art(22, "2_mirror_removed.jpg")));
    p.tap(30, 410);
    p.tap(60, 120);
    p.tap(250, 180);  // the cell, and the mirror put in beneath it
    EXPECT_TRUE(p.showing(art(22, "3_mirror_put_in.jpg")));
    EXPECT_FALSE(p.showing(art(22, "mirror.png")));
    EXPECT_EQ(fillAt(p, 250, 180), (engine::Color{0, 1, 0, 1}));
}

// Room 31: the glasses change the room beneath the open panel; the answer opens the door
// with or without them.
TEST(PanelRooms11To45, Room31GlassesSwapThePictureBeneathThePanel) {
    for (const bool wearing : {true, false}) {
        play::Player p("panels8-room31");
        p.enterRoom(31);
        p.tap(150, 300);
        p.tap(60, 160);
        p.tap(30, 410);
        EXPECT_TRUE(p.showing(art(31, "3_glass_wear.jpg")));
        EXPECT_FALSE(p.showing(art(31, "2_glass_removed.jpg")));
        EXPECT_TRUE(p.showing(panel));
        if (!wearing) {
            const int before = p.touchSounds();
            p.tap(30, 410);
            EXPECT_EQ(p.touchSounds(), before);
            EXPECT_TRUE(p.showing(art(31, "2_glass_removed.jpg")));
            EXPECT_FALSE(p.showing(art(31, "3_glass_wear.jpg")));
        }
        tapTimes(p, 90, 200, 2);
        tapTimes(p, 140, 200, 4);
        tapTimes(p, 240, 200, 2);
        EXPECT_TRUE(p.hasText("1") && p.hasText("3") && p.hasText("-"));
        p.tap(165, 245);
        EXPECT_TRUE(p.showing(art(31, "4_door_open.jpg"))) << wearing;
    }
}

// Room 34: the fourth cell's answer, black, is where it starts, still grey.
TEST(PanelRooms11To45, Room34UntouchedGreyCellCountsAsBlack) {
    play::Player p("panels8-room34-grey");
    p.enterRoom(34);
    p.tap(60, 160);
    tapTimes(p, 230, 160, 3);
    tapTimes(p, 90, 220, 2);
    EXPECT_EQ(fillAt(p, 230, 210), (engine::Color{0.3, 0.3, 0.3, 1}));
    EXPECT_EQ(fillAt(p, 90, 160), (engine::Color{0, 1, 0, 1}));  // given
    EXPECT_EQ(arrowAt(p, 160, 160), "right");
    EXPECT_EQ(arrowAt(p, 160, 220), "left");
    p.tap(145, 285);
    EXPECT_TRUE(p.showing(art(34, "5_door_open.jpg")));
}

// Room 34: the panel opens silently in every state; the right of the OK button and the
// bottom of the fourth cell lie over the machine and carry the room's chain.
TEST(PanelRooms11To45, Room34SilentPanelOverTheMachine) {
    play::Player p("panels8-room34");
    p.enterRoom(34);
    const struct {
        double x, y;  // on the open panel
        std::string before, after;
    } cases[] = {
        {170, 285, "1_door34.jpg", "2_motor_removed.jpg"},        // the OK: the motor taken
        {230, 240, "2_motor_removed.jpg", "3_motor_put_in.jpg"},  // the cell: put in
        {170, 285, "3_motor_put_in.jpg", "4_water_change.jpg"},
        {230, 240, "4_water_change.jpg", "3_motor_put_in.jpg"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(p.showing(art(34, c.before)));
        const int before = p.touchSounds();
        p.tap(60, 160);
        EXPECT_EQ(p.touchSounds(), before) << c.before;
        EXPECT_TRUE(p.showing(panel)) << c.before;
        if (c.before == "2_motor_removed.jpg") p.tap(30, 410);
        p.tap(c.x, c.y);
        EXPECT_TRUE(p.showing(art(34, c.after))) << c.before;
        EXPECT_FALSE(p.showing(art(34, c.before))) << c.before;
    }
}

// Room 35: red arrows point up as built, blue ones must turn down; the flag spot acts only
// while all four are right, silently otherwise.
TEST(PanelRooms11To45, Room35ArrowsSetTheFlag) {
    const struct {
        std::vector<std::pair<double, double>> taps;
        bool opens;
    } cases[] = {
        {{}, false},
        {{{285, 95}, {285, 95}, {285, 155}, {285, 155}}, true},
        {{{285, 95}, {285, 95}, {285, 155}, {285, 155}, {255, 95}}, false},
        {{{285, 95}, {285, 95}, {285, 155}, {285, 155}, {255, 95}, {255, 95}, {255, 95}, {255, 95}},
         true},
        {{{285, 95}, {285, 155}, {285, 155}}, false},
    };
    for (const auto& c : cases) {
        play::Player p("panels8-room35");
        p.enterRoom(35);
        EXPECT_EQ(arrowAt(p, 262, 95), "up");
        EXPECT_EQ(arrowAt(p, 277, 155), "up");
        for (const auto& [x, y] : c.taps) p.tap(x, y);
        const int before = p.touchSounds();
        p.tap(55, 160);
        EXPECT_EQ(p.showing(art(35, "2_flag_change.jpg")), c.opens) << c.taps.size();
        EXPECT_EQ(p.touchSounds() - before, c.opens ? 1 : 0) << c.taps.size();
    }
}

// Room 35: each tap turns an arrow a further quarter turn clockwise; the switches stand
// above the open door, and a tap on one also reaches the door and leads on.
TEST(PanelRooms11To45, Room35SwitchesTurnAndStandAboveTheDoor) {
    play::Player p("panels8-room35-door");
    p.enterRoom(35);
    const char* turns[] = {"right", "down", "left", "up"};
    for (const char* t : turns) {
        p.tap(255, 155);
        EXPECT_EQ(arrowAt(p, 262, 155), t);
    }
    tapTimes(p, 285, 95, 2);
    tapTimes(p, 285, 155, 2);
    p.tap(55, 160);
    p.tap(150, 150);
    ASSERT_TRUE(p.showing(art(35, "3_door_open.jpg")));
    EXPECT_EQ(arrowAt(p, 277, 95), "down");
    p.tap(285, 95);
    EXPECT_EQ(globals().levelInPlay, 36);
    EXPECT_EQ(p.scene(), "level36");
}

// Room 36: the ring's three heights; the third cell's right part lies over the ring's bar,
// so its taps move the ring too, with the sound.
TEST(PanelRooms11To45, Room36RingClimbsUnderTheThirdCell) {
    play::Player p("panels8-room36-ring");
    p.enterRoom(36);
    auto ringBottom = [&p] { return pictureBox(p, art(36, "ring.png")).value().yMax; };
    EXPECT_EQ(ringBottom(), 100);
    p.tap(60, 140);  // the panel
    const struct {
        double ring;
        std::string animal;
    } taps[] = {{190, "a bird.jpg"}, {140, "a cat.jpg"}, {100, "a dog.jpg"}, {190, ""}};
    for (const auto& t : taps) {
        const int before = p.touchSounds();
        p.tap(238, 180);
        EXPECT_EQ(ringBottom(), t.ring);
        EXPECT_EQ(p.touchSounds() - before, 1);
        for (const char* animal : {"a bird.jpg", "a cat.jpg", "a dog.jpg"}) {
            EXPECT_EQ(p.showing(art(36, animal)), t.animal == animal) << t.ring << animal;
        }
    }
}

// Room 36: the close-up lies beneath the panel; a tap on a cell within it closes it. The
// panel leaves with the room.
TEST(PanelRooms11To45, Room36CloseUpBeneathThePanel) {
    play::Player p("panels8-room36-closeup");
    p.enterRoom(36);
    p.tap(290, 130);
    ASSERT_TRUE(closeUpShown(p, art(36, "picture.jpg")));
    const int before = p.touchSounds();
    p.tap(60, 140);
    EXPECT_EQ(p.touchSounds(), before);  // the panel opens silently
    EXPECT_TRUE(p.showing(panel));
    p.tap(160, 185);
    EXPECT_FALSE(closeUpShown(p, art(36, "picture.jpg")));
    EXPECT_TRUE(p.showing(art(36, "a bird.jpg")));
    p.back();
    ASSERT_EQ(p.scene(), "menu");
    EXPECT_FALSE(p.showing(panel));
    EXPECT_FALSE(p.showing(art(36, "a bird.jpg")));
    EXPECT_FALSE(p.showing("assets/doors/ok.png"));
}

// Room 36: the ring and the small picture lie above the open door; a touch on either
// leads on.
TEST(PanelRooms11To45, Room36RingAndPictureAboveTheOpenDoor) {
    const struct { double x, y; } spots[] = {{250, 85}, {290, 130}};
    for (const auto& s : spots) {
        play::Player p("panels8-room36-door");
        p.enterRoom(36);
        p.tap(60, 140);
        tapTimes(p, 100, 180, 3);
        tapTimes(p, 160, 180, 1);
        tapTimes(p, 220, 180, 2);
        p.tap(160, 265);
        ASSERT_TRUE(p.showing(art(36, "2_door_open.jpg")));
        const long door = layerOf(p, art(36, "2_door_open.jpg"));
        EXPECT_LT(door, layerOf(p, art(36, "ring.png")));
        EXPECT_LT(door, layerOf(p, art(36, "picture.jpg")));
        p.tap(s.x, s.y);
        EXPECT_EQ(globals().levelInPlay, 37) << s.x;
    }
}

// Room 43: every tap on the open panel outside its spot flips the lever beneath; the
// letters open the door whichever way the lever is left.
TEST(PanelRooms11To45, Room43LeverFlipsUnderThePanel) {
    for (const int extra : {0, 1}) {
        play::Player p("panels8-room43");
        p.enterRoom(43);
        p.tap(60, 150);
        const int before = p.touchSounds();
        p.tap(90, 200);
        EXPECT_TRUE(p.showing(art(43, "2_lever_on.jpg")));
        EXPECT_EQ(p.touchSounds() - before, 1);
        p.tap(160, 140);  // the bare panel
        EXPECT_TRUE(p.showing(art(43, "1_door43.jpg")));
        EXPECT_FALSE(p.showing(art(43, "2_lever_on.jpg")));
        tapTimes(p, 160, 140, extra);
        tapTimes(p, 90, 200, 4);
        tapTimes(p, 140, 200, 7);
        tapTimes(p, 190, 200, 15);
        tapTimes(p, 240, 200, 26);
        EXPECT_EQ(p.showing(art(43, "2_lever_on.jpg")), extra == 1);
        p.tap(165, 255);
        EXPECT_TRUE(p.showing(art(43, "3_door_open.jpg"))) << extra;
    }
}

// Room 43: on Android the door shows the sponsors' alert and goes on at once; on iOS it
// goes on without one.
TEST(PanelRooms11To45, Room43SponsorsAlertOnAndroidOnly) {
    for (const std::string platform : {"android", "ios"}) {
        play::Player p("panels8-room43-door", platform);
        p.enterRoom(43);
        p.tap(60, 150);
        tapTimes(p, 90, 200, 5);
        tapTimes(p, 140, 200, 7);
        tapTimes(p, 190, 200, 15);
        tapTimes(p, 240, 200, 26);
        p.tap(165, 255);
        p.tap(160, 200);
        EXPECT_EQ(globals().levelInPlay, 44) << platform;
        EXPECT_EQ(alertUp(p, "Sponsors"), platform == "android");
        if (platform == "android") {
            const auto alert = p.dump()["alerts"].back();
            EXPECT_EQ(alert["message"],
                      "Please visit the ads of our sponsors and help us keep this game free.");
            EXPECT_EQ(alert["buttons"], nlohmann::ordered_json::array({"OK"}));
            p.alert(1);
            EXPECT_FALSE(alertUp(p, "Sponsors"));
            EXPECT_EQ(globals().levelInPlay, 44);
        }
    }
}

// Room 45: the panel opens only once the ball is in the net.
TEST(PanelRooms11To45, Room45PanelOnlyAfterTheBall) {
    play::Player p("panels8-room45");
    p.enterRoom(45);
    const std::vector<std::pair<double, double>> before[] = {
        {}, {{225, 275}}, {{30, 410}, {280, 135}}};
    const bool opens[] = {false, false, true};
    for (size_t i = 0; i < std::size(opens); ++i) {
        for (const auto& [x, y] : before[i]) p.tap(x, y);
        const int sounds = p.touchSounds();
        p.tap(60, 170);
        EXPECT_EQ(p.showing(panel), opens[i]) << i;
        EXPECT_EQ(p.touchSounds() - sounds, opens[i] ? 1 : 0) << i;
    }
}

}  // namespace
