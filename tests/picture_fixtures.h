#pragma once

// Picture files made in the tests, hostile ones above all: their bytes are written here,
// chunk by chunk and marker by marker, rather than kept as files.

#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace picturefixture {

inline std::string bigEndian32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return bigEndian32(static_cast<uint32_t>(data.size())) + body + bigEndian32(crc);
}

// The signature and a header of 8-bit samples (colour type 6: red, green, blue, alpha).
inline std::string pngStart(uint32_t w, uint32_t h, char colourType = 6) {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           pngChunk("IHDR", bigEndian32(w) + bigEndian32(h) + std::string{8, colourType, 0, 0, 0});
}

inline std::string pngEnd() { return pngChunk("IEND", ""); }

// A whole PNG of w by h transparent black pixels: its rows of zeros (a filter byte and four
// bytes a pixel) are compressed a megabyte at a time, each megabyte after the first giving
// the same bytes, so that a picture of gigabytes is a few megabytes made at once.
inline std::string zeroPng(uint32_t w, uint32_t h) {
    const uint64_t raw = static_cast<uint64_t>(h) * (1 + 4 * static_cast<uint64_t>(w));
    constexpr uInt step = 1 << 20;
    std::vector<Bytef> zeros(step, 0), out(step);
    z_stream z{};
    deflateInit(&z, 9);
    // Compresses n zeros, ending on a byte boundary with the compressor's memory cleared.
    const auto compress = [&](uInt n) {
        z.next_in = zeros.data();
        z.avail_in = n;
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, Z_FULL_FLUSH);
        return std::string(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
    };
    std::string stream, again;
    for (uint64_t done = 0; done < raw;) {
        const auto n = static_cast<uInt>(std::min<uint64_t>(step, raw - done));
        if (n == step && !again.empty()) {
            stream += again;
        } else {
            const std::string bytes = compress(n);
            if (done > 0 && n == step) again = bytes;  // the first has the stream's header
            stream += bytes;
        }
        done += n;
    }
    deflateEnd(&z);
    // An empty last block, then the checksum of all those zeros.
    stream += std::string{0x03, 0x00};
    stream += bigEndian32(static_cast<uint32_t>((raw % 65521) << 16 | 1));
    return pngStart(w, h) + pngChunk("IDAT", stream) + pngEnd();
}

// A header that claims a size, then a little of a picture: all a decoder reads before it
// should stop.
inline std::string pngClaiming(uint32_t w, uint32_t h) {
    return pngStart(w, h) + pngChunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           pngEnd();
}

// A PNG with chunks put in right after its header (the signature and the header chunk
// take 33 bytes).
inline std::string withChunks(const std::string& png, const std::string& chunks) {
    return png.substr(0, 33) + chunks + png.substr(33);
}

// A text chunk of so many bytes.
inline std::string textChunk(size_t bytes) {
    return pngChunk("tEXt", "Comment" + std::string(1, '\0') + std::string(bytes, 'a'));
}

// 49 bytes: a valid header, then a text chunk that claims 1000 bytes and has 8.
inline std::string pngChunkBeyondTheEnd() {
    return pngStart(16, 16) + bigEndian32(1000) + "tEXtComment" + std::string(1, '\0');
}

// A JPEG of w by h pixels in one colour.
inline std::string jpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b});
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(tj, pixels.data(), w, 0, h, TJPF_RGB, &out, &size, TJSAMP_444, 90, 0);
    std::string bytes(reinterpret_cast<char*>(out), size);
    tjFree(out);
    tjDestroy(tj);
    return bytes;
}

// A small JPEG whose frame header is made to claim w by h pixels.
inline std::string jpegClaiming(uint16_t w, uint16_t h) {
    std::string bytes = jpeg(16, 16, 200, 40, 40);
    const size_t frame = bytes.find("\xff\xc0");
    if (frame == std::string::npos) return "";
    // Marker, length, precision, then height and width.
    bytes[frame + 5] = static_cast<char>(h >> 8);
    bytes[frame + 6] = static_cast<char>(h);
    bytes[frame + 7] = static_cast<char>(w >> 8);
    bytes[frame + 8] = static_cast<char>(w);
    return bytes;
}

}  // namespace picturefixture
