#include "engine/sdl/oncesound.h"

#include <SDL.h>

#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/sdl/soundstream.h"

namespace engine::sdl {
namespace {

constexpr size_t blockFrames = 2048;

std::string megabytes(uintmax_t bytes) {
    return std::to_string((bytes + (1u << 19)) >> 20) + " MB";
}

double seconds(uint32_t bytes, const DeviceFormat& device) {
    const int frame = device.channels * static_cast<int>(SDL_AUDIO_BITSIZE(device.format) / 8);
    return static_cast<double>(bytes) / frame / device.rate;
}

std::string tooLong(const DeviceFormat& device) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.1f", seconds(largestOnceBytes, device));
    return std::string("it is longer than the ") + limit + " s a sound played once may last";
}

// What the converter holds, as a chunk of its own.
Mix_Chunk* drain(SDL_AudioStream* convert, std::string& error) {
    SDL_AudioStreamFlush(convert);
    const int length = SDL_AudioStreamAvailable(convert);
    auto* bytes =
        length > 0 ? static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(length))) : nullptr;
    if (!bytes) {
        error = "it decodes to no samples";
        return nullptr;
    }
    const int got = SDL_AudioStreamGet(convert, bytes, length);
    return ownedChunk(bytes, static_cast<Uint32>(got > 0 ? got : 0));
}

struct Converter {
    SDL_AudioStream* stream;
    ~Converter() {
        if (stream) SDL_FreeAudioStream(stream);
    }
};

Mix_Chunk* decodeStream(SoundStream& sound, const DeviceFormat& device, std::string& error) {
    const Converter convert{SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(sound.channels()),
                                               sound.rate(), device.format,
                                               static_cast<Uint8>(device.channels), device.rate)};
    if (!convert.stream) {
        error = std::string("cannot convert its samples for the device: ") + SDL_GetError();
        return nullptr;
    }
    std::vector<float> block(blockFrames * static_cast<size_t>(sound.channels()));
    while (const size_t got = sound.read(block.data(), blockFrames)) {
        SDL_AudioStreamPut(
            convert.stream, block.data(),
            static_cast<int>(got * static_cast<size_t>(sound.channels()) * sizeof(float)));
        if (SDL_AudioStreamAvailable(convert.stream) > static_cast<int>(largestOnceBytes)) {
            error = tooLong(device);
            return nullptr;
        }
    }
    return drain(convert.stream, error);
}

Mix_Chunk* decodeWav(const std::filesystem::path& file, const DeviceFormat& device,
                     std::string& error) {
    SDL_AudioSpec wave{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wave, &samples, &length)) {
        error = std::string("not a WAV file SDL reads: ") + SDL_GetError();
        return nullptr;
    }
    const int frame = wave.channels * static_cast<int>(SDL_AUDIO_BITSIZE(wave.format) / 8);
    const double lasts =
        frame > 0 && wave.freq > 0 ? static_cast<double>(length) / frame / wave.freq : 0;
    Mix_Chunk* chunk = nullptr;
    if (lasts > seconds(largestOnceBytes, device)) {
        error = tooLong(device);
    } else if (const Converter convert{
                   SDL_NewAudioStream(wave.format, wave.channels, wave.freq, device.format,
                                      static_cast<Uint8>(device.channels), device.rate)};
               !convert.stream) {
        error = std::string("cannot convert its samples for the device: ") + SDL_GetError();
    } else {
        SDL_AudioStreamPut(convert.stream, samples, static_cast<int>(length));
        chunk = drain(convert.stream, error);
    }
    SDL_FreeWAV(samples);
    return chunk;
}

}  // namespace

Mix_Chunk* decodeOnce(const std::filesystem::path& file, const DeviceFormat& device,
                      std::string& error) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot be read (" + ec.message() + ")";
        return nullptr;
    }
    if (size > largestOnceFile) {
        error = "its file is " + megabytes(size) + ", larger than a sound played once may be (" +
                megabytes(largestOnceFile) + ")";
        return nullptr;
    }
    if (file.extension() == ".wav") return decodeWav(file, device, error);
    std::unique_ptr<SoundStream> sound = openSoundStream(file, error);
    return sound ? decodeStream(*sound, device, error) : nullptr;
}

}  // namespace engine::sdl
