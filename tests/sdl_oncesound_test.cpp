// Huge and hostile sound files cost no more than the limits allow: a sound played once is
// refused by its file's size before anything is read, and by its length once decoding
// passes what a sound played once may last; an AAC file of noise costs one bounded read.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/audio.h"
#include "engine/sdl/oncesound.h"
#include "engine/sdl/soundstream.h"
#include "sdl_pixels.h"
#include "tools/sound/oggwriter.h"
#include "tools/sound/synth.h"

namespace fs = std::filesystem;

namespace {

// A file of this many bytes that takes no room on disk (as `truncate -s` makes one).
void sparse(const fs::path& file, uintmax_t size) {
    std::ofstream(file, std::ios::binary).flush();
    fs::resize_file(file, size);
}

// An 8 kHz, 8-bit mono WAV of the given length: small on disk, long when heard.
void writeWav(const fs::path& file, uint32_t seconds) {
    const uint32_t rate = 8000, samples = rate * seconds;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    out << "data";
    u32(samples);
    for (uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>(128 + (i % 16)));
}

void writeNoise(const fs::path& file, size_t bytes) {
    std::mt19937 random(7);
    std::string noise(bytes, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::ofstream(file, std::ios::binary) << noise;
}

}  // namespace

TEST(SdlOnceSound, TooLargeOrTooLongIsRefusedWithItsReason) {
    const fs::path dir = sdltest::tempDir("oncesound");
    sparse(dir / "huge.ogg", uintmax_t{200} << 20);
    sparse(dir / "huge.wav", uintmax_t{3} << 30);
    writeWav(dir / "long.wav", 20);
    writeWav(dir / "short.wav", 2);
    std::vector<float> minute(size_t{60} * sound::sampleRate, 0.0f);
    sound::writeOgg(minute, sound::sampleRate, dir / "long.ogg");
    sound::writeOgg(sound::touch(), sound::sampleRate, dir / "touch.ogg");
    struct Case {
        const char* name;
        const char* reason;  // a part of the error; empty: it plays
    } cases[] = {
        {"huge.ogg", "its file is 200 MB, larger than a sound played once may be (4 MB)"},
        {"huge.wav", "its file is 3072 MB"},
        {"long.wav", "longer than the 11.9 s a sound played once may last"},
        {"long.ogg", "longer than the 11.9 s a sound played once may last"},
        {"short.wav", ""},
        {"touch.ogg", ""},
    };
    for (const auto& c : cases) {
        std::string error;
        Mix_Chunk* chunk = engine::sdl::decodeOnce(dir / c.name, engine::sdl::soundFormat, error);
        if (*c.reason == '\0') {
            ASSERT_TRUE(chunk) << c.name << ": " << error;
            EXPECT_LE(chunk->alen, engine::sdl::largestOnceBytes) << c.name;
            Mix_FreeChunk(chunk);
        } else {
            EXPECT_FALSE(chunk) << c.name;
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        }
    }
}

// Bytes with no AAC frame in them, as the music (streamed) or as a sound played once, are
// given up on after their first megabyte, and named once.
TEST(SdlOnceSound, AnAacFileOfNoiseIsNamedOnce) {
    const fs::path dir = sdltest::tempDir("noise");
    fs::create_directories(dir / "assets/audio");
    sparse(dir / "assets/audio/zeros.aac", uintmax_t{200} << 20);
    writeNoise(dir / "assets/audio/noise.aac", size_t{3} << 20);
    for (const char* name : {"zeros.aac", "noise.aac"}) {
        std::string error;
        EXPECT_FALSE(engine::sdl::openSoundStream(dir / "assets/audio" / name, error)) << name;
        EXPECT_EQ(error, "no AAC audio in its first 1 MB") << name;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::vector<std::string> told;
    std::string error;
    auto audio = engine::sdl::MixerAudio::open(
        {dir}, error, [&told](const std::string& what) { told.push_back(what); });
    ASSERT_TRUE(audio) << error;
    for (int n = 0; n < 3; ++n) {
        audio->play(1, "assets/audio/zeros.aac", -1);
        audio->play(2, "assets/audio/noise.aac", 0);
        EXPECT_FALSE(audio->isPlaying(1));
        EXPECT_FALSE(audio->isPlaying(2));
    }
    EXPECT_EQ(told, (std::vector<std::string>{
                        "cannot play \"assets/audio/zeros.aac\": no AAC audio in its first 1 MB",
                        "cannot play \"assets/audio/noise.aac\": no AAC audio in its first 1 MB",
                    }));
}
