#pragma once

// Sound through the browser's Web Audio. The game's channels count from 1; each plays one
// sound at a time, once or looped for ever, at its own volume. Browsers let sound start
// only after the first touch or key; what is asked before then starts with it.

#include <string>

#include "engine/audio.h"

namespace engine::web {

class WebAudio : public Audio {
  public:
    void reserveChannels(int count) override { reserved_ = count; }
    void setVolume(int channel, double volume) override;
    // The file asked for, or the same sound in the other format where the browser cannot
    // play the asked one; a file the site does not have plays nothing.
    void play(int channel, const std::string& path, int loops) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;

    // The file play plays for the path asked, whether or not the site has it.
    static std::string fileFor(const std::string& path);

    static constexpr int channels = 16;

  private:
    int reserved_ = 0;
};

}  // namespace engine::web
