#include <gtest/gtest.h>

#include <vector>

#include "app/timer_transition_cancellation.h"
#include "play.h"

namespace {

// A moving picture of each room, and where it comes from.
struct Room {
    int number;
    double tapX, tapY;   // a tap that starts a tween, or none (the room starts its own)
    std::string moving;  // a picture that is off screen until its tween brings it in
};
const Room rooms[] = {
    {1, 50, 135, "assets/numpad/numpad.jpg"},
    {2, 50, 150, "assets/numpad/numpad.jpg"},
    {19, 50, 150, "assets/numpad/numpad.jpg"},
    {39, 50, 135, "assets/numpad/numpad.jpg"},
    {13, -1, -1, "assets/doors/door13/FR.jpg"},
    {14, -1, -1, "assets/doors/door14/CH.jpg"},
    {15, -1, -1, "assets/doors/door15/bottled-water_0.jpg"},
    {24, -1, -1, "assets/doors/door24/fruit.png"},
    {25, -1, -1, "assets/doors/door25/33940-bigthumbnail.jpg"},
    {29, -1, -1, "assets/doors/door29/Fire_chicken.jpg"},
    {30, -1, -1, "assets/doors/door30/apple_and_mange.jpg"},
    {26, -1, -1, "assets/doors/door26/handheld_fan.jpg"},
    {28, -1, -1, "assets/doors/door28/chinese_gown.jpg"},
    {42, -1, -1, "assets/doors/door42/27.jpg"},
};

// Leaving a room while its tweens run stops them and empties the registry; coming back
// starts the room from the beginning, the tweens with it.
TEST(LeavingRooms, StopsRunningTweens) {
    for (const bool homeKey : {false, true}) {
        for (const Room& r : rooms) {
            SCOPED_TRACE("room " + std::to_string(r.number) + (homeKey ? " home key" : " back"));
            play::Player p("leaving");
            p.enterRoom(r.number);
            if (r.tapX >= 0) p.tap(r.tapX, r.tapY);
            EXPECT_FALSE(p.showing(r.moving));
            p.wait(200);  // on its way in
            EXPECT_TRUE(p.showing(r.moving));
            std::vector<engine::Handle> running;
            for (const auto& [key, handle] : transitionStash) running.push_back(handle);
            ASSERT_FALSE(running.empty());

            if (homeKey) {
                p.tap(290, 410);
                p.alert(2);
            } else {
                p.back();
            }
            ASSERT_EQ(p.scene(), "menu");
            EXPECT_TRUE(transitionStash.empty());
            for (engine::Handle h : running) EXPECT_FALSE(p.engine().clock().running(h));

            p.enterRoom(r.number);
            EXPECT_FALSE(p.showing(r.moving));
            if (r.tapX >= 0) p.tap(r.tapX, r.tapY);
            p.wait(900);
            EXPECT_TRUE(p.showing(r.moving));
        }
    }
}

}  // namespace
