#include "app/sfx.h"

#include <string>

#include "app/gamesettings.h"
#include "engine/engine.h"

namespace sfx {
namespace {
int touches = 0;
}  // namespace

std::string soundFile(const char* stem) {
    const bool ios = engine::Engine::current().native().platform == "ios";
    return std::string("assets/audio/") + stem + (ios ? ".aac" : ".ogg");
}

void init() {
    engine::Audio& audio = engine::Engine::current().audio();
    audio.reserveChannels(2);
    audio.setVolume(musicChannel, musicVolume);
    audio.setVolume(touchChannel, touchVolume);
}

bool playBackgroundMusic() {
    if (!gamesettings().soundOn) return false;
    engine::Audio& audio = engine::Engine::current().audio();
    // Music already playing is left alone, so repeated calls do not restart it; -1 loops it
    // without end.
    if (!audio.isPlaying(musicChannel)) audio.play(musicChannel, soundFile("music"), -1);
    return true;
}

bool playTouchSound() {
    if (!gamesettings().soundOn) return false;
    engine::Engine::current().audio().play(touchChannel, soundFile("touch"), 0);
    // Touches made with the sound off are not counted.
    ++touches;
    return true;
}

int touchSoundsPlayed() { return touches; }

void reset() { touches = 0; }

}  // namespace sfx
