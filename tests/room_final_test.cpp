#include <gtest/gtest.h>

#include "app/gamerooms.h"
#include "play.h"

namespace {

std::string dir(int room) { return "assets/doors/door" + std::to_string(room) + "/"; }

// Types a code on the open pad, then enter.
void typeCode(play::Player& p, const std::string& code) {
    const std::map<char, std::pair<double, double>> keys = {
        {'1', {85, 195}},  {'2', {136, 195}}, {'3', {185, 195}}, {'4', {235, 195}},
        {'5', {85, 249}},  {'6', {136, 249}}, {'7', {185, 249}}, {'8', {235, 249}},
        {'9', {132, 301}}, {'0', {185, 301}}};
    for (char c : code) p.tap(keys.at(c).first, keys.at(c).second);
    p.tap(207, 355);
}

// Room 48: the rope, the text, the hammer, the frame, the code 900.
TEST(FinalRooms, Room48ShortestPath) {
    play::Player p("room48");
    p.enterRoom(48);
    p.tap(160, 300);  // the box opens
    p.tap(160, 300);  // the rope
    p.tap(30, 410);
    p.tap(150, 60);  // hung up
    p.tap(120, 60);
    p.tap(145, 60);  // the text shows
    EXPECT_TRUE(p.showing(dir(48) + "6-text.jpg"));
    p.tap(160, 50);
    EXPECT_TRUE(p.showing(dir(48) + "7-text-zoom-in.jpg"));
    p.tap(280, 260);  // closes the close-up only (the hammer is not taken yet)
    EXPECT_TRUE(p.showing(dir(48) + "6-text.jpg"));
    p.tap(280, 260);  // down again: the bed
    EXPECT_TRUE(p.showing(dir(48) + "8-bed-up.jpg"));
    EXPECT_TRUE(p.showing(dir(48) + "rope.png"));
    p.tap(280, 275);  // the hammer
    p.tap(80, 410);
    p.tap(130, 120);  // the frame breaks
    EXPECT_TRUE(p.showing(dir(48) + "10-frame-broken.jpg"));
    p.tap(255, 160);
    p.wait(400);
    typeCode(p, "900");
    EXPECT_TRUE(p.showing(dir(48) + "11-door-open.jpg"));
    p.tap(160, 200);
    EXPECT_EQ(p.scene(), "level49");
}

// Room 48: the rope hung from the broken frame comes back there.
TEST(FinalRooms, Room48ReturnsToWhereTheRopeWasHung) {
    play::Player p("room48-return");
    p.enterRoom(48);
    for (auto [x, y] : std::vector<std::pair<double, double>>{{160, 300},
                                                              {160, 300},
                                                              {30, 410},
                                                              {150, 60},
                                                              {120, 60},
                                                              {145, 60},
                                                              {280, 260},
                                                              {280, 275},
                                                              {80, 410},
                                                              {130, 120}}) {
        p.tap(x, y);
    }
    ASSERT_TRUE(p.showing(dir(48) + "10-frame-broken.jpg"));
    p.tap(30, 410);  // the rope
    p.tap(150, 60);  // hung again from the broken frame
    p.tap(120, 60);
    p.tap(145, 60);
    p.tap(10, 10);  // the hammer was taken: any tap leaves the text
    EXPECT_TRUE(p.showing(dir(48) + "10-frame-broken.jpg"));
}

// Room 49: the popper opened step by step; the feedback alert stays up over room 50.
TEST(FinalRooms, Room49PopperAndFeedback) {
    play::Player p("room49");
    p.enterRoom(49);
    p.tap(50, 215);  // the drawer
    p.tap(45, 215);  // the hammer
    p.tap(30, 410);
    p.tap(40, 100);  // the banner
    ASSERT_TRUE(p.showing(dir(49) + "5-banner.jpg"));
    const struct {
        double x, y;
        std::string shows;
    } popper[] = {{90, 200, "7-party-popper.jpg"},
                  {200, 200, "8-popper-burst.jpg"},
                  {200, 100, "9-paper-removed.jpg"},
                  {200, 200, "6-popper-removed.jpg"}};
    for (const auto& s : popper) {
        p.tap(s.x, s.y);
        EXPECT_TRUE(p.showing(dir(49) + s.shows)) << s.x << "," << s.y;
    }
    EXPECT_TRUE(p.showing(dir(49) + "paper.jpg"));
    p.tap(260, 165);
    p.wait(400);
    typeCode(p, "15");
    p.tap(160, 200);
    EXPECT_EQ(p.scene(), "level50");
    EXPECT_EQ(gamesettings().lastLevelOpened, 50);
    const auto alerts = p.dump()["alerts"];
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]["title"], "Feedback");
    p.alert(1);
    const auto opened = p.dump()["opened"];
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["kind"], "mail");
    EXPECT_EQ(opened[0]["subject"], "Quillhaven Nimbleroot 1 - Game Feedback");
    EXPECT_EQ(p.scene(), "level50");
}

// Room 50: the spray then the cloth leaves the cloth selected, ready to wipe; the door, the
// last room's of the game, leads to the end screen and saves nothing.
TEST(FinalRooms, Room50SprayedClothAndTheWayOut) {
    play::Player p("room50");
    p.enterRoom(50);
    settingsfile::save();
    p.tap(280, 220);  // the cushion
    p.tap(280, 225);  // the cloth
    p.tap(185, 310);  // the spray
    p.tap(80, 410);   // spray, then cloth
    p.tap(30, 410);
    EXPECT_FALSE(p.showing(dir(50) + "spray.png"));
    p.tap(55, 120);  // the marks are wiped
    EXPECT_TRUE(p.showing(dir(50) + "5-marks-removed.jpg"));
    p.tap(90, 220);
    p.tap(90, 220);  // the box turned twice
    p.tap(90, 220);
    EXPECT_TRUE(p.showing(dir(50) + "9-issue-box-zoom-in.jpg"));
    p.tap(255, 150);
    p.wait(400);
    typeCode(p, "132");
    const auto saved = p.dump()["settings"];
    p.tap(160, 200);
    if (roomCount() > 50) {  // a game with rooms after it
        EXPECT_EQ(p.scene(), "level51");
        return;
    }
    EXPECT_EQ(p.scene(), "postgameselfpromo");
    EXPECT_EQ(globals().levelInPlay, 50);
    EXPECT_EQ(p.dump()["settings"], saved);
}

// Room 50: the cloth, then the spray: the cloth is no longer selected and must be
// selected again before it wipes.
TEST(FinalRooms, Room50ClothThenSprayNeedsTheClothAgain) {
    play::Player p("room50-order");
    p.enterRoom(50);
    p.tap(280, 220);
    p.tap(280, 225);
    p.tap(185, 310);
    p.tap(30, 410);
    p.tap(80, 410);
    p.tap(55, 120);
    EXPECT_TRUE(p.showing(dir(50) + "4-spray-removed.jpg"));
    p.tap(30, 410);
    p.tap(55, 120);
    EXPECT_TRUE(p.showing(dir(50) + "5-marks-removed.jpg"));
}

}  // namespace
