// Two copies of the game on one data folder: the first keeps it, the second writes
// nothing there, and a real second process says so in one line and ends.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "app/session.h"
#include "engine/datafolder.h"
#include "tests/app_testing.h"

extern char** environ;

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

// The game run headless on a data folder, reading its commands from a pipe that stays
// open until finish: a copy that is still playing.
class RunningCopy {
  public:
    explicit RunningCopy(const fs::path& dataDir) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const std::string dir = dataDir.string();
        const char* argv[] = {NIMBLEROOT_BINARY, "--headless", "--ads", "off",
                              "--data-dir",      dir.c_str(),  nullptr};
        if (::posix_spawn(&pid_, NIMBLEROOT_BINARY, &actions, nullptr,
                          const_cast<char* const*>(argv), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[0]);
        input_ = pipeFds[1];
    }
    ~RunningCopy() {
        if (pid_ > 0 && finish() < 0) ::kill(pid_, SIGKILL);
    }
    bool started() const { return pid_ > 0; }
    // Sends script lines; a dump line answers once they have run.
    bool send(const std::string& lines) {
        const std::string all = lines + "\n";
        return ::write(input_, all.data(), all.size()) == static_cast<ssize_t>(all.size());
    }
    // Ends the input and waits for the copy to end; its exit status.
    int finish() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
        int status = 0;
        if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    int input_ = -1;
};

// The visit count settings.json holds; -1 while it holds no record.
int countOnDisk(const fs::path& dataDir) {
    const json record = readJson(dataDir / "settings.json");
    return record.is_object() && record.contains("ratedUsCount") ? record["ratedUsCount"].get<int>()
                                                                 : -1;
}

struct Ran {
    int status;
    std::string err;
};

// The game run to its end with a script on standard input.
Ran runGame(const std::string& args, const std::string& script, const fs::path& work) {
    writeFile(work / "script.txt", script);
    const std::string command = std::string("'") + NIMBLEROOT_BINARY + "' " + args + " < '" +
                                (work / "script.txt").string() + "' > /dev/null 2> '" +
                                (work / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(work / "err.txt")};
}

}  // namespace

// A session on a folder another copy holds plays as any other, but saves nothing and
// removes nothing there (the other's saves in progress look like leftovers); once the
// other has let go, the next session holds the folder and tidies it.
TEST(SecondCopyFaults, ASessionOnAFolderInUseWritesNothingThere) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    json progress = defaultSettings();
    progress["lastLevelOpened"] = 50;
    writeFile(file, progress.dump());
    const std::string record = readFile(file);
    {
        engine::DataFolder other(dir.path());
        ASSERT_TRUE(other.take());
        ASSERT_TRUE(other.held());
        // What a save of the other copy has on disk while it writes.
        writeFile(dir / ".settings.json.Ab3xYz", "half a rec");
        GameSession second({dir.path(), "android", false});
        play(second, "tap 28 392\ntap 160 240\ntap 50 50");
        const json seen = look(second);
        EXPECT_EQ(seen["settings"]["lastLevelOpened"], 50);
        EXPECT_FALSE(seen["settings"]["soundOn"]);
        EXPECT_EQ(seen["settings"]["ratedUsCount"], 3);
        EXPECT_EQ(readFile(file), record);
        EXPECT_EQ(filesIn(dir.path()),
                  (std::set<std::string>{".settings.json.Ab3xYz", "settings.json"}));
    }
    GameSession third({dir.path(), "android", false});
    EXPECT_EQ(look(third)["settings"]["ratedUsCount"], 2);
    EXPECT_EQ(readJson(file)["ratedUsCount"], 2);
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"settings.json"});
}

// A second process on a folder in use, headless or for a window, says so in one line and
// ends with status 3 before it reads or writes anything there; once the first has ended,
// the folder is free again.
TEST(SecondCopyFaults, ASecondProcessSaysTheFolderIsInUseAndEnds) {
    TempDir work;
    const fs::path data = work / "data";
    RunningCopy first(data);
    ASSERT_TRUE(first.started());
    // Its second visit to the menu, saved.
    ASSERT_TRUE(first.send("tap 160 240\ntap 50 50"));
    for (int i = 0; i < 2000 && countOnDisk(data) != 3; ++i) ::usleep(5000);
    const std::string record = readFile(data / "settings.json");
    ASSERT_EQ(countOnDisk(data), 3);

    const std::string dataArg = "--data-dir '" + data.string() + "' --ads off";
    const char* modes[] = {"--headless ", ""};
    for (const char* mode : modes) {
        SCOPED_TRACE(*mode ? "headless" : "window");
        const Ran second = runGame(std::string(mode) + dataArg, "tap 28 392\ndump\n", work.path());
        EXPECT_EQ(second.status, 3);
        EXPECT_EQ(second.err, "nimbleroot: the data folder \"" + data.string() +
                                  "\" is in use by another copy of the game\n");
        EXPECT_EQ(readFile(data / "settings.json"), record);
        EXPECT_EQ(filesIn(data), std::set<std::string>{"settings.json"});
    }

    EXPECT_EQ(first.finish(), 0);
    const Ran later = runGame("--headless " + dataArg, "dump\n", work.path());
    EXPECT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(countOnDisk(data), 4);
}

// The data folder is removed, or replaced, under a running copy: the lock follows the
// folder. Removed, the next save makes it again, takes it and writes the whole record;
// replaced by one holding a higher room, the save keeps that room; replaced and taken by
// another copy, this one says so in one line and writes nothing more there.
TEST(SecondCopyFaults, TheLockFollowsAFolderSwappedUnderARunningCopy) {
    TempDir work;
    const fs::path data = work / "data";
    const auto withRoom = [](int room) {
        json r = defaultSettings();
        r["lastLevelOpened"] = room;
        return r;
    };
    engine::DataFolder folder(data);
    ASSERT_TRUE(folder.take());
    writeFile(data / "settings.json", withRoom(7).dump());
    GameSession session({.dataDir = data, .adsOn = false, .folder = &folder});
    ASSERT_EQ(look(session)["settings"]["lastLevelOpened"], 7);

    // Removed: the sound icon's save makes it again, and holds it.
    fs::remove_all(data);
    play(session, "tap 28 392");
    EXPECT_EQ(readJson(data / "settings.json"), look(session)["settings"]);
    EXPECT_EQ(look(session)["alerts"], json::array());
    engine::DataFolder second(data);
    EXPECT_FALSE(second.take());
    EXPECT_TRUE(second.inUse());

    // Replaced by a folder holding a higher room: the save keeps it.
    fs::rename(data, work / "old");
    fs::create_directory(data);
    writeFile(data / "settings.json", withRoom(12).dump());
    play(session, "tap 28 392");
    EXPECT_EQ(readJson(data / "settings.json")["lastLevelOpened"], 12);
    EXPECT_EQ(look(session)["settings"]["lastLevelOpened"], 12);

    // Replaced, and another copy holds the new one: nothing more is written there.
    fs::rename(data, work / "older");
    fs::create_directory(data);
    writeFile(data / "settings.json", withRoom(2).dump());
    engine::DataFolder other(data);
    ASSERT_TRUE(other.take());
    const std::string theirs = readFile(data / "settings.json");
    ::testing::internal::CaptureStderr();
    play(session, "tap 28 392\ntap 28 392");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "nimbleroot: the data folder \"" + data.string() +
                        "\" was replaced, and another copy of the game holds the new one; this "
                        "copy saves nothing more there\n");
    EXPECT_EQ(readFile(data / "settings.json"), theirs);
    EXPECT_EQ(filesIn(data), std::set<std::string>{"settings.json"});
}
