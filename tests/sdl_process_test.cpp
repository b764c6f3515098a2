// The real game as a player starts it: in a window on a virtual X display, and on a
// machine with no display at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <sys/wait.h>

#include "sdl_pixels.h"
#include "xvfb_game.h"

using xvfbtest::installed;
using xvfbtest::slurp;

namespace {

const char* const script = R"sh(
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "$WIDTH $HEIGHT" > size.txt
sleep 1
xdotool key --window "$wid" F12
sleep 1
xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
sleep 1
xdotool key --window "$wid" F12
sleep 1
xdotool key --window "$wid" Escape
sleep 1
xdotool key --window "$wid" Escape
)sh";

}  // namespace

// A click in the window plays, F12 writes screenshots at the window's size to the pictures
// folder and prints their paths, Escape goes back and, on the main menu, ends the game with
// status 0. Skipped where Xvfb or xdotool is not installed.
TEST(SdlProcess, ClicksKeysAndScreenshotsInARealWindow) {
    if (!installed("xvfb-run") || !installed("xdotool")) GTEST_SKIP() << "needs xvfb and xdotool";
    const auto dir = sdltest::tempDir("xvfb");
    ASSERT_EQ(xvfbtest::play(dir, script), 0);
    ASSERT_EQ(slurp(dir / "status.txt"), "status 0\n") << slurp(dir / "err.txt");
    // The default window is portrait and fits the 768-line screen.
    EXPECT_EQ(slurp(dir / "size.txt"), "461 691\n");

    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "pictures")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("nimbleroot-") && name.ends_with(".png"))
            shots.push_back(entry.path());
    }
    std::sort(shots.begin(), shots.end());
    ASSERT_EQ(shots.size(), 2u) << slurp(dir / "err.txt");
    EXPECT_EQ(slurp(dir / "out.txt"), shots[0].string() + "\n" + shots[1].string() + "\n");
    const sdltest::Surface menu = sdltest::loadPng(shots[0]), levels = sdltest::loadPng(shots[1]);
    ASSERT_TRUE(menu && levels);
    EXPECT_EQ(menu->w, 461);
    EXPECT_EQ(menu->h, 691);
    // The click on the play icon changed the screen.
    int differing = 0;
    for (int y = 0; y < 480; y += 4) {
        for (int x = 0; x < 320; x += 4) {
            differing += !sdltest::pixel(*menu, x, y).near(sdltest::pixel(*levels, x, y));
        }
    }
    EXPECT_GT(differing, 100);
}

// Without a display the window says so in one line and the game ends with status 1,
// rather than playing in a window nobody can see.
TEST(SdlProcess, NoDisplayIsOneLineAndStatusOne) {
    if (std::filesystem::exists("/dev/dri"))
        GTEST_SKIP() << "this machine may have a console display";
    const auto dir = sdltest::tempDir("nodisplay");
    const std::string command = "cd '" + dir.string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                NIMBLEROOT_BINARY + "' --data-dir data > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(slurp(dir / "err.txt"),
              "nimbleroot: no display to open the window on (only SDL's invisible video driver is "
              "available); --headless plays without one\n");
    EXPECT_EQ(slurp(dir / "out.txt"), "");
}
