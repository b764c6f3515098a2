// Saves that go wrong: a write that fails half-way, and the process killed while saving,
// again and again. The file is always a whole record, the old one or the new one, and the
// game starts on it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/session.h"
#include "engine/files.h"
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

fs::path file(const TempDir& dir) { return dir / "settings.json"; }

}  // namespace

// The sound icon's save fails: the player hears no difference and is told once, in the
// game's own words, and standard error says why in one line; the file keeps the old
// record. The saves after it are tried again, and the first that works writes the change
// too and says so.
TEST(SaveFaults, AFailedSaveIsToldOnceAndTheNextSaveCatchesUp) {
    const Failure failures[] = {
        {"the write fails half-way",
         [](int fd, const std::string& bytes) -> engine::Status {
             [[maybe_unused]] auto n = ::write(fd, bytes.data(), bytes.size() / 2);
             return engine::Failure{"Input/output error"};
         }},
        {"the disk is full",
         [](int, const std::string&) -> engine::Status {
             return engine::Failure{"No space left on device"};
         }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        TempDir dir;
        const fs::path file = dir / "settings.json";
        const std::string where = "\"" + file.string() + "\"";
        {
            GameSession session({dir.path(), "android", false});
            const std::string before = readFile(file);
            session.store().setWriteHook(failure.write);
            ::testing::internal::CaptureStderr();
            play(session, "tap 28 392");
            std::string said = ::testing::internal::GetCapturedStderr();
            json seen = look(session);
            EXPECT_FALSE(seen["settings"]["soundOn"]);
            EXPECT_FALSE(seen["music"]);
            EXPECT_EQ(seen["alerts"], json::parse(R"([{"title": "Progress not saved",
                "message": "Your progress could not be saved. It will be saved when there is room again.",
                "buttons": ["OK"]}])"));
            EXPECT_EQ(said, "nimbleroot: cannot save " + where + " (" +
                                failure.write(-1, "").error() +
                                "); progress is kept and saved at the next save that works\n");
            EXPECT_EQ(readFile(file), before);
            EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"settings.json"});

            // To the level select and back: the menu's visit fails to be saved too, and
            // nothing more is said.
            ::testing::internal::CaptureStderr();
            play(session, "alert 1\ntap 160 240\ntap 50 50");
            said = ::testing::internal::GetCapturedStderr();
            seen = look(session);
            ASSERT_EQ(seen["scene"], "menu");
            EXPECT_EQ(seen["alerts"], json::array());
            EXPECT_EQ(said, "");
            EXPECT_EQ(readFile(file), before);

            // Once there is room, the next visit is saved, with the sound off.
            session.store().setWriteHook({});
            ::testing::internal::CaptureStderr();
            play(session, "tap 160 240\ntap 50 50");
            said = ::testing::internal::GetCapturedStderr();
            seen = look(session);
            EXPECT_EQ(said, "nimbleroot: " + where + " is saved again\n");
            EXPECT_EQ(seen["alerts"], json::array());
            EXPECT_EQ(readJson(file), seen["settings"]);
            EXPECT_FALSE(readJson(file)["soundOn"]);
        }
        GameSession next({dir.path(), "android", false});
        EXPECT_FALSE(look(next)["settings"]["soundOn"]);
        EXPECT_FALSE(look(next)["music"]);
    }
}

// The game ends while its saves fail: the end tries once more, and the record is kept
// when that works.
TEST(SaveFaults, TheEndOfTheGameTriesOnceMore) {
    TempDir dir;
    int failing = 1;
    {
        GameSession session({dir.path(), "android", false});
        session.store().setWriteHook([&failing](int fd, const std::string& bytes) {
            if (failing-- > 0) return engine::Status(engine::Failure{"No space left on device"});
            return engine::files::writeAll(fd, bytes);
        });
        ::testing::internal::CaptureStderr();
        play(session, "tap 28 392\nalert 1");
        ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(readJson(file(dir))["soundOn"]);
    }
    EXPECT_FALSE(readJson(file(dir))["soundOn"]);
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
        // Rooms only go up: a save keeps the highest on disk.
        s.lastLevelOpened = std::min(roomCount(), 1 + n);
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
