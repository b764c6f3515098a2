#include "engine/sdl/aacstream.h"

#include "engine/sdl/avcodecapi.h"

#include <algorithm>
#include <limits>

namespace engine::sdl {
namespace {
constexpr size_t readSize = 16384;
constexpr size_t largestTag = 1 << 20;  // ours is a few dozen bytes
// Bytes read with no frame decoded before the stream is taken to end there: a file of noise
// costs one read of this much, not a scan of the whole file.
constexpr size_t largestGap = 1 << 20;
// Ours start after the encoder's delay and a margin, a fraction of a second in.
constexpr int latestStartSeconds = 10;
}  // namespace

std::unique_ptr<AacStream> AacStream::open(const std::filesystem::path& file, std::string& error) {
    const AvCodecApi* av = avcodecApi(error);
    if (!av) return nullptr;
    std::unique_ptr<AacStream> s(new AacStream());
    s->av_ = av;
    s->file_ = std::fopen(file.c_str(), "rb");
    if (!s->file_) {
        error = "cannot be read";
        return nullptr;
    }
    uint8_t header[10];
    const size_t got = std::fread(header, 1, sizeof header, s->file_);
    if (const size_t tagSize = id3TagSize(header, got); tagSize > 0) {
        if (tagSize > largestTag) {
            error = "its tag is larger than any sound's mark";
            return nullptr;
        }
        std::vector<uint8_t> tag(tagSize);
        std::copy(header, header + sizeof header, tag.begin());
        if (std::fread(tag.data() + sizeof header, 1, tagSize - sizeof header, s->file_) !=
            tagSize - sizeof header) {
            error = "it ends inside its tag";
            return nullptr;
        }
        if (!readSoundMark(tag.data(), tag.size(), s->mark_, error)) return nullptr;
        s->dataStart_ = static_cast<long>(tagSize);
    }
    const AVCodec* decoder = av->findDecoder(AV_CODEC_ID_AAC);
    if (!decoder || !(s->codec_ = av->allocContext(decoder)) ||
        av->open(s->codec_, decoder, nullptr) < 0 ||
        !(s->parser_ = av->parserInit(AV_CODEC_ID_AAC)) || !(s->packet_ = av->packetAlloc()) ||
        !(s->frame_ = av->frameAlloc())) {
        error = "libavcodec has no AAC decoder to hand";
        return nullptr;
    }
    s->input_.assign(readSize + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    if (!s->restart() || !s->decodeMore()) {
        error = s->gapped_ ? "no AAC audio in its first " + std::to_string(largestGap >> 20) + " MB"
                           : "no AAC audio in it";
        return nullptr;
    }
    s->rate_ = s->codec_->sample_rate;
    s->channels_ = s->codec_->ch_layout.nb_channels;
    // A stretch shorter than a frame is no sound of ours, and looped it would keep the
    // decoder busy starting over.
    const auto frameLength = static_cast<int64_t>(s->pending_.size()) / s->channels_;
    if (s->mark_.length >= 0 && s->mark_.length < frameLength) {
        error = "its SOUND_LENGTH of " + std::to_string(s->mark_.length) +
                " samples is shorter than one AAC frame (" + std::to_string(frameLength) +
                "): the mark is broken";
        return nullptr;
    }
    // A start far into the file would be decoded up to before the first sample is heard.
    if (s->mark_.start > int64_t{latestStartSeconds} * s->rate_) {
        error = "its SOUND_START of " + std::to_string(s->mark_.start) +
                " samples is past its first " + std::to_string(latestStartSeconds) +
                " s: the mark is broken";
        return nullptr;
    }
    // The marked start is reached now, so that a mark past the end is told at once.
    while (s->pendingFirst_ + static_cast<int64_t>(s->pending_.size() / s->channels_) <=
           s->mark_.start) {
        if (!s->decodeMore()) {
            error = "its mark starts after its last sample";
            return nullptr;
        }
    }
    return s;
}

AacStream::~AacStream() {
    // open() may have given up at any step, so these pointers can still be null, which
    // libavcodec's free functions accept.
    if (av_) {
        av_->frameFree(&frame_);
        av_->packetFree(&packet_);
        if (parser_) av_->parserClose(parser_);
        av_->freeContext(&codec_);
    }
    if (file_) std::fclose(file_);
}

bool AacStream::restart() {
    if (std::fseek(file_, dataStart_, SEEK_SET) != 0) return false;
    inputAt_ = inputEnd_ = 0;
    fileDone_ = drained_ = gapped_ = false;
    gap_ = 0;
    av_->flushBuffers(codec_);
    // The parser keeps the bytes of a frame it has begun; a new one starts clean.
    av_->parserClose(parser_);
    parser_ = av_->parserInit(AV_CODEC_ID_AAC);
    pending_.clear();
    pendingAt_ = 0;
    pendingFirst_ = 0;
    delivered_ = 0;
    return parser_ != nullptr;
}

bool AacStream::feed() {
    for (;;) {
        if (inputAt_ == inputEnd_ && !fileDone_) {
            inputAt_ = 0;
            inputEnd_ = gap_ < largestGap ? std::fread(input_.data(), 1, readSize, file_) : 0;
            gap_ += inputEnd_;
            if (inputEnd_ == 0) fileDone_ = true;
            if (gap_ >= largestGap) gapped_ = true;
        }
        uint8_t* data = nullptr;
        int size = 0;
        const int used = av_->parserParse(parser_, codec_, &data, &size,
                                          fileDone_ ? nullptr : input_.data() + inputAt_,
                                          fileDone_ ? 0 : static_cast<int>(inputEnd_ - inputAt_),
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (used < 0) {
            fileDone_ = true;
            inputAt_ = inputEnd_;
        } else {
            inputAt_ += static_cast<size_t>(used);
        }
        if (size > 0) {
            packet_->data = data;
            packet_->size = size;
            // A frame the decoder refuses is skipped; the next one goes on.
            av_->sendPacket(codec_, packet_);
            return true;
        }
        if (fileDone_) {
            if (drained_) return false;
            av_->sendPacket(codec_, nullptr);
            drained_ = true;
            return true;
        }
    }
}

bool AacStream::decodeMore() {
    for (;;) {
        const int r = av_->receiveFrame(codec_, frame_);
        if (r == 0) break;
        if (r == AVERROR_EOF) return false;
        // EAGAIN wants input; any other error was a broken frame, and input goes on.
        if (!feed()) return false;
    }
    gap_ = 0;
    const int count = frame_->nb_samples;
    const int shape = frame_->ch_layout.nb_channels;
    const bool planar = frame_->format == AV_SAMPLE_FMT_FLTP;
    const bool sameShape = channels_ == 0 || (shape == channels_ && frame_->sample_rate == rate_);
    if (!sameShape || shape < 1 || (!planar && frame_->format != AV_SAMPLE_FMT_FLT)) {
        av_->frameUnref(frame_);
        return false;  // a stream that changes shape ends where it changes
    }
    pendingFirst_ += static_cast<int64_t>(pending_.size() / static_cast<size_t>(shape));
    pending_.resize(static_cast<size_t>(count) * static_cast<size_t>(shape));
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < shape; ++c) {
            const float* plane =
                reinterpret_cast<const float*>(frame_->extended_data[planar ? c : 0]);
            pending_[static_cast<size_t>(i * shape + c)] = planar ? plane[i] : plane[i * shape + c];
        }
    }
    pendingAt_ = 0;
    av_->frameUnref(frame_);
    return true;
}

size_t AacStream::read(float* out, size_t frames) {
    const auto channels = static_cast<size_t>(channels_);
    // A negative length means that the sound runs to the end of the stream.
    const int64_t length = mark_.length < 0 ? std::numeric_limits<int64_t>::max() : mark_.length;
    size_t done = 0;
    while (done < frames && delivered_ < length) {
        const size_t count = pending_.size() / channels;
        if (pendingAt_ >= count) {
            if (!decodeMore()) break;
            continue;
        }
        const int64_t position = pendingFirst_ + static_cast<int64_t>(pendingAt_);
        if (position < mark_.start) {
            // A block at 2048 with a start of 2500 is entered at frame 452. A block wholly before
            // the start counts as used up, and the next turn decodes another.
            pendingAt_ = std::min(count, static_cast<size_t>(mark_.start - pendingFirst_));
            continue;
        }
        const size_t n = std::min({frames - done, count - pendingAt_,
                                   static_cast<size_t>(std::min<int64_t>(
                                       length - delivered_, std::numeric_limits<int32_t>::max()))});
        std::copy_n(pending_.begin() + static_cast<std::ptrdiff_t>(pendingAt_ * channels),
                    n * channels, out + done * channels);
        pendingAt_ += n;
        done += n;
        delivered_ += static_cast<int64_t>(n);
    }
    return done;
}

bool AacStream::rewind() { return restart(); }

}  // namespace engine::sdl
