#include "engine/sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/assets.h"
#include "engine/sdl/oncesound.h"
#include "engine/sdl/quiet.h"
#include "engine/sdl/soundstream.h"

namespace engine::sdl {
namespace {
bool valid(int channel) { return channel >= 1 && channel <= MixerAudio::channels; }

// SDL_mixer says when a channel is done, on its thread and with no user data.
std::atomic<Uint32> mixerQuietEvent{0};
void channelDone(int) {
    SDL_Event e{};
    e.type = mixerQuietEvent.load();
    if (e.type != 0) SDL_PushEvent(&e);
}
}  // namespace

Uint32 MixerAudio::quietEvent() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

std::unique_ptr<MixerAudio> MixerAudio::open(std::vector<std::filesystem::path> assetRoots,
                                             std::string& error, Say say) {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio(std::move(assetRoots), std::move(say)));
    if (!audio->openMixer(error)) return nullptr;  // its destructor quits the subsystem
    audio->closeMixerIfQuiet();
    return audio;
}

MixerAudio::MixerAudio(std::vector<std::filesystem::path> assetRoots, Say say)
    : roots_(std::move(assetRoots)),
      say_(std::move(say)),
      prompt_(std::make_unique<PromptOutput>(soundFormat, quietEvent())),
      silence_(silentChunk(soundFormat)) {
    volumes_.fill(MIX_MAX_VOLUME);
    mixerQuietEvent = quietEvent();
}

MixerAudio::~MixerAudio() {
    prompt_.reset();
    streams_.clear();
    if (mixerOpen_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    for (auto& [path, chunk] : sounds_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    if (silence_) Mix_FreeChunk(silence_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::openMixer(std::string& error) {
    if (mixerOpen_) return true;
    // No changes allowed: SDL converts, so that the chunks made for soundFormat fit.
    const auto tryOpen = [] {
        return Mix_OpenAudioDevice(soundFormat.rate, soundFormat.format, soundFormat.channels,
                                   musicBufferFrames, nullptr, 0) == 0;
    };
    bool opened = tryOpen();
    if (!opened && prompt_->open()) {
        // A driver that opens one device at a time: the music goes before a touch sound.
        prompt_->close();
        opened = tryOpen();
    }
    if (!opened) {
        error = Mix_GetError();
        return false;
    }
    mixerOpen_ = true;
    Mix_AllocateChannels(channels);
    Mix_ReserveChannels(reserved_);
    for (int c = 0; c < channels; ++c) Mix_Volume(c, volumes_[static_cast<size_t>(c)]);
    Mix_ChannelFinished(channelDone);
    return true;
}

void MixerAudio::closeMixerIfQuiet() {
    if (!mixerOpen_ || Mix_Playing(-1) > 0) return;
    streams_.clear();
    Mix_CloseAudio();
    mixerOpen_ = false;
}

void MixerAudio::closeIfQuiet() {
    prompt_->closeIfQuiet();
    closeMixerIfQuiet();
}

void MixerAudio::reserveChannels(int count) {
    reserved_ = std::clamp(count, 0, channels);
    if (mixerOpen_) Mix_ReserveChannels(reserved_);
}

void MixerAudio::setVolume(int channel, double volume) {
    if (!valid(channel)) return;
    const int v = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    volumes_[static_cast<size_t>(channel - 1)] = v;
    if (mixerOpen_) Mix_Volume(channel - 1, v);
    prompt_->setVolume(channel - 1, v);
}

void MixerAudio::cannotPlay(const std::string& path, const std::string& why) {
    // insert() tells whether the path is new, so a sound asked for again and again is reported
    // once.
    if (!told_.insert(path).second) return;
    if (say_) say_("cannot play \"" + path + "\": " + why);
}

void MixerAudio::cannotOpen(const std::string& why) {
    if (toldClosed_) return;
    toldClosed_ = true;
    if (say_) say_("the audio device cannot be opened again (" + why + "); sounds are not heard");
}

Mix_Chunk* MixerAudio::sound(const std::string& path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string why;
    if (const std::filesystem::path file = findAsset(path, roots_); file.empty()) {
        why = "there is no such file";
    } else {
        chunk = decodeOnce(file, soundFormat, why);
    }
    if (!chunk) cannotPlay(path, why);
    sounds_[path] = chunk;
    return chunk;
}

void MixerAudio::stream(int channel, const std::string& path) {
    std::string why;
    const std::filesystem::path file = findAsset(path, roots_);
    std::unique_ptr<SoundStream> s;
    if (file.empty()) {
        why = "there is no such file";
    } else if (!silence_) {
        why = "no memory for its stream";
    } else {
        s = openSoundStream(file, why);
    }
    if (s) {
        std::unique_ptr<ChannelStream> playing =
            ChannelStream::start(channel - 1, std::move(s), silence_, soundFormat, why);
        if (playing) {
            streams_[channel] = std::move(playing);
            return;
        }
    }
    cannotPlay(path, why);
}

void MixerAudio::halt(int channel) {
    prompt_->stop(channel - 1);
    streams_.erase(channel);
    if (mixerOpen_) Mix_HaltChannel(channel - 1);
}

void MixerAudio::play(int channel, const std::string& path, int loops) {
    if (!valid(channel)) return;
    halt(channel);
    std::string error;
    if (loops == 0) {
        // A driver that opens one device at a time plays it with the music, if it can.
        Mix_Chunk* chunk = sound(path);
        if (chunk && !prompt_->play(channel - 1, chunk, error)) {
            if (openMixer(error)) {
                error.clear();
                Mix_PlayChannel(channel - 1, chunk, 0);
            } else {
                cannotOpen(error);
            }
        }
    } else if (!openMixer(error)) {
        cannotOpen(error);
    } else if (loops < 0 && streamable(path)) {
        stream(channel, path);
    } else if (Mix_Chunk* chunk = sound(path)) {
        Mix_PlayChannel(channel - 1, chunk, loops);
    }
    if (error.empty()) toldClosed_ = false;
    closeMixerIfQuiet();
}

void MixerAudio::stop(int channel) {
    if (!valid(channel)) return;
    halt(channel);
    closeMixerIfQuiet();
}

bool MixerAudio::isPlaying(int channel) const {
    if (!valid(channel)) return false;
    return prompt_->playing(channel - 1) || (mixerOpen_ && Mix_Playing(channel - 1) != 0);
}

}  // namespace engine::sdl
