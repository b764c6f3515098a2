#pragma once

// Sound through SDL2_mixer. The game's channels count from 1; each plays one sound at a
// time, once or looped for ever, at its own volume. A sound looped for ever (the music)
// is streamed from its file, a piece at a time; a sound played once is decoded whole.

#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/sdl/channelstream.h"

namespace engine::sdl {

class MixerAudio : public Audio {
  public:
    // Where the one line about a sound that cannot be played goes.
    using Say = std::function<void(const std::string&)>;

    // Opens the audio device; null, with the reason in error, when there is none.
    static std::unique_ptr<MixerAudio> open(std::vector<std::filesystem::path> assetRoots,
                                            std::string& error, Say say = {});
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void reserveChannels(int count) override;
    void setVolume(int channel, double volume) override;
    // A file that is missing or that cannot be decoded plays nothing, and says so once.
    void play(int channel, const std::string& path, int loops) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;

    static constexpr int channels = 16;

  private:
    MixerAudio(std::vector<std::filesystem::path> assetRoots, Say say, DeviceFormat device);
    Mix_Chunk* sound(const std::string& path);
    void stream(int channel, const std::string& path);
    void cannotPlay(const std::string& path, const std::string& why);
    std::vector<std::filesystem::path> roots_;
    Say say_;
    DeviceFormat device_;
    Mix_Chunk* silence_ = nullptr;
    std::map<std::string, Mix_Chunk*> sounds_;  // null: cannot be played, not tried again
    std::map<int, std::unique_ptr<ChannelStream>> streams_;
    std::set<std::string> told_;
};

}  // namespace engine::sdl
