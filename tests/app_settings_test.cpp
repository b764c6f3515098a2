// The saved settings: created on a first start, read back on the next, every member
// kept, and saved atomically.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/startup.h"
#include "engine/engine.h"
#include "engine/store.h"
#include "tests/app_testing.h"

using apptest::defaultSettings;
using apptest::filesIn;
using apptest::readFile;
using apptest::readJson;
using apptest::TempDir;
using apptest::writeFile;
using nlohmann::json;

namespace {

// Stands in for the main menu: notes the settings file and the record as the menu is
// about to come on screen.
class MenuProbe : public engine::Scene {
  public:
    explicit MenuProbe(std::function<void()> atWillShow) : atWillShow_(std::move(atWillShow)) {}
    void willShow() override { atWillShow_(); }

  private:
    std::function<void()> atWillShow_;
};

// One start of the game on a data directory, up to the menu.
struct Start {
    explicit Start(const std::filesystem::path& dir) : store(dir) {
        resetGlobals();
        gamesettings() = GameSettings{};
        registry.add("menu", [this, dir] {
            return std::make_unique<MenuProbe>([this, dir] {
                fileBeforeMenu = readJson(dir / "settings.json");
                recordBeforeMenu = gamesettings().toJson();
                menuShown = true;
            });
        });
        engine = std::make_unique<engine::Engine>(registry);
        startGame(*engine, store, {.adsOn = false});
        EXPECT_TRUE(menuShown);
    }
    ~Start() {
        engine.reset();
        settingsfile::useStore(nullptr);
    }

    engine::SceneRegistry registry;
    engine::JsonStore store;
    std::unique_ptr<engine::Engine> engine;
    bool menuShown = false;
    json fileBeforeMenu, recordBeforeMenu;
};

json mySettings() {
    return {{"soundOn", false},
            {"lastLevelOpened", 9},
            {"latesthighlight", "mine"},
            {"ratedUsOnAppStore", "Never"},
            {"ratedUsCount", 4}};
}

}  // namespace

// A first start on an empty data directory writes exactly the five defaults, and does so
// before the menu comes on screen; nothing else is written.
TEST(Settings, FirstStartWritesTheFiveDefaultsBeforeTheMenu) {
    TempDir dir;
    Start start(dir.path());
    EXPECT_EQ(start.fileBeforeMenu, defaultSettings());
    EXPECT_EQ(start.recordBeforeMenu, defaultSettings());
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"settings.json"});
}

// A second start reads back what the first saved, and leaves the file as it was.
TEST(Settings, SecondStartReadsThemBack) {
    TempDir dir;
    {
        Start first(dir.path());
        gamesettings().soundOn = false;
        gamesettings().lastLevelOpened = 12;
        gamesettings().ratedUsOnAppStore = "Never";
        gamesettings().ratedUsCount = 5;
        ASSERT_TRUE(settingsfile::save());
    }
    const std::string saved = readFile(dir / "settings.json");
    const json expected = {{"soundOn", false},
                           {"lastLevelOpened", 12},
                           {"latesthighlight", "#RoomEscape : Find the way out"},
                           {"ratedUsOnAppStore", "Never"},
                           {"ratedUsCount", 5}};
    Start second(dir.path());
    EXPECT_EQ(second.recordBeforeMenu, expected);
    EXPECT_EQ(readFile(dir / "settings.json"), saved);
}

// Members the game does not know are kept and written back unchanged.
TEST(Settings, UnknownMembersSurviveASave) {
    TempDir dir;
    json file = mySettings();
    file["cloudSync"] = {{"token", nullptr}, {"last", {1, 2, 3}}};
    file["beta"] = true;
    file["nickname"] = "Ada";
    writeFile(dir / "settings.json", file.dump());
    Start start(dir.path());
    EXPECT_EQ(start.recordBeforeMenu, file);
    gamesettings().soundOn = true;
    ASSERT_TRUE(settingsfile::save());
    file["soundOn"] = true;
    EXPECT_EQ(readJson(dir / "settings.json"), file);
}

