#include <gtest/gtest.h>

#include "play.h"

namespace {

// Spells LION on room 4's open panel.
void spellLion(play::Player& p) {
    const struct {
        double x;
        int taps;
    } letters[] = {{90, 12}, {140, 9}, {190, 15}, {240, 14}};
    for (const auto& l : letters) {
        for (int i = 0; i < l.taps; ++i) p.tap(l.x, 200);
    }
}

// A touch that ends on the bare panel goes on to the room beneath: in room 4's first
// state, the spot of the brush lies under the panel.
TEST(PanelMechanism, BareTouchReachesTheRoom) {
    play::Player p("panel-bare");
    p.enterRoom(4);
    p.tap(50, 160);
    ASSERT_TRUE(p.showing("assets/screen.png"));
    p.tap(50, 280);
    EXPECT_TRUE(p.showing("assets/doors/door4/2_brush_removed.jpg"));
    EXPECT_TRUE(p.showing("assets/doors/door4/Brush.png"));
    EXPECT_TRUE(p.showing("assets/screen.png"));
}

// The check compares positions after every tap; the OK acts on the flag of that moment.
TEST(PanelMechanism, OkActsOnTheFlagOfTheMoment) {
    const struct {
        int extraTapsOnFirst;  // after LION is spelt
        bool opens;
    } cases[] = {{0, true}, {1, false}, {27, true}};
    for (const auto& c : cases) {
        play::Player p("panel-ok");
        p.enterRoom(4);
        p.tap(50, 160);
        spellLion(p);
        for (int i = 0; i < c.extraTapsOnFirst; ++i) p.tap(90, 200);
        p.tap(165, 245);
        EXPECT_EQ(p.showing("assets/doors/door4/4_door_open.jpg"), c.opens) << c.extraTapsOnFirst;
        EXPECT_FALSE(p.showing("assets/screen.png"));
    }
}

// Tapping only the OK never sets the flag, and a closed panel opens again as it was left.
TEST(PanelMechanism, ReopensAsItWasLeft) {
    play::Player p("panel-reopen");
    p.enterRoom(4);
    p.tap(50, 160);
    p.tap(90, 200);
    p.tap(90, 200);
    p.tap(165, 245);
    EXPECT_FALSE(p.hasText("B"));
    p.tap(50, 160);
    EXPECT_TRUE(p.hasText("B"));
    EXPECT_EQ(globals().puzzleFlags["level4puzzle1Completed"], false);
}

// The menu clears the flags: solved, away to the menu and back, the panel is unsolved.
TEST(PanelMechanism, MenuClearsTheFlag) {
    play::Player p("panel-menu");
    p.enterRoom(6);
    p.tap(50, 160);
    for (int i = 0; i < 9; ++i) p.tap(160, 200);
    ASSERT_EQ(globals().puzzleFlags["level6puzzle1Completed"], true);
    p.back();
    ASSERT_EQ(p.scene(), "menu");
    EXPECT_EQ(globals().puzzleFlags["level6puzzle1Completed"], false);
    p.enterRoom(6);
    p.tap(50, 160);
    EXPECT_TRUE(p.hasText("*"));
    p.tap(160, 255);
    EXPECT_FALSE(p.showing("assets/doors/door6/2_door_open.jpg"));
}

}  // namespace
