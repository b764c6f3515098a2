// Saves that go wrong: a write that fails half-way, and the process killed while saving,
// again and again. The file is always a whole record, the old one or the new one, and the
// game starts on it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/session.h"
#include "engine/store.h"
#include "tests/app_testing.h"

namespace {

namespace fs = std::filesystem;
using apptest::defaultSettings;
using apptest::filesIn;
using apptest::look;
using apptest::play;
using apptest::readFile;
using apptest::readJson;
using apptest::TempDir;
using apptest::writeFile;
using nlohmann::json;

struct Failure {
    const char* what;
    engine::JsonStore::WriteHook write;
};

}  // namespace

// The sound icon's save fails: the player hears no difference, the file keeps the old
// record, and the next save that works writes the change too.
TEST(SaveFaults, AFailedSaveKeepsTheOldFileAndTheNextSaveCatchesUp) {
    const Failure failures[] = {
        {"the write fails half-way",
         [](int fd, const std::string& bytes) {
             [[maybe_unused]] auto n = ::write(fd, bytes.data(), bytes.size() / 2);
             return false;
         }},
        {"the disk is full", [](int, const std::string&) { return false; }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        TempDir dir;
        const fs::path file = dir / "settings.json";
        {
            GameSession session({dir.path(), "android", false});
            const std::string before = readFile(file);
            session.store().setWriteHook(failure.write);
            play(session, "tap 28 392");
            json seen = look(session);
            EXPECT_FALSE(seen["settings"]["soundOn"]);
            EXPECT_FALSE(seen["music"]);
            EXPECT_EQ(seen["alerts"], json::array());
            EXPECT_EQ(readFile(file), before);
            EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"settings.json"});

            // To the level select and back: the menu's visit is saved, with the sound off.
            session.store().setWriteHook({});
            play(session, "tap 160 240\ntap 50 50");
            seen = look(session);
            ASSERT_EQ(seen["scene"], "menu");
            EXPECT_EQ(readJson(file), seen["settings"]);
            EXPECT_FALSE(readJson(file)["soundOn"]);
        }
        GameSession next({dir.path(), "android", false});
        EXPECT_FALSE(look(next)["settings"]["soundOn"]);
        EXPECT_FALSE(look(next)["music"]);
    }
}

// A child saves records 1, 2, 3, ... as fast as it can and is killed at a random moment;
// over many kills the file is always one whole record, never older than the last one seen,
// and the game starts on it. What a killed save leaves behind goes with the next save.
TEST(SaveFaults, KilledWhileSavingTheFileIsAlwaysAWholeRecord) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    // A long text makes each write take a while, so that kills land inside writes too.
    const auto recordOf = [](int n) {
        GameSettings s;
        s.lastLevelOpened = 1 + n % roomCount();
        s.ratedUsCount = n;
        s.latesthighlight =
            std::string(48 * 1024, static_cast<char>('a' + n % 26)) + std::to_string(n);
        return s;
    };
    ASSERT_TRUE(engine::JsonStore(dir.path()).save("settings.json", recordOf(0).toJson()));

    std::mt19937 random(13);
    json lastOnDisk = readJson(file);
    int next = 1;
    for (int kill = 0; kill < 150; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::JsonStore store(dir.path());
            settingsfile::useStore(&store);
            for (int n = next;; ++n) {
                gamesettings() = recordOf(n);
                settingsfile::save();
            }
        }
        ::usleep(std::uniform_int_distribution<unsigned>(0, 4000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // The record from before the child, or one the child saved whole.
        const json onDisk = readJson(file);
        ASSERT_TRUE(onDisk.is_object()) << "after kill " << kill << ": " << readFile(file).size()
                                        << " bytes that are not a record";
        const int n = onDisk["ratedUsCount"].get<int>();
        if (onDisk != lastOnDisk) {
            ASSERT_GE(n, next) << "after kill " << kill;
            ASSERT_EQ(onDisk, recordOf(n).toJson()) << "after kill " << kill;
        }

        // The game starts on it: the record it shows is the file's, one visit on.
        GameSession session({dir.path(), "android", false});
        json expected = onDisk;
        expected["ratedUsCount"] = n + 1;
        ASSERT_EQ(look(session)["settings"], expected) << "after kill " << kill;
        ASSERT_EQ(filesIn(dir.path()), std::set<std::string>{"settings.json"});
        lastOnDisk = readJson(file);
        next = n + 2;
    }
}
