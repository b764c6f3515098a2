// The settings file in the bad forms a device can leave it in: the game comes up on the
// menu all the same, shows the player nothing wrong, and keeps what can be kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "app/session.h"
#include "engine/store.h"
#include "tests/app_testing.h"

namespace {

namespace fs = std::filesystem;
using apptest::defaultSettings;
using apptest::look;
using apptest::readFile;
using apptest::readJson;
using apptest::TempDir;
using apptest::writeFile;
using nlohmann::json;

json progress23() {
    json r = defaultSettings();
    r["lastLevelOpened"] = 23;
    r["soundOn"] = false;
    return r;
}

// The record after the menu has counted one more visit; the count stops at its largest.
json afterAVisit(json record) {
    const int count = record["ratedUsCount"].get<int>();
    if (count < std::numeric_limits<int>::max()) record["ratedUsCount"] = count + 1;
    return record;
}

std::string nested(int depth) {
    return "{\"lastLevelOpened\": 23, \"x\": " + std::string(depth, '[') + std::string(depth, ']') +
           "}";
}

// What the game leaves where the settings file was.
enum class Left { TheRecord, TheDirectory };

struct Form {
    const char* what;
    std::function<void(const fs::path& file)> make;
    json startsOn;  // the record the game starts on, before the menu counts the visit
    Left left;
};

// One start of the game, up to the menu; returns the record a person's game holds.
json startTheGame(const fs::path& dir) {
    GameSession session({dir, "android", false});
    const json seen = look(session);
    EXPECT_EQ(seen["scene"], "menu");
    EXPECT_EQ(seen["alerts"], json::array());
    return seen["settings"];
}

}  // namespace

TEST(SettingsFileFaults, TheGameStartsOnAnyFileAndKeepsWhatItCan) {
    const Form forms[] = {
        {"a directory",
         [](const fs::path& f) {
             fs::create_directory(f);
             writeFile(f / "keep.txt", "mine");
         },
         defaultSettings(), Left::TheDirectory},
        {"a dangling link", [](const fs::path& f) { fs::create_symlink("gone.json", f); },
         defaultSettings(), Left::TheRecord},
        {"empty", [](const fs::path& f) { writeFile(f, ""); }, defaultSettings(), Left::TheRecord},
        {"truncated",
         [](const fs::path& f) {
             const std::string whole = progress23().dump(2);
             writeFile(f, whole.substr(0, whole.size() / 2));
         },
         defaultSettings(), Left::TheRecord},
        {"binary",
         [](const fs::path& f) {
             std::string bytes;
             for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) & 0xff);
             writeFile(f, bytes);
         },
         defaultSettings(), Left::TheRecord},
        {"deeply nested", [](const fs::path& f) { writeFile(f, nested(200000)); },
         defaultSettings(), Left::TheRecord},
        {"nested as deep as a record may be",
         [](const fs::path& f) { writeFile(f, nested(engine::JsonStore::maxDepth)); },
         [] {
             json r = defaultSettings();
             r["lastLevelOpened"] = 23;
             r["x"] = json::parse(nested(engine::JsonStore::maxDepth))["x"];
             return r;
         }(),
         Left::TheRecord},
        {"huge",
         [](const fs::path& f) {
             json r = progress23();
             r["pad"] = std::string(engine::JsonStore::maxFileBytes + 1, 'a');
             writeFile(f, r.dump());
         },
         defaultSettings(), Left::TheRecord},
        {"of the wrong member types",
         [](const fs::path& f) {
             writeFile(f, R"({"soundOn": "false", "lastLevelOpened": "23", "latesthighlight": 7,
                              "ratedUsOnAppStore": true, "ratedUsCount": [3]})");
         },
         defaultSettings(), Left::TheRecord},
        {"with numbers beyond a whole number's range",
         [](const fs::path& f) {
             writeFile(f, R"({"soundOn": false, "lastLevelOpened": 1e19,
                              "latesthighlight": "#RoomEscape : Find the way out",
                              "ratedUsOnAppStore": "No", "ratedUsCount": 18446744073709551615})");
         },
         [] {
             json r = defaultSettings();
             r["soundOn"] = false;
             return r;
         }(),
         Left::TheRecord},
        {"with the largest count, which a visit leaves as it is",
         [](const fs::path& f) {
             json r = progress23();
             r["ratedUsCount"] = 2147483647;
             r["ratedUsOnAppStore"] = "Never";
             writeFile(f, r.dump());
         },
         [] {
             json r = progress23();
             r["ratedUsCount"] = 2147483647;
             r["ratedUsOnAppStore"] = "Never";
             return r;
         }(),
         Left::TheRecord},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.what);
        TempDir dir;
        const fs::path file = dir / "settings.json";
        form.make(file);

        const json first = startTheGame(dir.path());
        EXPECT_EQ(first, afterAVisit(form.startsOn));
        if (form.left == Left::TheRecord) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            EXPECT_EQ(readJson(file), first);
            // The next start goes on from there.
            EXPECT_EQ(startTheGame(dir.path()), afterAVisit(first));
        } else {
            EXPECT_TRUE(fs::is_directory(file));
            EXPECT_EQ(readFile(file / "keep.txt"), "mine");
            // Nothing could be saved: the next start is a first start again.
            EXPECT_EQ(startTheGame(dir.path()), first);
        }
    }
}

// A record the game loaded is one it can save and load again, even when indenting it
// would make it larger than the store reads: progress is not lost to its own save.
TEST(SettingsFileFaults, ALargeRecordSurvivesTheGamesOwnSaves) {
    TempDir dir;
    json record = progress23();
    // 22 bytes an entry on one line, about 60 when indented.
    const json entry = json::array({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    record["history"] = json(engine::JsonStore::maxFileBytes * 9 / 10 / 22, entry);
    writeFile(dir / "settings.json", record.dump());

    const json first = startTheGame(dir.path());
    EXPECT_EQ(first, afterAVisit(record));
    EXPECT_EQ(startTheGame(dir.path()), afterAVisit(first));
}
