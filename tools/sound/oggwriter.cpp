/*
 * Encodes mono samples with libvorbis and packs the result into Ogg pages. Samples go in by
 * chunks; the analysis state yields blocks, the blocks yield packets, and the stream state gathers
 * packets into pages for writePage. Three header packets must come before the audio. The callback
 * has no early return: a failed write only turns ok false, so the clearing calls at its end are
 * still reached.
 */
#include "tools/sound/oggwriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

#include "tools/sound/atomicfile.h"

namespace sound {
namespace {

bool writePage(FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) ==
               static_cast<size_t>(page.body_len);
}

}  // namespace

void writeOgg(const std::vector<float>& samples, int sampleRate,
              const std::filesystem::path& file) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, sampleRate, 0.5f) != 0) {
        vorbis_info_clear(&vi);
        throw WriteError("the Vorbis encoder refused the settings for " + file.string());
    }
    // Clears vi when writeOgg is left, also when writeAtomically throws. The analysis state inside
    // the callback points to vi, so vi has to outlive it.
    struct Cleared {
        vorbis_info* info;
        ~Cleared() { vorbis_info_clear(info); }
    } cleared{&vi};
    writeAtomically(file, [&](FILE* out) {
        vorbis_comment vc;
        vorbis_comment_init(&vc);
        vorbis_comment_add_tag(&vc, "ENCODER", "nimbleroot-sound");
        vorbis_dsp_state vd;
        vorbis_block vb;
        vorbis_analysis_init(&vd, &vi);
        vorbis_block_init(&vd, &vb);
        ogg_stream_state os;
        ogg_stream_init(&os, 0x6e726f6f);  // a fixed serial number keeps the output reproducible

        bool ok = true;
        ogg_page page;
        ogg_packet header, comments, codebooks;
        // The three headers go in this order, and the flush after them makes the audio start on a
        // page of its own, as Vorbis in Ogg requires.
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        while (ogg_stream_flush(&os, &page) != 0) ok = ok && writePage(out, page);

        const size_t chunk = 4096;
        size_t done = 0;
        bool eos = false;
        while (!eos) {
            // 10000 samples go in as 4096, 4096 and 1808, then n is 0. Telling the encoder that 0
            // samples were written marks the end of the stream; empty input gets there at once.
            size_t n = std::min(chunk, samples.size() - done);
            if (n == 0) {
                vorbis_analysis_wrote(&vd, 0);
            } else {
                float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
                for (size_t i = 0; i < n; ++i) buffer[0][i] = samples[done + i];
                vorbis_analysis_wrote(&vd, static_cast<int>(n));
                done += n;
            }
            while (vorbis_analysis_blockout(&vd, &vb) == 1) {
                vorbis_analysis(&vb, nullptr);
                vorbis_bitrate_addblock(&vb);
                ogg_packet packet;
                while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                    ogg_stream_packetin(&os, &packet);
                    // Pageout holds back a page until enough data has gathered, except at the
                    // stream's last packet, whose page carries the end mark that stops the outer
                    // loop.
                    while (ogg_stream_pageout(&os, &page) != 0) {
                        ok = ok && writePage(out, page);
                        if (ogg_page_eos(&page)) eos = true;
                    }
                }
            }
            // If the input is used up and no page carried the end mark, what is left is flushed
            // and the loop is made to end.
            if (n == 0 && !eos) {
                while (ogg_stream_flush(&os, &page) != 0) ok = ok && writePage(out, page);
                eos = true;
            }
        }
        ogg_stream_clear(&os);
        vorbis_block_clear(&vb);
        vorbis_dsp_clear(&vd);
        vorbis_comment_clear(&vc);
        return ok;
    });
}

}  // namespace sound
