// Sound through SDL2_mixer on SDL's silent audio driver: what plays, on which channel,
// for how long, and what plays nothing.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/audio.h"
#include "sdl_pixels.h"
#include "tools/sound/aacwriter.h"
#include "tools/sound/oggwriter.h"
#include "tools/sound/synth.h"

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

// A file that cannot be played says so once, whether asked for once or looped, however
// often it is asked for; a missing one too.
TEST_F(SdlAudio, AnUnplayableFileSaysSoOnce) {
    audio.reset();
    std::vector<std::string> told;
    std::string error;
    audio = engine::sdl::MixerAudio::open(
        {dir}, error, [&told](const std::string& what) { told.push_back(what); });
    ASSERT_TRUE(audio) << error;
    std::ofstream(dir / "assets/audio/music.aac") << "not AAC either";
    for (int n = 0; n < 3; ++n) {
        audio->play(2, "assets/audio/touch.aac", 0);
        audio->play(1, "assets/audio/music.aac", -1);
        audio->play(1, "assets/audio/none.ogg", -1);
        EXPECT_FALSE(audio->isPlaying(1));
        EXPECT_FALSE(audio->isPlaying(2));
    }
    EXPECT_EQ(told, (std::vector<std::string>{
                        "cannot play \"assets/audio/touch.aac\": no AAC audio in it",
                        "cannot play \"assets/audio/music.aac\": no AAC audio in it",
                        "cannot play \"assets/audio/none.ogg\": there is no such file",
                    }));
}

// A streamed loop keeps its channel playing until it is stopped or another sound takes
// the channel, and other channels play beside it.
TEST_F(SdlAudio, StreamedLoopPlaysUntilStoppedOrReplaced) {
    sound::writeAac(sound::touch(), sound::sampleRate, sound::Playing::Looped,
                    dir / "assets/audio/loop.aac");
    sound::writeOgg(sound::touch(), sound::sampleRate, dir / "assets/audio/loop.ogg");
    for (const char* loop : {"assets/audio/loop.aac", "assets/audio/loop.ogg"}) {
        audio->play(1, loop, -1);
        audio->play(2, "assets/audio/touch.wav", 0);
        SDL_Delay(700);  // longer than the 60 ms loop, many times over
        EXPECT_TRUE(audio->isPlaying(1)) << loop;
        audio->stop(1);
        EXPECT_FALSE(audio->isPlaying(1)) << loop;
        audio->play(1, loop, -1);
        audio->play(1, "assets/audio/touch.wav", 0);
        SDL_Delay(700);
        EXPECT_FALSE(audio->isPlaying(1)) << loop << " was replaced by a single sound";
    }
}

// Each device is open only while something plays on it: the music's is closed as soon as
// the music stops, the touch sound's once its end has been heard and the loop is told;
// either opens again at the next play. (SDL's silent driver opens one device at a time:
// a touch sound during the music plays on the music's device there.)
TEST_F(SdlAudio, DevicesAreOpenOnlyWhileSomethingPlays) {
    EXPECT_FALSE(audio->musicDeviceOpen());
    EXPECT_FALSE(audio->promptDeviceOpen());
    audio->play(1, "assets/audio/music.wav", -1);
    EXPECT_TRUE(audio->musicDeviceOpen());
    EXPECT_FALSE(audio->promptDeviceOpen());
    audio->closeIfQuiet();
    EXPECT_TRUE(audio->musicDeviceOpen()) << "closed while the music plays";
    audio->stop(1);
    EXPECT_FALSE(audio->musicDeviceOpen());

    for (int round = 0; round < 2; ++round) {
        audio->play(2, "assets/audio/touch.wav", 0);
        EXPECT_TRUE(audio->promptDeviceOpen()) << round;
        EXPECT_TRUE(audio->isPlaying(2)) << round;
        audio->closeIfQuiet();
        EXPECT_TRUE(audio->promptDeviceOpen()) << "closed while the touch sound plays";
        // As the window's loop does: told, it closes what has fallen quiet.
        const Uint32 until = SDL_GetTicks() + 5000;
        SDL_Event e;
        while (audio->promptDeviceOpen() && SDL_GetTicks() < until) {
            if (SDL_WaitEventTimeout(&e, 100) && e.type == engine::sdl::MixerAudio::quietEvent())
                audio->closeIfQuiet();
        }
        EXPECT_FALSE(audio->promptDeviceOpen()) << "never fell quiet, round " << round;
        EXPECT_FALSE(audio->isPlaying(2));
    }

    audio->play(1, "assets/audio/music.wav", -1);
    audio->play(2, "assets/audio/touch.wav", 0);
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_TRUE(audio->isPlaying(2));
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME) << "volumes kept while the device was closed";
}
