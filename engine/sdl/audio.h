#pragma once

// Sound through SDL2_mixer. The game's channels count from 1; each plays one sound at a
// time, once or looped for ever, at its own volume.

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine::sdl {

class MixerAudio : public Audio {
  public:
    // Opens the audio device; null, with the reason in error, when there is none.
    static std::unique_ptr<MixerAudio> open(std::vector<std::filesystem::path> assetRoots,
                                            std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void reserveChannels(int count) override;
    void setVolume(int channel, double volume) override;
    // A file that is missing or that this platform cannot decode plays nothing.
    void play(int channel, const std::string& path, int loops) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;

    static constexpr int channels = 16;

  private:
    explicit MixerAudio(std::vector<std::filesystem::path> assetRoots);
    Mix_Chunk* sound(const std::string& path);
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, Mix_Chunk*> sounds_;  // null: cannot be played, not tried again
};

}  // namespace engine::sdl
