/*
 * Encodes mono float samples with libavcodec and writes them as a marked ADTS stream. writeAac
 * opens the encoder, surrounds or precedes the sound with loop margins or silence, and works out
 * the start mark from that. The callback given to writeAtomically writes the tag first, then feeds
 * the encoder a frame at a time and puts each packet behind its own header. It reports failure by
 * returning false, and the Encoder it uses outlives it.
 */
#include "tools/sound/aacwriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include <array>
#include <cstdint>
#include <string>

namespace sound {
namespace {

constexpr int bitRate = 96000;

// The position in the table is the value the ADTS header stores, so the order must stay: 44100
// gives 4. A rate outside the table gives -1, which writeAac rejects.
int frequencyIndex(int rate) {
    constexpr std::array<int, 13> rates = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                           22050, 16000, 12000, 11025, 8000,  7350};
    for (size_t i = 0; i < rates.size(); ++i) {
        if (rates[i] == rate) return static_cast<int>(i);
    }
    return -1;
}

// The 7-byte ADTS header of one frame without CRC: MPEG-4, AAC-LC, one channel.
std::array<uint8_t, 7> adtsHeader(int frequency, int channels, size_t payload) {
    // ADTS counts the header in the frame length and spreads the 13 bits over three bytes as 2, 8
    // and 3. A payload of 249 gives 256: 0 in the low bits of the fourth byte, 32 in the fifth,
    // 0x1f in the sixth.
    const size_t length = payload + 7;
    const int profile = 1;  // AAC-LC is object type 2, written less one
    return {0xff,
            0xf1,
            static_cast<uint8_t>((profile << 6) | (frequency << 2) | (channels >> 2)),
            static_cast<uint8_t>(((channels & 3) << 6) | (length >> 11)),
            static_cast<uint8_t>((length >> 3) & 0xff),
            static_cast<uint8_t>(((length & 7) << 5) | 0x1f),
            0xfc};
}

// Four bytes of seven bits, highest first, with the top bit clear as ID3 requires: 300 becomes 0,
// 0, 2, 44. Bits from 2^28 up are dropped.
void syncsafe(std::string& out, size_t v) {
    for (int shift = 21; shift >= 0; shift -= 7) out += static_cast<char>((v >> shift) & 0x7f);
}

// An ID3v2.4 tag of two user text frames: where the sound starts and how long it is.
std::string markTag(long long start, long long length) {
    std::string frames;
    for (const auto& [name, value] :
         {std::pair<std::string, long long>{"SOUND_START", start}, {"SOUND_LENGTH", length}}) {
        // The leading 3 marks UTF-8 text. The separator is added as a char, since a string literal
        // holding just a NUL would append nothing.
        const std::string body = std::string(1, '\3') + name + '\0' + std::to_string(value);
        frames += "TXXX";
        syncsafe(frames, body.size());
        frames += std::string(2, '\0');
        frames += body;
    }
    std::string tag = "ID3";
    tag += std::string{'\4', '\0', '\0'};
    syncsafe(tag, frames.size());
    return tag + frames;
}

struct Encoder {
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~Encoder() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    }
};

}  // namespace

void writeAac(const std::vector<float>& samples, int sampleRate, Playing playing,
              const std::filesystem::path& file) {
    av_log_set_level(AV_LOG_ERROR);  // the encoder's statistics are not ours to print
    const int frequency = frequencyIndex(sampleRate);
    const AVCodec* aac = avcodec_find_encoder_by_name("aac");
    if (frequency < 0 || !aac || samples.empty())
        throw WriteError("the AAC encoder cannot take these samples for " + file.string());
    Encoder e;
    e.codec = avcodec_alloc_context3(aac);
    if (!e.codec) throw WriteError("no memory to encode " + file.string());
    e.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    e.codec->sample_rate = sampleRate;
    e.codec->bit_rate = bitRate;
    e.codec->profile = FF_PROFILE_AAC_LOW;
    e.codec->flags |= AV_CODEC_FLAG_BITEXACT;  // the same file for the same samples
    av_channel_layout_default(&e.codec->ch_layout, 1);
    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    if (avcodec_open2(e.codec, aac, nullptr) < 0 || !e.frame || !e.packet)
        throw WriteError("the AAC encoder refused the settings for " + file.string());

    // What goes into the encoder, and where the sound lies in what comes out.
    std::vector<float> input;
    // Opening the codec fills in initial_padding, so it is read after avcodec_open2. With a
    // padding of 1024, a sound played once starts at 3072 and a loop at 9216.
    long long start = e.codec->initial_padding;
    if (playing == Playing::Looped) {
        const long long n = static_cast<long long>(samples.size());
        // The % operator keeps the sign of i, hence the second step: with n = 5, -1 becomes 4. A
        // loop shorter than the margin is repeated as often as needed.
        for (long long i = -loopMargin; i < n + loopMargin; ++i)
            input.push_back(samples[static_cast<size_t>(((i % n) + n) % n)]);
        start += loopMargin;
    } else {
        input.assign(onceLeadIn, 0.0f);
        input.insert(input.end(), samples.begin(), samples.end());
        start += onceLeadIn;
    }
    const std::string tag = markTag(start, static_cast<long long>(samples.size()));

    writeAtomically(file, [&](FILE* out) {
        bool ok = std::fwrite(tag.data(), 1, tag.size(), out) == tag.size();
        auto drain = [&] {
            while (avcodec_receive_packet(e.codec, e.packet) == 0) {
                const auto header = adtsHeader(frequency, 1, static_cast<size_t>(e.packet->size));
                ok = ok && std::fwrite(header.data(), 1, header.size(), out) == header.size() &&
                     std::fwrite(e.packet->data, 1, static_cast<size_t>(e.packet->size), out) ==
                         static_cast<size_t>(e.packet->size);
                av_packet_unref(e.packet);
            }
        };
        const size_t frameSize = static_cast<size_t>(e.codec->frame_size);
        for (size_t at = 0; at < input.size() && ok; at += frameSize) {
            const size_t n = std::min(frameSize, input.size() - at);
            // Unref resets the format and layout too, so they are set again before
            // av_frame_get_buffer, which sizes a new buffer from them.
            av_frame_unref(e.frame);
            e.frame->nb_samples = static_cast<int>(n);
            e.frame->format = e.codec->sample_fmt;
            e.frame->sample_rate = sampleRate;
            e.frame->pts = static_cast<int64_t>(at);
            if (av_channel_layout_copy(&e.frame->ch_layout, &e.codec->ch_layout) < 0 ||
                av_frame_get_buffer(e.frame, 0) < 0)
                return false;
            std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(at), n,
                        reinterpret_cast<float*>(e.frame->data[0]));
            if (avcodec_send_frame(e.codec, e.frame) < 0) return false;
            drain();
        }
        // A null frame ends the input. The encoder then gives out the packets it still holds, so
        // without this last drain the end of the stream would be lost.
        if (avcodec_send_frame(e.codec, nullptr) < 0) return false;
        drain();
        return ok;
    });
}

}  // namespace sound
