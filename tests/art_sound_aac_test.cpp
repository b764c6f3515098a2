// The sound tool's AAC files: AAC-LC in ADTS, marked so that a player takes exactly the
// samples that were encoded, and a music loop that repeats without a gap or a click.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/sdl/aacstream.h"
#include "tools/sound/aacwriter.h"
#include "tools/sound/synth.h"

namespace fs = std::filesystem;

namespace {

class AacWriter : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("nimbleroot-aac-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

std::vector<uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Walks the file: an ID3v2 tag, then ADTS frames end to end, each MPEG-4 AAC-LC at
// 44.1 kHz in one channel. Empty when it is so; otherwise what is wrong and where.
std::string adtsFault(const fs::path& file) {
    const std::vector<uint8_t> b = bytesOf(file);
    size_t at = 0;
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
        at = 10 + ((size_t{b[6]} << 21) | (size_t{b[7]} << 14) | (size_t{b[8]} << 7) | b[9]);
    }
    int frames = 0;
    while (at < b.size()) {
        const std::string where =
            " in frame " + std::to_string(frames) + " at byte " + std::to_string(at);
        if (b.size() - at < 7) return "a cut frame" + where;
        const uint8_t* h = b.data() + at;
        if (h[0] != 0xff || (h[1] & 0xf6) != 0xf0) return "no ADTS sync" + where;
        if ((h[1] & 0x08) != 0) return "MPEG-2, not MPEG-4," + where;
        if ((h[2] >> 6) != 1) return "not AAC-LC" + where;
        if (((h[2] >> 2) & 0xf) != 4) return "not 44.1 kHz" + where;
        if ((((h[2] & 1) << 2) | (h[3] >> 6)) != 1) return "not one channel" + where;
        const size_t length = (size_t{h[3] & 3u} << 11) | (size_t{h[4]} << 3) | (h[5] >> 5);
        if (length < 7 || length > b.size() - at) return "a frame past the end" + where;
        at += length;
        ++frames;
    }
    return frames > 0 ? "" : "no frames";
}

std::vector<float> decodeAll(engine::sdl::SoundStream& s, size_t limit) {
    std::vector<float> out;
    std::vector<float> block(4096);
    while (out.size() < limit) {
        const size_t got = s.read(block.data(), block.size());
        if (got == 0) break;
        out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
    }
    return out;
}

double rmsError(const std::vector<float>& played, const std::vector<float>& loop, size_t from,
                size_t to, long lag = 0) {
    const long n = static_cast<long>(loop.size());
    double sq = 0;
    for (size_t i = from; i < to; ++i) {
        const double e =
            played[i] - loop[static_cast<size_t>(((static_cast<long>(i) + lag) % n + n) % n)];
        sq += e * e;
    }
    return std::sqrt(sq / static_cast<double>(to - from));
}

}  // namespace

// What comes out of the decoder, cut by the mark, is what went into the encoder: the same
// number of samples, in step with the originals (a mark one sample off would show).
TEST_F(AacWriter, WritesMarkedAacLcThatDecodesToTheSameSamples) {
    struct Case {
        const char* name;
        std::vector<float> samples;
        sound::Playing playing;
    } cases[] = {{"music.aac", sound::music(), sound::Playing::Looped},
                 {"touch.aac", sound::touch(), sound::Playing::Once}};
    for (const auto& c : cases) {
        const fs::path file = dir / "assets/audio" / c.name;
        sound::writeAac(c.samples, sound::sampleRate, c.playing, file);
        EXPECT_EQ(adtsFault(file), "") << c.name;
        EXPECT_FALSE(fs::exists(fs::path(file) += ".part")) << c.name;
        std::string error;
        auto s = engine::sdl::AacStream::open(file, error);
        ASSERT_TRUE(s) << c.name << ": " << error;
        EXPECT_EQ(s->rate(), sound::sampleRate) << c.name;
        EXPECT_EQ(s->channels(), 1) << c.name;
        const std::vector<float> decoded = decodeAll(*s, c.samples.size() * 2);
        ASSERT_EQ(decoded.size(), c.samples.size()) << c.name;
        const size_t middle = decoded.size() / 2, span = std::min<size_t>(2000, middle);
        const double inStep = rmsError(decoded, c.samples, middle - span, middle + span);
        for (long lag : {-2L, -1L, 1L, 2L}) {
            EXPECT_LT(inStep, rmsError(decoded, c.samples, middle - span, middle + span, lag))
                << c.name << " is closer to the originals " << lag << " samples off";
        }
        EXPECT_LT(rmsError(decoded, c.samples, 0, decoded.size()), 0.005) << c.name;
    }
}

