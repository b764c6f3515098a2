/*
 * Declares a sound stream that decodes from one OggVorbis_File; with the constructor private,
 * open() is how callers get an instance.
 */
#pragma once

// Ogg Vorbis files read a piece at a time through libvorbisfile.

#include <vorbis/vorbisfile.h>

#include <memory>

#include "engine/sdl/soundstream.h"

namespace engine::sdl {

class VorbisStream : public SoundStream {
  public:
    static std::unique_ptr<VorbisStream> open(const std::filesystem::path& file,
                                              std::string& error);
    ~VorbisStream() override;
    // The decoder state holds pointers to its own buffers, so a copied stream would share them
    // with the first.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int rate() const override { return rate_; }
    int channels() const override { return channels_; }
    size_t read(float* out, size_t frames) override;
    bool rewind() override;

  private:
    VorbisStream() = default;
    OggVorbis_File file_{};
    bool opened_ = false;
    int rate_ = 0;
    int channels_ = 0;
};

}  // namespace engine::sdl
