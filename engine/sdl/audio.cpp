#include "engine/sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/sdl/quiet.h"

namespace engine::sdl {
namespace {
bool valid(int channel) { return channel >= 1 && channel <= MixerAudio::channels; }
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::vector<std::filesystem::path> assetRoots,
                                             std::string& error) {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(assetRoots)));
}

MixerAudio::MixerAudio(std::vector<std::filesystem::path> assetRoots)
    : roots_(std::move(assetRoots)) {}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : sounds_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::reserveChannels(int count) { Mix_ReserveChannels(std::clamp(count, 0, channels)); }

void MixerAudio::setVolume(int channel, double volume) {
    if (!valid(channel)) return;
    Mix_Volume(channel - 1,
               static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

Mix_Chunk* MixerAudio::sound(const std::string& path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    const std::filesystem::path file = findAsset(path, roots_);
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.string().c_str());
    sounds_[path] = chunk;
    return chunk;
}

void MixerAudio::play(int channel, const std::string& path, int loops) {
    if (!valid(channel)) return;
    Mix_HaltChannel(channel - 1);
    if (Mix_Chunk* chunk = sound(path)) Mix_PlayChannel(channel - 1, chunk, loops);
}

void MixerAudio::stop(int channel) {
    if (valid(channel)) Mix_HaltChannel(channel - 1);
}

bool MixerAudio::isPlaying(int channel) const {
    return valid(channel) && Mix_Playing(channel - 1) != 0;
}

}  // namespace engine::sdl
