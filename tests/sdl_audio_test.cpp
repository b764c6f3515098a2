// Sound through SDL2_mixer on SDL's silent audio driver: what plays, on which channel,
// for how long, and what plays nothing.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>

#include "engine/sdl/audio.h"
#include "sdl_pixels.h"

namespace {

// Half a second of a quiet tone as a WAV file.
void writeWav(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const uint32_t rate = 22050, samples = rate / 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 50) * 40));
}

class SdlAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = sdltest::tempDir("audio");
        writeWav(dir / "assets/audio/music.wav");
        writeWav(dir / "assets/audio/touch.wav");
        std::ofstream(dir / "assets/audio/touch.aac") << "not a sound this platform decodes";
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::string error;
        audio = engine::sdl::MixerAudio::open({dir}, error);
        ASSERT_TRUE(audio) << error;
    }
    void TearDown() override { audio.reset(); }
    std::filesystem::path dir;
    std::unique_ptr<engine::sdl::MixerAudio> audio;
};

}  // namespace

TEST_F(SdlAudio, LoopedSoundPlaysUntilStopped) {
    audio->play(1, "assets/audio/music.wav", -1);
    SDL_Delay(700);  // longer than the sound itself
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_FALSE(audio->isPlaying(2));
    audio->stop(1);
    EXPECT_FALSE(audio->isPlaying(1));
}

TEST_F(SdlAudio, SingleSoundIsOverWhenItEnds) {
    audio->play(2, "assets/audio/touch.wav", 0);
    EXPECT_TRUE(audio->isPlaying(2));
    SDL_Delay(1200);
    EXPECT_FALSE(audio->isPlaying(2));
}

// A missing file, or one this platform cannot decode, plays nothing and stops nothing
// else.
TEST_F(SdlAudio, UnplayableFilesPlayNothing) {
    audio->play(1, "assets/audio/music.wav", -1);
    for (const char* path : {"assets/audio/none.ogg", "assets/audio/touch.aac", ""}) {
        audio->play(2, path, 0);
        EXPECT_FALSE(audio->isPlaying(2)) << path;
    }
    EXPECT_TRUE(audio->isPlaying(1));
    audio->play(0, "assets/audio/touch.wav", 0);  // no such channel
    audio->play(99, "assets/audio/touch.wav", 0);
    EXPECT_FALSE(audio->isPlaying(0));
}

// What the game asked for before the device was there is carried on: the volumes and
// the music it had started.
TEST_F(SdlAudio, TakesOverWhatWasAskedBefore) {
    engine::RecordingAudio before;
    before.reserveChannels(2);
    before.setVolume(1, 0.2);
    before.setVolume(2, 0.7);
    before.play(1, "assets/audio/music.wav", -1);
    before.play(2, "assets/audio/touch.wav", 0);
    audio->takeOver(before);
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_FALSE(audio->isPlaying(2)) << "a single sound is long over";
    EXPECT_EQ(Mix_Volume(0, -1), 26);  // 0.2 of the mixer's 128
    EXPECT_EQ(Mix_Volume(1, -1), 90);  // 0.7
}