// Played as a player loops it (to the end of the mark, back to its start), the music
// goes on across the loop point as the loop itself does: no gap, no click, and no more
// coding noise there than anywhere else in it.
TEST_F(AacWriter, MusicLoopsWithoutAGap) {
    const std::vector<float> music = sound::music();
    const size_t n = music.size();
    const fs::path file = dir / "music.aac";
    sound::writeAac(music, sound::sampleRate, sound::Playing::Looped, file);
    std::string error;
    auto s = engine::sdl::AacStream::open(file, error);
    ASSERT_TRUE(s) << error;
    std::vector<float> played = decodeAll(*s, 2 * n);
    ASSERT_EQ(played.size(), n);
    ASSERT_TRUE(s->rewind());
    const std::vector<float> again = decodeAll(*s, 4096);
    played.insert(played.end(), again.begin(), again.end());

    // The seam: two frames of AAC on each side of the loop point.
    const size_t from = n - 2048, to = n + 2048;
    double seamError = 0, elsewhere = 0, largestStep = 0;
    size_t gap = 0, run = 0;
    for (size_t i = from; i < to; ++i) {
        seamError = std::max(seamError, std::abs(double(played[i]) - music[i % n]));
        // A gap: samples near silence where the music is not.
        const bool silent = std::abs(played[i]) < 1e-4 && std::abs(music[i % n]) > 1e-2;
        run = silent ? run + 1 : 0;
        gap = std::max(gap, run);
    }
    for (size_t i = n / 2 - 2048; i < n / 2 + 2048; ++i)
        elsewhere = std::max(elsewhere, std::abs(double(played[i]) - music[i]));
    for (size_t i = 1; i < n; ++i)
        largestStep = std::max(largestStep, std::abs(double(music[i]) - music[i - 1]));
    const double seamStep = std::abs(double(played[n]) - played[n - 1]);
    RecordProperty("seam_max_error", std::to_string(seamError));
    RecordProperty("middle_max_error", std::to_string(elsewhere));
    EXPECT_EQ(gap, 0u);
    EXPECT_LE(seamStep, largestStep * 1.1) << "a click at the loop point";
    EXPECT_LT(seamError, 0.005) << "the loop's own samples, as decoded elsewhere to " << elsewhere;
}

TEST_F(AacWriter, AnUnwritablePlaceIsNamed) {
    const fs::path blocker = dir / "blocker";
    fs::create_directories(dir);
    { std::ofstream(blocker) << "a file, not a folder"; }
    try {
        sound::writeAac(sound::touch(), sound::sampleRate, sound::Playing::Once,
                        blocker / "touch.aac");
        ADD_FAILURE() << "wrote below a file";
    } catch (const sound::WriteError& e) {
        EXPECT_NE(std::string(e.what()).find("blocker"), std::string::npos) << e.what();
    }
}

// The build's own files: each sound as AAC beside its Ogg Vorbis, as long as it.
TEST(SoundAssets, AacFilesMatchTheOggFiles) {
    const fs::path audio = fs::path(NIMBLEROOT_ASSET_ROOT) / "assets/audio";
    for (const char* name : {"music", "touch"}) {
        const fs::path aac = audio / (std::string(name) + ".aac");
        const fs::path ogg = audio / (std::string(name) + ".ogg");
        ASSERT_TRUE(fs::exists(aac)) << aac;
        EXPECT_EQ(adtsFault(aac), "") << aac;
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(ogg.c_str(), &vf), 0) << ogg;
        const ogg_int64_t oggFrames = ov_pcm_total(&vf, -1);
        ov_clear(&vf);
        std::string error;
        auto s = engine::sdl::AacStream::open(aac, error);
        ASSERT_TRUE(s) << aac << ": " << error;
        EXPECT_EQ(static_cast<ogg_int64_t>(decodeAll(*s, 1u << 24).size()), oggFrames) << aac;
    }
}
