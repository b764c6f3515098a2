#pragma once

// AAC in ADTS read a piece at a time through libavcodec (loaded at the first file): its ADTS parser
// cuts the file into frames and its AAC decoder decodes them. Only the stretch our sound tool
// marked (engine/sdl/soundmark.h) is the sound: the encoder's delay before it and its padding after
// are skipped, so that a loop repeats the music and nothing else.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/sdl/soundmark.h"
#include "engine/sdl/soundstream.h"

struct AVCodecContext;
struct AVCodecParserContext;
struct AVPacket;
struct AVFrame;

namespace engine::sdl {
struct AvCodecApi;
}

namespace engine::sdl {

class AacStream : public SoundStream {
  public:
    static std::unique_ptr<AacStream> open(const std::filesystem::path& file, std::string& error);
    ~AacStream() override;
    AacStream(const AacStream&) = delete;
    AacStream& operator=(const AacStream&) = delete;

    int rate() const override { return rate_; }
    int channels() const override { return channels_; }
    size_t read(float* out, size_t frames) override;
    bool rewind() override;

    const SoundMark& mark() const { return mark_; }

  private:
    AacStream() = default;
    // The file back at its first frame, the decoder as new.
    bool restart();
    // The next decoded frame into pending_; false at the end of the file.
    bool decodeMore();
    bool feed();

    const AvCodecApi* av_ = nullptr;
    FILE* file_ = nullptr;
    long dataStart_ = 0;  // after the tag
    SoundMark mark_;
    AVCodecContext* codec_ = nullptr;
    AVCodecParserContext* parser_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    std::vector<uint8_t> input_;
    size_t inputAt_ = 0, inputEnd_ = 0;
    bool fileDone_ = false, drained_ = false;
    size_t gap_ = 0;       // bytes read since the last frame decoded
    bool gapped_ = false;  // the file was given up on for want of a frame
    int rate_ = 0, channels_ = 0;
    std::vector<float> pending_;  // interleaved frames of the last decoded AAC frame
    size_t pendingAt_ = 0;        // frames of it already taken
    int64_t pendingFirst_ = 0;    // the stream position of its first frame
    int64_t delivered_ = 0;       // frames of the marked sound read since the start
};

}  // namespace engine::sdl
