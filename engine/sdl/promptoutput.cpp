#include "engine/sdl/promptoutput.h"

#include <algorithm>

namespace engine::sdl {
namespace {
bool valid(int channel) { return channel >= 0 && channel < PromptOutput::channels; }
}  // namespace

PromptOutput::PromptOutput(const DeviceFormat& format, Uint32 quietEvent)
    : format_(format), quietEvent_(quietEvent) {
    volumes_.fill(MIX_MAX_VOLUME);
}

PromptOutput::~PromptOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
}

bool PromptOutput::play(int channel, const Mix_Chunk* chunk, std::string& error) {
    if (!valid(channel) || !chunk) return false;
    if (!device_) {
        SDL_AudioSpec want{};
        want.freq = format_.rate;
        want.format = format_.format;
        want.channels = static_cast<Uint8>(format_.channels);
        want.samples = bufferFrames;
        want.callback = mix;
        want.userdata = this;
        // No changes allowed: SDL converts, so that chunks made for the format play as made.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (!device_) {
            error = SDL_GetError();
            return false;
        }
        voices_ = {};
        SDL_PauseAudioDevice(device_, 0);
    }
    SDL_LockAudioDevice(device_);
    voices_[static_cast<size_t>(channel)] = {chunk, 0};
    quietBuffers_ = 0;
    SDL_UnlockAudioDevice(device_);
    return true;
}

void PromptOutput::stop(int channel) {
    if (!valid(channel) || !device_) return;
    SDL_LockAudioDevice(device_);
    voices_[static_cast<size_t>(channel)] = {};
    SDL_UnlockAudioDevice(device_);
}

bool PromptOutput::playing(int channel) const {
    if (!valid(channel) || !device_) return false;
    SDL_LockAudioDevice(device_);
    const bool on = voices_[static_cast<size_t>(channel)].chunk != nullptr;
    SDL_UnlockAudioDevice(device_);
    return on;
}

void PromptOutput::setVolume(int channel, int volume) {
    if (!valid(channel)) return;
    if (device_) SDL_LockAudioDevice(device_);
    volumes_[static_cast<size_t>(channel)] = std::clamp(volume, 0, MIX_MAX_VOLUME);
    if (device_) SDL_UnlockAudioDevice(device_);
}

void PromptOutput::closeIfQuiet() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    const bool quiet = quietBuffers_ >= lingerBuffers;
    SDL_UnlockAudioDevice(device_);
    if (quiet) close();
}

void PromptOutput::close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void PromptOutput::listen(Listener listener, void* user) {
    if (device_) SDL_LockAudioDevice(device_);
    listener_ = listener;
    listenerUser_ = user;
    if (device_) SDL_UnlockAudioDevice(device_);
}

void PromptOutput::mix(void* self, Uint8* stream, int length) {
    static_cast<PromptOutput*>(self)->mixInto(stream, length);
}

void PromptOutput::mixInto(Uint8* stream, int length) {
    SDL_memset(stream, 0, static_cast<size_t>(length));  // signed samples: 0 is silence
    bool sounding = false;
    for (size_t c = 0; c < voices_.size(); ++c) {
        Voice& v = voices_[c];
        if (!v.chunk) continue;
        sounding = true;
        const Uint32 n = std::min(static_cast<Uint32>(length), v.chunk->alen - v.at);
        SDL_MixAudioFormat(stream, v.chunk->abuf + v.at, format_.format, n, volumes_[c]);
        v.at += n;
        if (v.at >= v.chunk->alen) v = {};
    }
    if (listener_) listener_(listenerUser_, stream, length);
    if (sounding) {
        quietBuffers_ = 0;
    } else if (quietBuffers_ < lingerBuffers && ++quietBuffers_ == lingerBuffers) {
        SDL_Event e{};
        e.type = quietEvent_;
        SDL_PushEvent(&e);
    }
}

}  // namespace engine::sdl
