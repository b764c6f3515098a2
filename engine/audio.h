#pragma once

// Sound channels: a backend plays; without one, plays are only recorded.

#include <map>
#include <string>

namespace engine {

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void reserveChannels(int count) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    // loops: 0 plays once, -1 for ever.
    virtual void play(int channel, const std::string& path, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;

    // Asks of this device what the game asked before it was there, of an audio that only
    // recorded: the channels reserved, the volumes, the loops still playing.
    void takeOver(const Audio& previous);
};

// Keeps what would be heard: a looped sound plays until stopped, a single one is over
// at once.
class RecordingAudio : public Audio {
  public:
    void reserveChannels(int count) override { reserved = count; }
    void setVolume(int channel, double volume) override { volumes[channel] = volume; }
    void play(int channel, const std::string& path, int loops) override {
        ++plays[path];
        if (loops != 0)
            looping[channel] = path;
        else
            looping.erase(channel);
    }
    void stop(int channel) override { looping.erase(channel); }
    bool isPlaying(int channel) const override { return looping.contains(channel); }

    int reserved = 0;
    std::map<int, double> volumes;
    std::map<std::string, int> plays;
    std::map<int, std::string> looping;
};

inline void Audio::takeOver(const Audio& previous) {
    const auto* recorded = dynamic_cast<const RecordingAudio*>(&previous);
    if (!recorded) return;
    if (recorded->reserved > 0) reserveChannels(recorded->reserved);
    for (const auto& [channel, volume] : recorded->volumes) setVolume(channel, volume);
    for (const auto& [channel, path] : recorded->looping) play(channel, path, -1);
}

}  // namespace engine
