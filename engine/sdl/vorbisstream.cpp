/*
 * Decodes an Ogg Vorbis file piece by piece into interleaved floats through libvorbisfile. Opening
 * fixes the rate and channel count, and reading keeps to that channel count. The end of the file,
 * a decoding error and a change of channels all show as a short read.
 */
#include "engine/sdl/vorbisstream.h"

#include <algorithm>
#include <climits>

namespace engine::sdl {

std::unique_ptr<VorbisStream> VorbisStream::open(const std::filesystem::path& file,
                                                 std::string& error) {
    std::unique_ptr<VorbisStream> s(new VorbisStream());
    // A failed ov_fopen has cleared what it opened itself.
    if (ov_fopen(file.c_str(), &s->file_) != 0) {
        error = "not an Ogg Vorbis file";
        return nullptr;
    }
    // Set only now, so the destructor clears just a file that did open, also when the shape is
    // refused below.
    s->opened_ = true;
    const vorbis_info* info = ov_info(&s->file_, -1);
    if (!info || info->channels < 1 || info->channels > 8 || info->rate < 1000 ||
        info->rate > 384000) {
        error = "an Ogg Vorbis stream of an unplayable shape";
        return nullptr;
    }
    s->rate_ = static_cast<int>(info->rate);
    s->channels_ = info->channels;
    return s;
}

VorbisStream::~VorbisStream() {
    if (opened_) ov_clear(&file_);
}

size_t VorbisStream::read(float* out, size_t frames) {
    size_t done = 0;
    int holes = 0;
    while (done < frames) {
        float** pcm = nullptr;
        int section = 0;
        // The decoder may give fewer frames than asked, hence the loop.
        const int want = static_cast<int>(std::min<size_t>(frames - done, 4096));
        const long got = ov_read_float(&file_, &pcm, want, &section);
        // Up to 15 holes are passed over in one call; the next ends the read.
        if (got == OV_HOLE && ++holes < 16) continue;  // a lost page: the stream goes on
        if (got <= 0) break;
        // A chained stream that changes shape ends the sound where it changes.
        const vorbis_info* info = ov_info(&file_, section);
        if (!info || info->channels != channels_) break;
        for (long i = 0; i < got; ++i) {
            // The decoder keeps each channel apart; in stereo, frame 5 goes to out[10] and
            // out[11].
            for (int c = 0; c < channels_; ++c) out[(done + i) * channels_ + c] = pcm[c][i];
        }
        done += static_cast<size_t>(got);
    }
    return done;
}

bool VorbisStream::rewind() { return ov_raw_seek(&file_, 0) == 0; }

}  // namespace engine::sdl
