// Where F12 puts its pictures and what it calls them.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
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

// A picture that cannot be written whole (the file system takes no more bytes: a file
// size limit stands in for a full disk) leaves nothing behind and says why; one that can
// is a whole PNG.
TEST(SdlScreenshots, APictureIsWrittenWholeOrNotAtAll) {
    const auto dir = sdltest::tempDir("screenshot-full");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    // Noise, so that the PNG is far larger than the limit below.
    for (int i = 0; i < 4000; ++i) {
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i * 37), static_cast<Uint8>(i * 91),
                               static_cast<Uint8>(i * 13), 255);
        SDL_RenderDrawPoint(renderer, (i * 7919) % 320, (i * 104729) % 480);
    }
    const auto full = dir / "full.png";
    {
        struct rlimit was {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = was;
        small.rlim_cur = 2048;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const engine::Status saved = engine::sdl::saveRendered(renderer, full);
        ::setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, oldSignal);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error(), "cannot write \"" + full.string() + "\": File too large");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir));

    const auto whole = dir / "whole.png";
    ASSERT_TRUE(engine::sdl::saveRendered(renderer, whole));
    sdltest::Surface back = sdltest::loadPng(whole);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 320);
    EXPECT_EQ(back->h, 480);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