// A file that is not a JSON object is copied aside as it is, then the defaults are
// written in its place before the menu comes on screen.
TEST(Settings, AFileThatIsNotAnObjectIsKeptAsideBeforeTheDefaults) {
    const char* contents[] = {
        "[1, 2, 3]",
        "\"settings\"",
        "17",
        "null",
        "true",
        "",
        "   ",
        "{\"soundOn\": false, \"lastLevelOpened\": 12",  // cut short
        "soundOn=false",
        "\xff\xfe\x01garbage",
        "{\"soundOn\": false} {}",
    };
    for (const char* bytes : contents) {
        SCOPED_TRACE(bytes);
        TempDir dir;
        writeFile(dir / "settings.json", bytes);
        ::testing::internal::CaptureStderr();
        Start start(dir.path());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(start.fileBeforeMenu, defaultSettings());
        EXPECT_EQ(start.recordBeforeMenu, defaultSettings());
        EXPECT_EQ(readFile(dir / "settings.json.unreadable"), bytes);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("settings.json.unreadable"), std::string::npos) << said;
    }
}

// A known member of the wrong type or out of range is read as meant where that is plain,
// and otherwise takes its default; the file as it was is kept aside with one line that
// says which, the others keep what the file held, and the next save writes the record so
// mended. A member that is missing takes its default without a word.
TEST(Settings, AKnownMemberOfTheWrongTypeIsReadAsMeantAndTheFileKeptAside) {
    const int last = roomCount();
    const std::string lastText = std::to_string(last);
    struct Case {
        const char* member;
        std::string value;  // JSON text; "" leaves the member out
        json expected;
        std::string note;  // what the line says of it; "" when nothing is said
    } cases[] = {
        {"soundOn", "\"false\"", false, "soundOn \"false\" read as false"},
        {"soundOn", "0", false, "soundOn 0 read as false"},
        {"soundOn", "1.0", true, "soundOn 1.0 read as true"},
        {"soundOn", "null", true, "soundOn null not read, true used"},
        {"soundOn", "2", true, "soundOn 2 not read, true used"},
        {"soundOn", "", true, ""},
        {"lastLevelOpened", "\"7\"", 7, "lastLevelOpened \"7\" read as 7"},
        {"lastLevelOpened", "7.5", 7, "lastLevelOpened 7.5 read as 7"},
        {"lastLevelOpened", "12.0", 12, "lastLevelOpened 12.0 read as 12"},
        {"lastLevelOpened", std::to_string(last + 1), last,
         "lastLevelOpened " + std::to_string(last + 1) + " read as " + lastText},
        {"lastLevelOpened", "1e308", last, "lastLevelOpened 1e+308 read as " + lastText},
        {"lastLevelOpened", "9223372036854775808", last, "read as " + lastText},
        {"lastLevelOpened", "0", 1, "lastLevelOpened 0 read as 1"},
        {"lastLevelOpened", "[9]", 1, "lastLevelOpened [9] not read, 1 used"},
        {"lastLevelOpened", "true", 1, "lastLevelOpened true not read, 1 used"},
        {"lastLevelOpened", "null", 1, "lastLevelOpened null not read, 1 used"},
        {"lastLevelOpened", "\"inf\"", 1, "not read, 1 used"},
        {"lastLevelOpened", "", 1, ""},
        {"latesthighlight", "7", "#RoomEscape : Find the way out", "latesthighlight 7 not read"},
        {"latesthighlight", "{\"text\": \"mine\"}", "#RoomEscape : Find the way out", "not read"},
        {"ratedUsOnAppStore", "false", "No", "ratedUsOnAppStore false not read, \"No\" used"},
        {"ratedUsOnAppStore", "", "No", ""},
        {"ratedUsCount", "\"4\"", 4, "ratedUsCount \"4\" read as 4"},
        {"ratedUsCount", "2.5", 2, "ratedUsCount 2.5 read as 2"},
        {"ratedUsCount", "7", 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + (c.value.empty() ? "(missing)" : c.value));
        TempDir dir;
        json file = mySettings();
        file.erase(c.member);
        if (!c.value.empty()) file[c.member] = json::parse(c.value);
        file["extra"] = "kept";
        writeFile(dir / "settings.json", file.dump());
        const std::string bytes = readFile(dir / "settings.json");

        json expected = mySettings();
        expected[c.member] = c.expected;
        expected["extra"] = "kept";
        ::testing::internal::CaptureStderr();
        Start start(dir.path());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(start.recordBeforeMenu, expected);
        if (!c.note.empty()) {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find(c.note), std::string::npos) << said;
            EXPECT_NE(said.find("settings.json.unreadable"), std::string::npos) << said;
            EXPECT_EQ(readFile(dir / "settings.json.unreadable"), bytes);
            EXPECT_EQ(start.fileBeforeMenu, expected);
        } else {
            EXPECT_EQ(said, "");
            EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.unreadable"));
        }
        ASSERT_TRUE(settingsfile::save());
        EXPECT_EQ(readJson(dir / "settings.json"), expected);
    }
}

