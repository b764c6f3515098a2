// The settings file in the bad forms a device can leave it in: the game comes up on the
// menu all the same, shows the player nothing wrong, and keeps what can be kept.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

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
enum class Left {
    TheRecord,             // the record it plays on, where the file was
    TheRecordAndACopy,     // that, and the unreadable file as it was beside it
    TheValuesAndACopy,     // the values read as meant, and the file as it was beside it
    TheRecordAtTheTarget,  // the link as it was, leading to the record
    ItAsItWas,             // what stood there, untouched: the game saves nothing
};

struct Form {
    const char* what;
    std::function<void(const fs::path& file)> make;
    json startsOn;  // the record the game starts on, before the menu counts the visit
    Left left;
};

// What the game said is one line of this form.
bool saidOneLine(const std::string& said, const std::vector<std::string>& partsInOrder) {
    if (said.empty() || said.find('\n') != said.size() - 1) return false;
    size_t at = 0;
    for (const std::string& part : partsInOrder) {
        at = said.find(part, at);
        if (at == std::string::npos) return false;
        at += part.size();
    }
    return said.rfind(partsInOrder.front(), 0) == 0;
}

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
         defaultSettings(), Left::ItAsItWas},
        {"a pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); }, defaultSettings(),
         Left::ItAsItWas},
        {"a dangling link", [](const fs::path& f) { fs::create_symlink("gone.json", f); },
         defaultSettings(), Left::TheRecordAtTheTarget},
        {"a link to a record",
         [](const fs::path& f) {
             writeFile(f.parent_path() / "real.json", progress23().dump());
             fs::create_symlink("real.json", f);
         },
         progress23(), Left::TheRecordAtTheTarget},
        {"empty", [](const fs::path& f) { writeFile(f, ""); }, defaultSettings(),
         Left::TheRecordAndACopy},
        {"a byte that is not UTF-8 in a text",
         [](const fs::path& f) {
             writeFile(f, R"({"lastLevelOpened": 23, "latesthighlight": "caf)"
                          "\xe9"
                          R"("})");
         },
         defaultSettings(), Left::TheRecordAndACopy},
        {"a lone escaped surrogate",
         [](const fs::path& f) {
             writeFile(f, R"({"lastLevelOpened": 23, "latesthighlight": "\ud800"})");
         },
         defaultSettings(), Left::TheRecordAndACopy},
        {"a zero byte and more after the record",
         [](const fs::path& f) { writeFile(f, progress23().dump() + std::string(1, '\0') + "{}"); },
         defaultSettings(), Left::TheRecordAndACopy},
        {"trailing garbage", [](const fs::path& f) { writeFile(f, progress23().dump() + "\n}"); },
         defaultSettings(), Left::TheRecordAndACopy},
        {"a record that is no object",
         [](const fs::path& f) { writeFile(f, "[" + progress23().dump() + "]"); },
         defaultSettings(), Left::TheRecordAndACopy},
        {"truncated",
         [](const fs::path& f) {
             const std::string whole = progress23().dump(2);
             writeFile(f, whole.substr(0, whole.size() / 2));
         },
         defaultSettings(), Left::TheRecordAndACopy},
        {"binary",
         [](const fs::path& f) {
             std::string bytes;
             for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) & 0xff);
             writeFile(f, bytes);
         },
         defaultSettings(), Left::TheRecordAndACopy},
        {"deeply nested", [](const fs::path& f) { writeFile(f, nested(200000)); },
         defaultSettings(), Left::TheRecordAndACopy},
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
         defaultSettings(), Left::TheRecordAndACopy},
        {"huge and sparse, 3 GB",
         [](const fs::path& f) {
             writeFile(f, progress23().dump());
             fs::resize_file(f, uintmax_t{3} << 30);
         },
         defaultSettings(), Left::TheRecordAndACopy},
        {"of the wrong member types",
         [](const fs::path& f) {
             writeFile(f, R"({"soundOn": "false", "lastLevelOpened": "23", "latesthighlight": 7,
                              "ratedUsOnAppStore": true, "ratedUsCount": [3]})");
         },
         [] {
             json r = defaultSettings();
             r["soundOn"] = false;
             r["lastLevelOpened"] = 23;
             return r;
         }(),
         Left::TheValuesAndACopy},
        {"with numbers beyond a whole number's range",
         [](const fs::path& f) {
             writeFile(f, R"({"soundOn": false, "lastLevelOpened": 1e19,
                              "latesthighlight": "#RoomEscape : Find the way out",
                              "ratedUsOnAppStore": "Never", "ratedUsCount": 18446744073709551615})");
         },
         [] {
             json r = defaultSettings();
             r["soundOn"] = false;
             r["lastLevelOpened"] = 50;
             r["ratedUsOnAppStore"] = "Never";
             r["ratedUsCount"] = std::numeric_limits<int>::max();
             return r;
         }(),
         Left::TheValuesAndACopy},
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
        const fs::path copy = dir / "settings.json.unreadable";
        form.make(file);
        const bool sparse = fs::is_regular_file(file) && fs::file_size(file) > (uintmax_t{1} << 30);
        const std::string bytes = fs::is_regular_file(file) && !sparse ? readFile(file) : "";
        const auto inode = [](const fs::path& p) {
            struct stat st {};
            return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
        };
        const auto fileInode = inode(file);

        ::testing::internal::CaptureStderr();
        const json first = startTheGame(dir.path());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(first, afterAVisit(form.startsOn));
        EXPECT_EQ(fs::exists(copy),
                  form.left == Left::TheRecordAndACopy || form.left == Left::TheValuesAndACopy);
        switch (form.left) {
            case Left::TheValuesAndACopy:
                EXPECT_EQ(readFile(copy), bytes);
                EXPECT_TRUE(
                    saidOneLine(said, {"nimbleroot: \"" + file.string() +
                                           "\" holds values the game does not "
                                           "write (",
                                       " read as ", "); it is kept as \"" + copy.string() + "\""}))
                    << said;
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
                EXPECT_EQ(readJson(file), first);
                break;
            case Left::TheRecordAndACopy:
                // Too large to be a record, it is moved aside, not copied.
                if (sparse) {
                    EXPECT_EQ(inode(copy), fileInode);
                    EXPECT_EQ(fs::file_size(copy), uintmax_t{3} << 30);
                } else {
                    EXPECT_EQ(readFile(copy), bytes);
                }
                EXPECT_TRUE(
                    saidOneLine(said, {"nimbleroot: \"" + file.string() + "\" could not be read (",
                                       "); it is kept as \"" + copy.string() + "\""}))
                    << said;
                [[fallthrough]];
            case Left::TheRecord:
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
                EXPECT_EQ(readJson(file), first);
                break;
            case Left::TheRecordAtTheTarget:
                EXPECT_TRUE(fs::is_symlink(file));
                EXPECT_EQ(readJson(fs::canonical(file)), first);
                EXPECT_EQ(said, "");
                break;
            case Left::ItAsItWas:
                EXPECT_FALSE(fs::is_regular_file(file));
                if (fs::is_directory(file)) EXPECT_EQ(readFile(file / "keep.txt"), "mine");
                EXPECT_TRUE(
                    saidOneLine(said, {"nimbleroot: cannot read \"" + file.string() + "\" (",
                                       "); playing on without saving"}))
                    << said;
                // Nothing could be saved: the next start is a first start again.
                EXPECT_EQ(startTheGame(dir.path()), first);
                continue;
        }
        // The next start goes on from there.
        EXPECT_EQ(startTheGame(dir.path()), afterAVisit(first));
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

