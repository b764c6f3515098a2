// Fitting the content onto windows of any shape, and finding the double-resolution files.

#include <gtest/gtest.h>

#include "engine/letterbox.h"
#include "engine/sdl/windowloop.h"

using engine::letterbox;

// A window point lands on the content point under it, bars left and right or above and
// below; points on the bars fall outside the content area.
TEST(SdlLetterbox, WindowPointsMapToContentPoints) {
    struct Case {
        double windowW, windowH, px, py, x, y;
    } cases[] = {
        {320, 480, 0, 0, 0, 0},          {320, 480, 160, 240, 160, 240},
        {640, 960, 320, 480, 160, 240},  {640, 960, 639, 959, 319.5, 479.5},
        {800, 480, 240, 0, 0, 0},  // bars of 240 on either side
        {800, 480, 560, 480, 320, 480},  {800, 480, 100, 240, -140, 240},
        {480, 1440, 0, 360, 0, 0},  // bars of 360 above and below
        {480, 1440, 240, 720, 160, 240}, {480, 1440, 240, 100, 160, -173.333},
    };
    for (const Case& c : cases) {
        const engine::Point p = letterbox(c.windowW, c.windowH).toContent(c.px, c.py);
        EXPECT_NEAR(p.x, c.x, 1e-3)
            << c.windowW << "x" << c.windowH << " at " << c.px << "," << c.py;
        EXPECT_NEAR(p.y, c.y, 1e-3)
            << c.windowW << "x" << c.windowH << " at " << c.px << "," << c.py;
    }
}

TEST(SdlLetterbox, ScaleIsTheLargestThatShowsAllContent) {
    struct Case {
        double w, h, scale, offsetX, offsetY;
    } cases[] = {
        {320, 480, 1, 0, 0},      {480, 720, 1.5, 0, 0}, {1000, 720, 1.5, 260, 0},
        {480, 1000, 1.5, 0, 140}, {160, 240, 0.5, 0, 0}, {0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const engine::Viewport v = letterbox(c.w, c.h);
        EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.offsetX, c.offsetX) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.offsetY, c.offsetY) << c.w << "x" << c.h;
    }
}

TEST(SdlLetterbox, DoubleResolutionNames) {
    struct Case {
        const char* path;
        const char* twice;
    } cases[] = {
        {"assets/play.png", "assets/play@2x.png"},
        {"assets/doors/door36/a bird.jpg", "assets/doors/door36/a bird@2x.jpg"},
        {"assets/v1.2/back.png", "assets/v1.2/back@2x.png"},
        {"assets/noextension", "assets/noextension@2x"},
        {"assets/.hidden", "assets/.hidden@2x"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::doubleResolutionName(c.path), c.twice);
}

// The default window is portrait, 480 by 720 where that fits, smaller where it does not.
TEST(SdlLetterbox, DefaultWindowFitsTheScreen) {
    struct Case {
        int usableW, usableH, w, h;
    } cases[] = {
        {1920, 1080, 480, 720},
        {1366, 768, 461, 691},
        {400, 1000, 360, 540},
        {0, 0, 480, 720},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        engine::sdl::WindowLoop::fitToScreen(c.usableW, c.usableH, w, h);
        EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
    }
}
