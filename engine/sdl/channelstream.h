#pragma once

// Decoded sound into SDL_mixer's channels. A looped sound is streamed: its channel plays
// a silent chunk looped for ever, and an effect on the channel puts the decoded samples
// in place of the silence, converted to the device's format. The channel's volume, its
// halting and its playing state stay SDL_mixer's own, as for any chunk.

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/soundstream.h"

namespace engine::sdl {

struct DeviceFormat {
    int rate = 0;
    SDL_AudioFormat format = 0;
    int channels = 0;
};

// The format every sound is made ready in and every device is opened with: SDL converts
// for the hardware, so that a device opened again plays what was decoded for the first.
constexpr DeviceFormat soundFormat{44100, AUDIO_S16SYS, 2};

class ChannelStream {
  public:
    // Plays the sound looped for ever on the mixer channel (counted from 0), over the
    // silent chunk; null, with the reason, when its samples cannot be converted.
    static std::unique_ptr<ChannelStream> start(int mixerChannel,
                                                std::unique_ptr<SoundStream> sound,
                                                Mix_Chunk* silence, const DeviceFormat& device,
                                                std::string& error);
    // Halts the channel: the audio thread is done with the stream when this returns.
    ~ChannelStream();
    ChannelStream(const ChannelStream&) = delete;
    ChannelStream& operator=(const ChannelStream&) = delete;

  private:
    ChannelStream() = default;
    static void effect(int channel, void* stream, int length, void* self);
    void fill(Uint8* out, int length);

    int channel_ = -1;
    std::unique_ptr<SoundStream> sound_;
    SDL_AudioStream* convert_ = nullptr;
    std::vector<float> block_;
    bool over_ = false;  // the file could not be read again: silence from here on
};

// A chunk that owns its bytes (SDL_malloc'd), freed with it by Mix_FreeChunk.
Mix_Chunk* ownedChunk(Uint8* bytes, Uint32 length);

// A chunk of a few frames of silence in the device's format, for streams to play over.
Mix_Chunk* silentChunk(const DeviceFormat& device);

}  // namespace engine::sdl