// A record the player may not read (its permission says so, though the folder could take
// a new file) is progress all the same: the game plays on without saving, says so once,
// and leaves the file and the folder as they were, start after start.
TEST(SettingsFileFaults, AFileThatCannotBeOpenedIsNeverWrittenOver) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    const std::string bytes = progress23().dump();
    writeFile(file, bytes);
    ::chmod(file.c_str(), 0);
    ::chmod(dir.path().c_str(), 0777);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        apptest::AsOrdinaryUser user;
        if (!user.works()) GTEST_SKIP() << "cannot open files as an ordinary user here";
        ::testing::internal::CaptureStderr();
        GameSession session({dir.path(), "android", false});
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(saidOneLine(said, {"nimbleroot: cannot read \"" + file.string() +
                                       "\" (Permission denied); playing on without saving"}))
            << said;
        // The sound icon works for the rest of the run, saved nowhere.
        apptest::play(session, "tap 28 392");
        EXPECT_EQ(look(session)["settings"], [] {
            json r = afterAVisit(defaultSettings());
            r["soundOn"] = false;
            return r;
        }());
    }
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(readFile(file), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// The copy of an unreadable file is the latest one: a second unreadable file replaces
// the first copy, and a readable record in between leaves the copy alone.
TEST(SettingsFileFaults, TheCopyOfAnUnreadableFileIsReplacedTheNextTime) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    const fs::path copy = dir / "settings.json.unreadable";
    writeFile(file, "{\"lastLevelOpened\": 17,");
    ::chmod(file.c_str(), 0600);
    ::testing::internal::CaptureStderr();
    startTheGame(dir.path());
    EXPECT_EQ(readFile(copy), "{\"lastLevelOpened\": 17,");
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms(0600));
    startTheGame(dir.path());
    EXPECT_EQ(readFile(copy), "{\"lastLevelOpened\": 17,");

    writeFile(file, "{\"lastLevelOpened\": 18,");
    startTheGame(dir.path());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(copy), "{\"lastLevelOpened\": 18,");
    EXPECT_EQ(readJson(file), afterAVisit(defaultSettings()));
}
