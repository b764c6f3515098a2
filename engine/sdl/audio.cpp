/*
 * Plays sounds on SDL2_mixer's channels, either streamed or from a chunk decoded whole. For an
 * endless loop of a streamable path play() goes to stream(), which keeps one ChannelStream for the
 * channel in streams_; otherwise it takes a chunk from sound(), which caches them by path.
 * Channels count from 1 here and from 0 in the mixer, so a channel is passed on less 1. Both ways
 * end in cannotPlay() when they fail.
 */
#include "engine/sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/sdl/quiet.h"
#include "engine/sdl/soundstream.h"

namespace engine::sdl {
namespace {
bool valid(int channel) { return channel >= 1 && channel <= MixerAudio::channels; }
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::vector<std::filesystem::path> assetRoots,
                                             std::string& error, Say say) {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes the step before, so a caller that gets null has nothing to close.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer may end up with another format than the one asked for, so the real one is queried,
    // and streams convert to that.
    DeviceFormat device;
    DeviceFormat::query(device);
    Mix_AllocateChannels(channels);
    return std::unique_ptr<MixerAudio>(
        new MixerAudio(std::move(assetRoots), std::move(say), device));
}

MixerAudio::MixerAudio(std::vector<std::filesystem::path> assetRoots, Say say, DeviceFormat device)
    : roots_(std::move(assetRoots)),
      say_(std::move(say)),
      device_(device),
      silence_(silentChunk(device_)) {}

MixerAudio::~MixerAudio() {
    // The order matters: the streams go first because their destructors call the mixer and their
    // channels loop silence_. The chunks are freed once no channel plays them, and the mixer
    // closes last.
    streams_.clear();
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : sounds_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    if (silence_) Mix_FreeChunk(silence_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::reserveChannels(int count) { Mix_ReserveChannels(std::clamp(count, 0, channels)); }

void MixerAudio::setVolume(int channel, double volume) {
    if (!valid(channel)) return;
    Mix_Volume(channel - 1,
               static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void MixerAudio::cannotPlay(const std::string& path, const std::string& why) {
    // insert() tells whether the path is new, so a sound asked for again and again is reported
    // once.
    if (!told_.insert(path).second) return;
    if (say_) say_("cannot play \"" + path + "\": " + why);
}

Mix_Chunk* MixerAudio::sound(const std::string& path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string why;
    if (const std::filesystem::path file = findAsset(path, roots_); file.empty()) {
        why = "there is no such file";
    } else if (!streamable(path)) {
        chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) why = Mix_GetError();
    } else if (std::unique_ptr<SoundStream> s = openSoundStream(file, why)) {
        chunk = decodeWhole(*s, device_, why);
    }
    if (!chunk) cannotPlay(path, why);
    // A null is stored too, so a file that failed is not searched for and decoded at each play.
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
            ChannelStream::start(channel - 1, std::move(s), silence_, device_, why);
        if (playing) {
            // play() has already erased the channel's former stream. Were it still here, this
            // assignment would destroy it, and its destructor would halt the channel that has just
            // started.
            streams_[channel] = std::move(playing);
            return;
        }
    }
    cannotPlay(path, why);
}

void MixerAudio::play(int channel, const std::string& path, int loops) {
    if (!valid(channel)) return;
    streams_.erase(channel);
    Mix_HaltChannel(channel - 1);
    // Other loops use the whole chunk, even endless ones of a path that cannot be streamed. The
    // mixer counts repeats after the first play, so loops of 2 is heard three times.
    if (loops < 0 && streamable(path)) {
        stream(channel, path);
    } else if (Mix_Chunk* chunk = sound(path)) {
        Mix_PlayChannel(channel - 1, chunk, loops);
    }
}

void MixerAudio::stop(int channel) {
    if (!valid(channel)) return;
    streams_.erase(channel);
    Mix_HaltChannel(channel - 1);
}

bool MixerAudio::isPlaying(int channel) const {
    return valid(channel) && Mix_Playing(channel - 1) != 0;
}

}  // namespace engine::sdl
