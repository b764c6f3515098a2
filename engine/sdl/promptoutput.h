#pragma once

// Sounds played once (a touch) on a device of their own with a short buffer, mixed here:
// one is heard within a few hundredths of a second of its play, while the music's device
// keeps a long buffer that wakes the machine seldom. The device is open only while a
// sound plays and for a few buffers after, so that its end is heard; then it tells the
// loop (an event), which closes it, and silence costs no thread a wake-up.

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <string>

#include "engine/sdl/channelstream.h"

namespace engine::sdl {

class PromptOutput {
  public:
    static constexpr Uint16 bufferFrames = 1024;  // 23 ms at 44.1 kHz
    // Silent buffers after the last sound before the loop is told: its end is heard.
    static constexpr int lingerBuffers = 4;
    static constexpr int channels = 16;

    // quietEvent: the event type pushed once the device has fallen quiet.
    PromptOutput(const DeviceFormat& format, Uint32 quietEvent);
    ~PromptOutput();
    PromptOutput(const PromptOutput&) = delete;
    PromptOutput& operator=(const PromptOutput&) = delete;

    // Plays the chunk once on the channel (counted from 0), in place of what it played,
    // the device opened first when it is closed; false, with the reason, when it cannot
    // be. The chunk must outlive its play.
    bool play(int channel, const Mix_Chunk* chunk, std::string& error);
    void stop(int channel);
    bool playing(int channel) const;
    // 0 to MIX_MAX_VOLUME.
    void setVolume(int channel, int volume);
    bool open() const { return device_ != 0; }
    // Closes the device when nothing has played on it for its last few buffers.
    void closeIfQuiet();
    // Closes it whatever plays (for a driver that opens only one device at a time).
    void close();

    // Handed every buffer mixed, on the audio thread (for tests).
    using Listener = void (*)(void* user, const Uint8* mixed, int length);
    void listen(Listener listener, void* user);

  private:
    struct Voice {
        const Mix_Chunk* chunk = nullptr;
        Uint32 at = 0;  // bytes already played
    };
    static void mix(void* self, Uint8* stream, int length);
    void mixInto(Uint8* stream, int length);

    DeviceFormat format_;
    Uint32 quietEvent_;
    SDL_AudioDeviceID device_ = 0;
    // The rest is shared with the audio thread, under the device's lock.
    std::array<Voice, channels> voices_{};
    std::array<int, channels> volumes_{};
    int quietBuffers_ = lingerBuffers;
    Listener listener_ = nullptr;
    void* listenerUser_ = nullptr;
};

}  // namespace engine::sdl