// Only rooms 1 to the last exist: a lastLevelOpened outside them is brought inside on load.
TEST(Settings, LastLevelOpenedIsClampedOnLoad) {
    const int last = roomCount();
    struct Case {
        int inFile, loaded;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {27, 27}, {last, last}, {last + 1, last}, {100000, last}};
    for (const Case& c : cases) {
        TempDir dir;
        json file = mySettings();
        file["lastLevelOpened"] = c.inFile;
        writeFile(dir / "settings.json", file.dump());
        ::testing::internal::CaptureStderr();
        Start start(dir.path());
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(start.recordBeforeMenu["lastLevelOpened"], c.loaded) << c.inFile;
    }
}

// Every number of the record at the ends of its range and just beyond: what is inside
// is loaded as it is, and what is beyond is read as the nearer end, whatever its size:
// lastLevelOpened within rooms 1 to the last, the count within a whole number's range.
TEST(Settings, NumbersAtTheirLimitsLoadAsTheyCan) {
    const int last = roomCount();
    struct Case {
        const char* member;
        const char* inFile;  // JSON text
        int loaded;
    } cases[] = {
        {"lastLevelOpened", "-2147483648", 1},
        {"lastLevelOpened", "2147483647", last},
        {"lastLevelOpened", "2147483648", last},
        {"lastLevelOpened", "-2147483649", 1},
        {"lastLevelOpened", "18446744073709551615", last},
        {"lastLevelOpened", "12.0", 12},
        {"ratedUsCount", "-2147483648", std::numeric_limits<int>::min()},
        {"ratedUsCount", "-1", -1},
        {"ratedUsCount", "0", 0},
        {"ratedUsCount", "2147483646", 2147483646},
        {"ratedUsCount", "2147483647", 2147483647},
        {"ratedUsCount", "2147483647.0", 2147483647},
        {"ratedUsCount", "2147483648", std::numeric_limits<int>::max()},
        {"ratedUsCount", "-2147483649", std::numeric_limits<int>::min()},
        {"ratedUsCount", "18446744073709551616", std::numeric_limits<int>::max()},
        {"ratedUsCount", "-1e300", std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.inFile);
        TempDir dir;
        json file = mySettings();
        file[c.member] = json::parse(c.inFile);
        writeFile(dir / "settings.json", file.dump());
        ::testing::internal::CaptureStderr();
        Start start(dir.path());
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(start.recordBeforeMenu[c.member], c.loaded);
    }
}

// A save writes through a symbolic link to its target, which keeps its mode; a file of
// its own keeps its mode too, read-only included.
TEST(Settings, ASaveKeepsTheLinkAndTheMode) {
    struct Case {
        const char* what;
        bool link;
        std::filesystem::perms mode;
    } cases[] = {
        {"a file", false, std::filesystem::perms(0600)},
        {"a read-only file", false, std::filesystem::perms(0444)},
        {"a link to a file", true, std::filesystem::perms(0640)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::filesystem::create_directory(dir / "elsewhere");
        const std::filesystem::path file = dir / "settings.json";
        const std::filesystem::path record = c.link ? dir / "elsewhere" / "mine.json" : file;
        writeFile(record, mySettings().dump());
        std::filesystem::permissions(record, c.mode);
        if (c.link) std::filesystem::create_symlink("elsewhere/mine.json", file);

        Start start(dir.path());
        gamesettings().lastLevelOpened = 31;
        ASSERT_TRUE(settingsfile::save());
        EXPECT_EQ(std::filesystem::is_symlink(file), c.link);
        EXPECT_EQ(readJson(record)["lastLevelOpened"], 31);
        EXPECT_EQ(std::filesystem::status(record).permissions(), c.mode);
        EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"elsewhere", "settings.json"}));
        EXPECT_EQ(filesIn(dir / "elsewhere"),
                  c.link ? std::set<std::string>{"mine.json"} : std::set<std::string>{});
    }
}

