// Where F12 puts its pictures and what it calls them.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/sdl/screenshots.h"
#include "sdl_pixels.h"

// The folder the desktop names, when it is there; the data folder otherwise.
TEST(SdlScreenshots, ThePicturesFolderOrTheFallback) {
    const auto dir = sdltest::tempDir("pictures");
    std::filesystem::create_directories(dir / "Pictures");
    std::ofstream(dir / "file") << "x";
    const std::filesystem::path fallback = dir / "data";
    struct Case {
        std::string answer;
        std::filesystem::path folder;
    } cases[] = {
        {(dir / "Pictures").string(), dir / "Pictures"},
        {"", fallback},
        {"Pictures", fallback},  // not absolute: not where the desktop would look
        {(dir / "Missing").string(), fallback},
        {(dir / "file").string(), fallback},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::sdl::picturesFolder(c.answer, fallback), c.folder) << c.answer;
    }
}

// NAME-DATE-TIME.png, never over an earlier picture of the same second.
TEST(SdlScreenshots, NamesNeverReplaceAnEarlierPicture) {
    const auto dir = sdltest::tempDir("names");
    const std::time_t when = 1798200000;
    const auto first = engine::sdl::screenshotFile(dir, "nimbleroot", when);
    EXPECT_EQ(first.parent_path(), dir);
    EXPECT_TRUE(first.filename().string().starts_with("nimbleroot-20")) << first;
    EXPECT_EQ(first.extension(), ".png");
    std::ofstream(first) << "x";
    const auto second = engine::sdl::screenshotFile(dir, "nimbleroot", when);
    EXPECT_EQ(second.filename().string(), first.stem().string() + "-2.png");
    std::ofstream(second) << "x";
    EXPECT_EQ(engine::sdl::screenshotFile(dir, "nimbleroot", when).filename().string(),
              first.stem().string() + "-3.png");
}
