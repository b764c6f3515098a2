// The desktop's keys in the real game's window on a virtual X display with no window
// manager: the wheel and Page Down scroll the level select, F11 fills the screen and gives
// the window back, F12 saves what the window shows at its size; the window's class is the
// one the desktop entry names.

#include <gtest/gtest.h>

#include <algorithm>

#include "sdl_pixels.h"
#include "xvfb_game.h"

using xvfbtest::installed;
using xvfbtest::slurp;

namespace {

const char* const script = R"sh(
size() { eval "$(xdotool getwindowgeometry --shell "$wid")"; echo "$WIDTH $HEIGHT" >> sizes.txt; }
shot() { sleep 0.5; xdotool key --window "$wid" F12; sleep 0.5; }
size
# The class the desktop entry names (StartupWMClass).
xdotool search --class '^nimbleroot$' | grep -qx "$wid" && echo nimbleroot > class.txt
sleep 1
xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2)) click 1   # play
sleep 1
shot                                                                          # the grid's top
xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT * 6 / 10)) click --repeat 3 5
shot                                                                          # wheeled down
xdotool key --window "$wid" Next
shot                                                                          # a page down
xdotool key --window "$wid" F11
sleep 1
size
shot                                                                          # full screen
xdotool key --window "$wid" F11
sleep 1
size
xdotool key --window "$wid" Escape
sleep 1
xdotool key --window "$wid" Escape
)sh";

// How many of a grid of sample points differ between two pictures of the same size.
int differing(const SDL_Surface& a, const SDL_Surface& b) {
    int n = 0;
    for (int y = 0; y < a.h; y += 4)
        for (int x = 0; x < a.w; x += 4)
            n += !sdltest::pixel(a, x, y).near(sdltest::pixel(b, x, y));
    return n;
}

}  // namespace

TEST(SdlDesktop, WheelPageDownFullScreenAndScreenshotsInARealWindow) {
    if (!installed("xvfb-run") || !installed("xdotool")) GTEST_SKIP() << "needs xvfb and xdotool";
    const auto dir = sdltest::tempDir("desktop");
    ASSERT_EQ(xvfbtest::play(dir, script), 0);
    ASSERT_EQ(slurp(dir / "status.txt"), "status 0\n") << slurp(dir / "err.txt");
    // Full screen without a window manager covers the screen, and the window comes back.
    EXPECT_EQ(slurp(dir / "sizes.txt"), "461 691\n1024 768\n461 691\n");
    EXPECT_EQ(slurp(dir / "class.txt"), "nimbleroot\n") << "the window's class";

    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "pictures"))
        shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    ASSERT_EQ(shots.size(), 4u) << slurp(dir / "err.txt");
    std::string printed;
    for (const auto& s : shots) printed += s.string() + "\n";
    EXPECT_EQ(slurp(dir / "out.txt"), printed);

    const sdltest::Surface top = sdltest::loadPng(shots[0]), wheeled = sdltest::loadPng(shots[1]),
                           paged = sdltest::loadPng(shots[2]), full = sdltest::loadPng(shots[3]);
    ASSERT_TRUE(top && wheeled && paged && full);
    EXPECT_EQ(top->w, 461);
    EXPECT_EQ(top->h, 691);
    EXPECT_GT(differing(*top, *wheeled), 100) << "the wheel scrolled the grid";
    EXPECT_GT(differing(*wheeled, *paged), 100) << "Page Down scrolled the grid";
    EXPECT_EQ(full->w, 1024);
    EXPECT_EQ(full->h, 768);
    // Letter-boxed on the whole screen: black bars at the sides, the level select between.
    EXPECT_TRUE(sdltest::pixel(*full, 10, 384).near({0, 0, 0}));
    EXPECT_TRUE(sdltest::pixel(*full, 1013, 384).near({0, 0, 0}));
    EXPECT_FALSE(sdltest::pixel(*full, 512, 700).near({0, 0, 0}));
}
