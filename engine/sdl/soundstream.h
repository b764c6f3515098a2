#pragma once

// Sound files decoded a piece at a time, so that a long music costs a buffer rather than
// the whole decoded file.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::sdl {

class SoundStream {
  public:
    virtual ~SoundStream() = default;
    virtual int rate() const = 0;
    virtual int channels() const = 0;
    // Up to `frames` frames of interleaved samples in -1..1; fewer only at the end of the
    // sound, 0 once it is over.
    virtual size_t read(float* out, size_t frames) = 0;
    // Back to the sound's first sample; false when the file cannot be read again.
    virtual bool rewind() = 0;
};

// Whether files named so have a stream decoder here (".ogg", ".aac").
bool streamable(const std::string& path);

// The file ready to read, its shape known; null, with the reason, when it
// cannot be decoded.
std::unique_ptr<SoundStream> openSoundStream(const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
