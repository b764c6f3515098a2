#pragma once

// The game's two sounds: music looped on channel 1, the touch sound on channel 2. Both
// are silent while soundOn is false.

#include <string>

namespace sfx {
inline constexpr int musicChannel = 1;
inline constexpr int touchChannel = 2;
inline constexpr double musicVolume = 0.2;
inline constexpr double touchVolume = 0.7;

// The file the game asks to play for a sound ("music": "assets/audio/music.ogg"), in
// the platform's format.
std::string soundFile(const char* stem);

void init();
bool playBackgroundMusic();
bool playTouchSound();
// Touch sounds played since start.
int touchSoundsPlayed();
void reset();
}  // namespace sfx
