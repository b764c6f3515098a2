// Finding the game's "assets/..." files: the environment's folder first, then the
// executable's, then the current one.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets.h"
#include "sdl_pixels.h"

// The environment's, executable's and current folders are passed in as arguments, so the expected
// order can be spelled out exactly. The first test writes small files to disk and feeds the list
// from assetRoots to findAsset; the next two compare that list alone, on made-up paths; the fourth
// gives missingPicturesNote its own lists.
TEST(AssetRoots, FirstRootThatHasTheFileWins) {
    const auto dir = sdltest::tempDir("roots");
    const auto env = dir / "env", exe = dir / "exe", cwd = dir / "cwd";
    // all.png lies under all three roots and two.png under exe and cwd, so a wrong search order
    // returns a different path.
    for (const auto& [root, name] : {std::pair{env, "env.png"},
                                     {exe, "exe.png"},
                                     {cwd, "cwd.png"},
                                     {env, "all.png"},
                                     {exe, "all.png"},
                                     {cwd, "all.png"},
                                     {exe, "two.png"},
                                     {cwd, "two.png"}}) {
        // An output stream creates no folders, and repeating this for a root already made does no
        // harm.
        std::filesystem::create_directories(root / "assets");
        std::ofstream(root / "assets" / name) << "x";
    }
    const auto roots = engine::assetRoots(env.string(), exe, cwd);
    struct Case {
        const char* path;
        // Empty means not found. That is also expected for "assets", which exists under each root
        // but is a folder.
        std::filesystem::path found;
    } cases[] = {
        {"assets/all.png", env / "assets/all.png"},
        {"assets/two.png", exe / "assets/two.png"},
        {"assets/cwd.png", cwd / "assets/cwd.png"},
        {"assets/exe.png", exe / "assets/exe.png"},
        {"assets/none.png", {}},
        {"assets", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::findAsset(c.path, roots), c.found) << c.path;
}

// An executable in PREFIX/bin finds the installed pictures in PREFIX/share/nimbleroot, one
// in PREFIX/games (Debian's place for games) in PREFIX/share/games/nimbleroot, after its
// own folder and before the current one, wherever the prefix lies.
TEST(AssetRoots, AnInstalledGameLooksInItsShareFolder) {
    struct Case {
        std::filesystem::path exe;
        std::vector<std::filesystem::path> roots;
    } cases[] = {
        {"/usr/bin", {"/env", "/usr/bin", "/usr/share/nimbleroot", "/home/player"}},
        {"/usr/games", {"/env", "/usr/games", "/usr/share/games/nimbleroot", "/home/player"}},
        {"/opt/moved/games",
         {"/env", "/opt/moved/games", "/opt/moved/share/games/nimbleroot", "/home/player"}},
        {"/opt/moved/prefix/bin",
         {"/env", "/opt/moved/prefix/bin", "/opt/moved/prefix/share/nimbleroot", "/home/player"}},
        {"/home/player/src/build", {"/env", "/home/player/src/build", "/home/player"}},
        {"/opt/binaries", {"/env", "/opt/binaries", "/home/player"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::assetRoots("/env", c.exe, "/home/player"), c.roots) << c.exe;
    }
}

TEST(AssetRoots, UnsetEnvironmentIsSkipped) {
    // An empty string must add no root, not an empty path.
    const auto roots = engine::assetRoots("", "/opt/game", "/home/player");
    EXPECT_EQ(roots, (std::vector<std::filesystem::path>{"/opt/game", "/home/player"}));
}

// Without the game's pictures under any root, one line names every folder looked in, once
// each; with them, nothing is said.
TEST(AssetRoots, MissingPicturesNoteSaysWhereItLooked) {
    const auto dir = sdltest::tempDir("note");
    std::filesystem::create_directories(dir / "full" / "assets");
    // One byte is no real picture, so the file's presence is enough to silence the note.
    std::ofstream(dir / "full" / "assets" / "background.jpg") << "x";
    const std::filesystem::path a = dir / "a", b = dir / "b", full = dir / "full";
    EXPECT_EQ(engine::missingPicturesNote({a, full, b}), "");
    // Neither folder was created, and the repeated a is named once, at its first place.
    const std::string note = engine::missingPicturesNote({a, b, a});
    EXPECT_EQ(note, "the game's pictures are missing (looked for them in \"" +
                        (a / "assets").string() + "\", \"" + (b / "assets").string() +
                        "\"); set NIMBLEROOT_ASSETS to the folder that holds assets/");
    // With no roots at all there is still something to report.
    EXPECT_NE(engine::missingPicturesNote({}), "");
}
