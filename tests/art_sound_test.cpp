// The sound tool: the music loop repeats without a click, the touch sound starts and
// ends in silence, and what is written decodes back as Ogg Vorbis of the same length.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tools/sound/oggwriter.h"
#include "tools/sound/synth.h"

namespace fs = std::filesystem;

namespace {

double largestStep(const std::vector<float>& s) {
    double step = 0;
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(double(s[i]) - s[i - 1]));
    return step;
}

// From the last sample back to the first the wave moves no more than it does anywhere
// inside the loop, and in the same direction it was going.
TEST(Music, LoopsWithoutASeam) {
    auto s = sound::music();
    ASSERT_GT(s.size(), 4u);
    EXPECT_EQ(s.front(), 0.0f);
    const double seam = double(s.front()) - s.back();
    // Every partial crosses zero together at the seam, so the wave is at its steepest
    // there; a click would be many times steeper than anything inside the loop.
    EXPECT_LE(std::abs(seam), largestStep(s) * 1.01);
    const double before = double(s.back()) - s[s.size() - 2];
    const double after = double(s[1]) - s[0];
    EXPECT_GT(seam * before, 0) << "the wave turns at the seam";
    EXPECT_GT(seam * after, 0) << "the wave turns at the seam";
    EXPECT_LE(std::abs(seam - before), 2 * largestStep(s) / 3);
}

TEST(Music, IsCalm) {
    auto s = sound::music();
    double peak = 0;
    for (float v : s) peak = std::max(peak, double(std::abs(v)));
    EXPECT_LT(peak, 0.8);  // room to spare: played at a fifth of the volume anyway
    EXPECT_GT(peak, 0.3);  // but not silent
}

TEST(TouchSound, StartsAndEndsInSilence) {
    auto s = sound::touch();
    ASSERT_GT(s.size(), 2u);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_NEAR(s.back(), 0.0f, 1e-6);
    EXPECT_LT(s.size(), size_t(sound::sampleRate / 5));  // a click, not a note
}

TEST(OggWriter, WritesDecodableVorbisOfTheSameLength) {
    const fs::path dir =
        fs::temp_directory_path() / ("nimbleroot-sound-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    struct Case {
        const char* name;
        std::vector<float> samples;
    } cases[] = {{"music.ogg", sound::music()}, {"touch.ogg", sound::touch()}};
    for (const auto& c : cases) {
        const fs::path file = dir / "assets/audio" / c.name;
        sound::writeOgg(c.samples, sound::sampleRate, file);
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(file.c_str(), &vf), 0) << c.name;
        EXPECT_EQ(ov_info(&vf, -1)->rate, sound::sampleRate) << c.name;
        EXPECT_EQ(ov_pcm_total(&vf, -1), static_cast<ogg_int64_t>(c.samples.size())) << c.name;
        ov_clear(&vf);
        EXPECT_FALSE(fs::exists(fs::path(file) += ".part")) << c.name;
    }
    fs::remove_all(dir);
}

TEST(OggWriter, AnUnwritablePlaceIsNamed) {
    const fs::path blocker =
        fs::temp_directory_path() / ("nimbleroot-sound-blocker-" + std::to_string(::getpid()));
    fs::remove_all(blocker);
    { std::ofstream(blocker) << "a file, not a folder"; }
    try {
        sound::writeOgg(sound::touch(), sound::sampleRate, blocker / "touch.ogg");
        ADD_FAILURE() << "wrote below a file";
    } catch (const sound::WriteError& e) {
        EXPECT_NE(std::string(e.what()).find("nimbleroot-sound-blocker"), std::string::npos)
            << e.what();
    }
    fs::remove_all(blocker);
}

}  // namespace