// A save writes a temporary file beside the old one and renames it over it: while it is
// written the old file is whole, and a write that fails leaves the old file, no stray
// file, and the new value in memory.
TEST(Settings, TheSaveIsAtomic) {
    struct Case {
        const char* what;
        bool writeSucceeds;
    } cases[] = {{"a write that fails half-way", false}, {"a write that succeeds", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::filesystem::path target = dir / "settings.json";
        writeFile(target, mySettings().dump());
        const std::string before = readFile(target);
        Start start(dir.path());

        std::filesystem::path writtenTo;
        std::string targetWhileWriting;
        start.store.setWriteHook([&](int fd, const std::string& bytes) -> engine::Status {
            char link[4096];
            const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
            const ssize_t n = ::readlink(fdPath.c_str(), link, sizeof link - 1);
            if (n > 0) writtenTo = std::string(link, static_cast<size_t>(n));
            targetWhileWriting = readFile(target);
            const size_t length = c.writeSucceeds ? bytes.size() : bytes.size() / 2;
            if (::write(fd, bytes.data(), length) == static_cast<ssize_t>(length) &&
                c.writeSucceeds)
                return {};
            return engine::Failure{"cut short"};
        });
        gamesettings().soundOn = true;
        gamesettings().lastLevelOpened = 10;
        EXPECT_EQ(settingsfile::save(), c.writeSucceeds);

        EXPECT_EQ(writtenTo.parent_path(), std::filesystem::canonical(dir.path()));
        EXPECT_NE(writtenTo.filename(), "settings.json");
        EXPECT_EQ(targetWhileWriting, before);
        EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"settings.json"});
        EXPECT_TRUE(gamesettings().soundOn);
        EXPECT_EQ(gamesettings().lastLevelOpened, 10);
        if (c.writeSucceeds) {
            json now = mySettings();
            now["soundOn"] = true;
            now["lastLevelOpened"] = 10;
            EXPECT_EQ(readJson(target), now);
        } else {
            EXPECT_EQ(readFile(target), before);
        }
    }
}

// Another copy's save taken in (another tab of the page): its members replace the ones
// in memory, but the room reached never goes down, and a record so changed is saved back
// at once; a file that is no record changes nothing.
TEST(Settings, TakingAnotherCopysSaveNeverLowersTheRoomReached) {
    const auto theirs = [](int lastLevelOpened, bool soundOn, int ratedUsCount) {
        json r = mySettings();
        r["lastLevelOpened"] = lastLevelOpened;
        r["soundOn"] = soundOn;
        r["ratedUsCount"] = ratedUsCount;
        return r.dump();
    };
    struct Case {
        const char* what;
        std::string theirs;  // what the other copy left in the file
        int lastLevelOpened, ratedUsCount;
        bool soundOn;
        bool savedBack;
    } cases[] = {
        {"further on", theirs(35, true, 9), 35, 9, true, false},
        {"behind", theirs(4, false, 3), 20, 3, false, true},
        {"not a record", "{\"lastLevelOpened\": 4", 20, 5, false, false},
        {"not an object", "[4]", 20, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        json mine = mySettings();
        mine["lastLevelOpened"] = 20;
        mine["ratedUsCount"] = 5;
        writeFile(dir / "settings.json", mine.dump());
        Start start(dir.path());
        ASSERT_EQ(gamesettings().lastLevelOpened, 20);

        writeFile(dir / "settings.json", c.theirs);
        settingsfile::takeNewer();
        EXPECT_EQ(gamesettings().lastLevelOpened, c.lastLevelOpened);
        EXPECT_EQ(gamesettings().ratedUsCount, c.ratedUsCount);
        EXPECT_EQ(gamesettings().soundOn, c.soundOn);
        if (c.savedBack) {
            EXPECT_EQ(readJson(dir / "settings.json"), gamesettings().toJson());
        } else {
            EXPECT_EQ(readFile(dir / "settings.json"), c.theirs);
        }
    }
}
