// The window game's sound device when there is none at start: one line, silence, and a
// device that comes later is used from then on, carrying on the menu's music.

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/sfx.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/sounddevice.h"
#include "screens_play.h"

namespace {

struct Trigger {
    const char* name;
    bool deviceAdded;  // SDL reports a device; otherwise the regular look finds one
};

}  // namespace

TEST(SoundDevice, OneThatComesLaterIsUsedFromThenOn) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER), 0) << SDL_GetError();
    for (const Trigger t : {Trigger{"device added", true}, Trigger{"look again", false}}) {
        screens_test::Game game({.platform = "ios"});
        std::vector<std::string> told;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
        engine::sdl::SoundDevice sound(
            game.engine(), {NIMBLEROOT_ASSET_ROOT},
            [&told](const std::string& what) { told.push_back(what); }, t.deviceAdded ? 0 : 50);
        sound.open();
        ASSERT_FALSE(sound.present()) << t.name;
        ASSERT_EQ(told.size(), 1u) << t.name;
        EXPECT_EQ(told[0].rfind("no audio device (", 0), 0u) << told[0];
        EXPECT_NE(told[0].find("playing without sound"), std::string::npos) << told[0];
        game.wait(500);  // the game plays on meanwhile, the music still asked for
        EXPECT_TRUE(game.dump()["music"]) << t.name;

        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (t.deviceAdded) {
            SDL_Event added{};
            added.type = SDL_AUDIODEVICEADDED;
            added.adevice.iscapture = 0;
            sound.handle(added);
        } else {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            SDL_Event e;
            while (!sound.present() && std::chrono::steady_clock::now() < until) {
                if (SDL_WaitEventTimeout(&e, 100)) sound.handle(e);
            }
        }
        ASSERT_TRUE(sound.present()) << t.name;
        EXPECT_FALSE(dynamic_cast<engine::RecordingAudio*>(&game.engine().audio())) << t.name;
        EXPECT_TRUE(game.engine().audio().isPlaying(sfx::musicChannel)) << t.name;
        EXPECT_EQ(told, (std::vector<std::string>{
                            told[0], "an audio device is there now; playing with sound"}))
            << t.name;
        // A capture device, or a second device, changes nothing more.
        SDL_Event capture{};
        capture.type = SDL_AUDIODEVICEADDED;
        capture.adevice.iscapture = 1;
        sound.handle(capture);
        EXPECT_EQ(told.size(), 2u) << t.name;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

// The window's loop hands the device's events on: a touch sound played while the music is
// off opens the device for sounds played once, and its end closes it again.
TEST(SoundDevice, SilenceClosesTheDevice) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    screens_test::Game game({.platform = "android"});
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    engine::sdl::SoundDevice sound(game.engine(), {NIMBLEROOT_ASSET_ROOT}, {});
    sound.open();
    ASSERT_TRUE(sound.present());
    auto& audio = dynamic_cast<engine::sdl::MixerAudio&>(game.engine().audio());
    EXPECT_TRUE(audio.musicDeviceOpen()) << "the menu's music";
    audio.stop(sfx::musicChannel);
    EXPECT_FALSE(audio.musicDeviceOpen());
    ASSERT_TRUE(sfx::playTouchSound());
    EXPECT_TRUE(audio.promptDeviceOpen());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    SDL_Event e;
    while (audio.promptDeviceOpen() && std::chrono::steady_clock::now() < until) {
        if (SDL_WaitEventTimeout(&e, 100)) sound.handle(e);
    }
    EXPECT_FALSE(audio.promptDeviceOpen());
    EXPECT_FALSE(audio.isPlaying(sfx::touchChannel));
    game.engine().setAudio(std::make_unique<engine::RecordingAudio>());
    while (SDL_PollEvent(&e)) {
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
