#include "engine/sdl/channelstream.h"

#include <cstring>

namespace engine::sdl {
namespace {
constexpr size_t blockFrames = 2048;
// Rewinds in one buffer: a loop so short that it needs more is broken, and the rest of the
// buffer is silence rather than a busy core.
constexpr int mostRewinds = 16;

SDL_AudioStream* converter(const SoundStream& sound, const DeviceFormat& device) {
    return SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(sound.channels()), sound.rate(),
                              device.format, static_cast<Uint8>(device.channels), device.rate);
}
}  // namespace

Mix_Chunk* ownedChunk(Uint8* bytes, Uint32 length) {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(bytes);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the bytes too
    chunk->abuf = bytes;
    chunk->alen = length;
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

std::unique_ptr<ChannelStream> ChannelStream::start(int mixerChannel,
                                                    std::unique_ptr<SoundStream> sound,
                                                    Mix_Chunk* silence, const DeviceFormat& device,
                                                    std::string& error) {
    std::unique_ptr<ChannelStream> s(new ChannelStream());
    s->convert_ = converter(*sound, device);
    if (!s->convert_) {
        error = std::string("cannot convert its samples for the device: ") + SDL_GetError();
        return nullptr;
    }
    // Whatever fill() uses is in place before the effect is registered, since the audio thread may
    // call it as soon as the channel plays. The channel count is read before the sound is moved
    // away. Two channels make 2048 * 2 = 4096 floats.
    s->block_.resize(blockFrames * static_cast<size_t>(sound->channels()));
    s->sound_ = std::move(sound);
    Mix_HaltChannel(mixerChannel);
    // On a halted channel the effect stays registered through the start of the play.
    if (Mix_RegisterEffect(mixerChannel, effect, nullptr, s.get()) == 0) {
        error = std::string("the mixer refused to stream it: ") + Mix_GetError();
        return nullptr;
    }
    // Set only once the effect is registered: after an earlier failure the destructor leaves the
    // channel alone, after a later one it takes the effect off.
    s->channel_ = mixerChannel;
    if (Mix_PlayChannel(mixerChannel, silence, -1) < 0) {
        error = std::string("the mixer refused to play it: ") + Mix_GetError();
        return nullptr;
    }
    return s;
}

ChannelStream::~ChannelStream() {
    if (channel_ >= 0) {
        // Halting comes first, so that the mixer no longer calls fill() when the converter is
        // freed below.
        Mix_HaltChannel(channel_);
        Mix_UnregisterEffect(channel_, effect);  // already gone when the channel was playing
    }
    if (convert_) SDL_FreeAudioStream(convert_);
}

void ChannelStream::effect(int, void* stream, int length, void* self) {
    static_cast<ChannelStream*>(self)->fill(static_cast<Uint8*>(stream), length);
}

void ChannelStream::fill(Uint8* out, int length) {
    bool rewound = false;
    int rewinds = 0;
    while (!over_ && SDL_AudioStreamAvailable(convert_) < length && rewinds <= mostRewinds) {
        const size_t got = sound_->read(block_.data(), blockFrames);
        if (got == 0) {
            // The loop point: straight on from the first sample, in the same conversion,
            // so that nothing is lost or doubled there. A sound that gives nothing after a
            // rewind has nothing to loop.
            if (rewound || !sound_->rewind()) over_ = true;
            rewound = true;
            ++rewinds;
            continue;
        }
        rewound = false;
        const int bytes =
            static_cast<int>(got * static_cast<size_t>(sound_->channels()) * sizeof(float));
        if (SDL_AudioStreamPut(convert_, block_.data(), bytes) != 0) over_ = true;
    }
    const int got = SDL_AudioStreamGet(convert_, out, length);
    const int filled = got < 0 ? 0 : got;
    if (filled < length) std::memset(out + filled, 0, static_cast<size_t>(length - filled));
}

Mix_Chunk* silentChunk(const DeviceFormat& device) {
    // For 2 channels of 16 bits this is 4096 * 2 * 2 = 16384 bytes.
    const Uint32 length = 4096u * static_cast<Uint32>(device.channels) *
                          static_cast<Uint32>(SDL_AUDIO_BITSIZE(device.format) / 8);
    auto* bytes = static_cast<Uint8*>(SDL_calloc(1, length));
    return bytes ? ownedChunk(bytes, length) : nullptr;
}

}  // namespace engine::sdl
