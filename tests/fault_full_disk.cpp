// The data folder on a small file system of its own (a tmpfs the test mounts, where it
// may): full from the first start, filled while the game runs, then remounted read-only.
// Each failure is one line and the game's alert once; the record stays in memory and is
// saved whole as soon as there is room again.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/session.h"
#include "tests/app_testing.h"

namespace {

namespace fs = std::filesystem;
using apptest::look;
using apptest::play;
using apptest::readJson;
using apptest::TempDir;
using nlohmann::json;

// A 64 KB tmpfs mounted for the test's life; not mounted where the test may not.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(const fs::path& at) : at_(at) {
        fs::create_directories(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }
    // Fills every block left with one file.
    void fill() const {
        std::ofstream out(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && out; ++i) out.write(block.data(), block.size());
    }
    void empty() const { fs::remove(at_ / "filler"); }
    bool remount(bool readOnly) const {
        return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                       "size=64k") == 0;
    }

  private:
    fs::path at_;
    bool mounted_ = false;
};

const json notSaved = json::parse(R"([{"title": "Progress not saved",
    "message": "Your progress could not be saved. It will be saved when there is room again.",
    "buttons": ["OK"]}])");

}  // namespace

TEST(FullDiskFaults, TheGameSaysSoOnceAndSavesWhenThereIsRoomAgain) {
    TempDir root;
    const fs::path data = root / "data";
    SmallFileSystem disk(data);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    const fs::path file = data / "settings.json";
    const std::string where = "\"" + file.string() + "\"";

    // A first start on a full disk: told at once, before anything is played.
    disk.fill();
    ::testing::internal::CaptureStderr();
    {
        GameSession first({data, "android", false});
        EXPECT_EQ(look(first)["alerts"], notSaved);
        EXPECT_FALSE(fs::exists(file));
        // Room at the end: the end of the game saves the record.
        disk.empty();
    }
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "nimbleroot: cannot save " + where +
                        " (No space left on device); progress is kept and saved at the next save "
                        "that works\nnimbleroot: " +
                        where + " is saved again\n");
    EXPECT_EQ(readJson(file)["ratedUsCount"], 2);

    // Filled while the game runs: the sound icon's save fails, the next after room is made
    // writes it.
    GameSession session({data, "android", false});
    disk.fill();
    ::testing::internal::CaptureStderr();
    play(session, "tap 28 392");
    EXPECT_EQ(look(session)["alerts"], notSaved);
    EXPECT_TRUE(readJson(file)["soundOn"]);
    disk.empty();
    play(session, "alert 1\ntap 160 240\ntap 50 50");
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(where + " is saved again\n"), std::string::npos) << said;
    EXPECT_EQ(readJson(file), look(session)["settings"]);
    EXPECT_FALSE(readJson(file)["soundOn"]);

    // Remounted read-only: the same, with the system's reason.
    ASSERT_TRUE(disk.remount(true));
    ::testing::internal::CaptureStderr();
    play(session, "tap 28 392");
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(look(session)["alerts"], notSaved);
    EXPECT_NE(said.find("(Read-only file system)"), std::string::npos) << said;
    ASSERT_TRUE(disk.remount(false));
    play(session, "alert 1\ntap 160 240\ntap 50 50");
    EXPECT_TRUE(readJson(file)["soundOn"]);
}
