// The game's music through SDL2_mixer on SDL's silent audio driver: each platform's own
// file, streamed on the music channel, is heard in the device's mix.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "app/sfx.h"
#include "engine/sdl/audio.h"
#include "screens_play.h"

namespace {

// What the mixer hands the device, as 16-bit samples.
struct Heard {
    std::mutex lock;
    std::vector<Sint16> samples;
    static void take(void* self, Uint8* stream, int length) { hear(self, stream, length); }
    static void hear(void* self, const Uint8* stream, int length) {
        auto* heard = static_cast<Heard*>(self);
        const std::lock_guard<std::mutex> hold(heard->lock);
        const auto* s = reinterpret_cast<const Sint16*>(stream);
        heard->samples.insert(heard->samples.end(), s, s + length / 2);
    }
    // Waits (a few seconds at most) until this many samples have been mixed.
    std::vector<Sint16> first(size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            {
                const std::lock_guard<std::mutex> hold(lock);
                if (samples.size() >= count || std::chrono::steady_clock::now() > until)
                    return samples;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

int peak(const std::vector<Sint16>& s) {
    int p = 0;
    for (Sint16 v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

double rms(const std::vector<Sint16>& s) {
    double sq = 0;
    for (Sint16 v : s) sq += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sq / double(s.size()));
}

}  // namespace

// The menu asks for its platform's music; the device, come after, takes it over and
// streams it: the mix holds the music, at the music channel's volume.
TEST(SdlAudioPlatform, TheMenuMusicIsHeardFromEachPlatformsFile) {
    struct Case {
        const char* platform;
        const char* file;
    } cases[] = {{"ios", "assets/audio/music.aac"}, {"android", "assets/audio/music.ogg"}};
    for (const auto& c : cases) {
        screens_test::Game game({.platform = c.platform});
        const auto* asked = dynamic_cast<const engine::RecordingAudio*>(&game.engine().audio());
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->looping.at(sfx::musicChannel), c.file) << c.platform;

        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::string error, told;
        auto audio = engine::sdl::MixerAudio::open(
            {NIMBLEROOT_ASSET_ROOT}, error, [&told](const std::string& what) { told += what; });
        ASSERT_TRUE(audio) << error;
        Heard heard;
        Mix_SetPostMix(Heard::take, &heard);
        audio->takeOver(game.engine().audio());
        ASSERT_TRUE(audio->isPlaying(sfx::musicChannel)) << c.platform;
        // Half a second of stereo, past the first moments of the loop's fade-in.
        const std::vector<Sint16> mixed = heard.first(44100);
        Mix_SetPostMix(nullptr, nullptr);
        audio.reset();
        EXPECT_EQ(told, "") << c.platform;
        ASSERT_GE(mixed.size(), 44100u) << c.platform;
        const std::vector<Sint16> later(mixed.begin() + 22050, mixed.end());
        // The music peaks at 0.6 and plays at 0.2: some hundreds in 16 bits, not silence.
        EXPECT_GT(rms(later), 300) << c.platform;
        EXPECT_LT(rms(later), 0.6 * 0.2 * 32768) << c.platform << ": louder than its volume";
    }
}

// A tap's touch sound, on each platform from its own file, is heard once, on the device
// for sounds played once.
TEST(SdlAudioPlatform, TheTouchSoundIsHeardFromEachPlatformsFile) {
    for (const char* platform : {"ios", "android"}) {
        screens_test::Game game({.platform = platform});
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::string error, told;
        auto audio = engine::sdl::MixerAudio::open(
            {NIMBLEROOT_ASSET_ROOT}, error, [&told](const std::string& what) { told += what; });
        ASSERT_TRUE(audio) << error;
        audio->takeOver(game.engine().audio());
        audio->stop(sfx::musicChannel);  // the click alone
        engine::sdl::MixerAudio& device = *audio;
        game.engine().setAudio(std::move(audio));
        Heard heard;
        device.prompt().listen(Heard::hear, &heard);
        ASSERT_TRUE(sfx::playTouchSound());
        EXPECT_TRUE(device.isPlaying(sfx::touchChannel)) << platform;
        const std::vector<Sint16> mixed = heard.first(44100 / 2);  // a quarter second
        device.prompt().listen(nullptr, nullptr);
        EXPECT_EQ(told, "") << platform;
        // The click peaks near 0.4 and plays at 0.7: thousands in 16 bits.
        EXPECT_GT(peak(mixed), 2000) << platform;
        EXPECT_FALSE(device.isPlaying(sfx::musicChannel)) << platform;
        game.engine().setAudio(std::make_unique<engine::RecordingAudio>());
    }
}
