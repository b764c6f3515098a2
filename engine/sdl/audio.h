#pragma once

// Sound through SDL2. The game's channels count from 1; each plays one sound at a time,
// once or looped, at its own volume. Two devices, each open only while something plays on
// it, so that silence costs nothing:
//
//   sounds played once (the touch)   PromptOutput: a short buffer, heard at once; the
//                                    sound decoded whole, within limits (oncesound.h)
//   sounds looped (the music)        SDL2_mixer: a long buffer, the machine woken seldom;
//                                    streamed from its file a piece at a time
//
// A device that falls quiet pushes quietEvent(); the loop then calls closeIfQuiet.

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/sdl/channelstream.h"
#include "engine/sdl/promptoutput.h"

namespace engine::sdl {

class MixerAudio : public Audio {
  public:
    // Where the one line about a sound that cannot be played goes.
    using Say = std::function<void(const std::string&)>;

    // Opens the music's device once, to know there is one, and closes it until something
    // plays; null, with the reason in error, when there is none.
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

    // The event type a device pushes, from its own thread, once it has fallen quiet.
    static Uint32 quietEvent();
    // Closes each device nothing plays on (the prompt one once its last sound is heard).
    void closeIfQuiet();
    bool musicDeviceOpen() const { return mixerOpen_; }
    bool promptDeviceOpen() const { return prompt_->open(); }
    PromptOutput& prompt() { return *prompt_; }

    static constexpr int channels = 16;
    // The music's device buffer: 186 ms at 44.1 kHz, a few wake-ups a second.
    static constexpr int musicBufferFrames = 8192;

  private:
    explicit MixerAudio(std::vector<std::filesystem::path> assetRoots, Say say);
    bool openMixer(std::string& error);
    void closeMixerIfQuiet();
    void halt(int channel);
    Mix_Chunk* sound(const std::string& path);
    void stream(int channel, const std::string& path);
    void cannotPlay(const std::string& path, const std::string& why);
    void cannotOpen(const std::string& why);

    std::vector<std::filesystem::path> roots_;
    Say say_;
    std::unique_ptr<PromptOutput> prompt_;  // closed before the chunks it plays go
    bool mixerOpen_ = false;
    bool toldClosed_ = false;  // the line about a device that would not open again
    int reserved_ = 0;
    std::array<int, channels> volumes_{};
    Mix_Chunk* silence_ = nullptr;
    std::map<std::string, Mix_Chunk*> sounds_;  // null: cannot be played, not tried again
    std::map<int, std::unique_ptr<ChannelStream>> streams_;
    std::set<std::string> told_;
};

}  // namespace engine::sdl
