// A data directory the game cannot write: it plays on with the record in memory, tells
// the player once that progress is not saved, and changes nothing where the directory
// should be.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/session.h"
#include "tests/app_testing.h"

namespace {

namespace fs = std::filesystem;
using apptest::AsOrdinaryUser;
using apptest::defaultSettings;
using apptest::look;
using apptest::play;
using apptest::readFile;
using apptest::TempDir;
using apptest::writeFile;
using nlohmann::json;

// Every file under a path with its bytes, to show that nothing there changed.
std::map<std::string, std::string> contentsOf(const fs::path& p) {
    std::map<std::string, std::string> out;
    if (fs::is_regular_file(p)) out[p.string()] = readFile(p);
    if (p.string().rfind("/proc", 0) == 0 || !fs::is_directory(p)) return out;
    for (const auto& e : fs::recursive_directory_iterator(p)) {
        out[e.path().string()] = fs::is_regular_file(e.path()) ? readFile(e.path()) : "(dir)";
    }
    return out;
}

struct Place {
    const char* what;
    // Makes the data directory in a fresh directory and returns its path.
    std::function<fs::path(const fs::path& root)> make;
    bool asOrdinaryUser;
    json startsOn;
};

json progress12() {
    json r = defaultSettings();
    r["lastLevelOpened"] = 12;
    return r;
}

}  // namespace

TEST(DataDirectoryFaults, TheGamePlaysOnAndSaysSoWhenNothingCanBeSaved) {
    const Place places[] = {
        {"a file stands where the directory should be",
         [](const fs::path& root) {
             writeFile(root / "documents", "not a directory");
             return root / "documents";
         },
         false, defaultSettings()},
        {"a directory not even root can write in",
         [](const fs::path&) { return fs::path("/proc/self"); }, false, defaultSettings()},
        {"a read-only directory that holds the settings",
         [](const fs::path& root) {
             fs::create_directory(root / "documents");
             writeFile(root / "documents" / "settings.json", progress12().dump());
             ::chmod((root / "documents").c_str(), 0555);
             ::chmod(root.c_str(), 0755);
             return root / "documents";
         },
         true, progress12()},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        TempDir root;
        const fs::path dir = place.make(root.path());
        const auto before = contentsOf(dir);
        std::optional<AsOrdinaryUser> user;
        if (place.asOrdinaryUser) {
            user.emplace();
            if (!user->works()) GTEST_SKIP() << "cannot open files as an ordinary user here";
        }
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            ::testing::internal::CaptureStderr();
            GameSession session({dir, "android", false});
            const std::string said = ::testing::internal::GetCapturedStderr();
            json seen = look(session);
            EXPECT_EQ(seen["scene"], "menu");
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_EQ(
                said.rfind("nimbleroot: cannot save \"" + (dir / "settings.json").string() + "\" (",
                           0),
                0u)
                << said;
            ASSERT_EQ(seen["alerts"].size(), 1u);
            EXPECT_EQ(seen["alerts"][0]["buttons"], json({"OK"}));
            json expected = place.startsOn;
            expected["ratedUsCount"] = expected["ratedUsCount"].get<int>() + 1;
            EXPECT_EQ(seen["settings"], expected);

            // The sound icon still switches the sound off, for the rest of the run; the
            // player was told already.
            play(session, "alert 1\ntap 28 392");
            seen = look(session);
            expected["soundOn"] = false;
            EXPECT_EQ(seen["settings"], expected);
            EXPECT_FALSE(seen["music"]);
            EXPECT_EQ(seen["alerts"], json::array());
        }
        user.reset();
        EXPECT_EQ(contentsOf(dir), before);
    }
}
