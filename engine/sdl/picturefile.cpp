#include "engine/sdl/picturefile.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/files.h"

namespace engine::sdl {
namespace {

// Ancillary chunks (texts, colour profiles) are of no use to the game: none may be larger
// than this, nor all of them together take more.
constexpr size_t pngChunkLimit = 1 << 20;
constexpr size_t pngChunkCacheLimit = 4 << 20;

constexpr unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The size is tested first, as std::equal reads eight bytes of b whatever its length.
bool isPng(std::span<const unsigned char> b) {
    return b.size() >= sizeof pngSignature &&
           std::equal(std::begin(pngSignature), std::end(pngSignature), b.begin());
}

// The start-of-image marker and the first byte of the marker that follows it.
bool isJpeg(std::span<const unsigned char> b) {
    return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff;
}

std::string sizeError(int64_t w, int64_t h) {
    const std::string claim =
        "it claims " + std::to_string(w) + " by " + std::to_string(h) + " pixels, ";
    if (w <= 0 || h <= 0) return claim + "which is none";
    if (w > pictureSideLimit || h > pictureSideLimit) {
        return claim + "more than " + std::to_string(pictureSideLimit) + " a side";
    }
    // The product cannot overflow, both sides being at most 8192 here. 4096 by 1024 passes the
    // side test but makes 4194304 pixels, over the limit of 3489792.
    if (w * h > picturePixelLimit) {
        return claim + "more than " + std::to_string(picturePixelLimit) + " in all";
    }
    return "";
}

// The caller makes sure that b holds four bytes from at onwards. The bytes 00 00 03 00 give 768.
uint32_t bigEndian32(std::span<const unsigned char> b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A surface whose rows follow each other without a gap, as both decoders write them.
Surface newSurface(int w, int h, Uint32 format) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    // Four bytes a pixel: a row of 100 pixels must take 400. libspng writes rows end to end, so
    // padding would shift each row after the first; such a surface is given up and the caller sees
    // null.
    if (s && s->pitch != w * 4) s.reset();
    return s;
}

Failure failed(std::string error) { return Failure{std::move(error)}; }

// Decoded in the decoder's own layout, then converted where the caller wants another.
Result<DecodedPicture> inFormat(Surface s, Uint32 format, bool opaque) {
    if (s->format->format != format) {
        s.reset(SDL_ConvertSurfaceFormat(s.get(), format, 0));
        if (!s) return failed(std::string("cannot convert its pixels: ") + SDL_GetError());
    }
    return DecodedPicture{.surface = s.release(), .opaque = opaque};
}

class PngReader {
  public:
    PngReader() : ctx_(spng_ctx_new(0)) {}
    ~PngReader() { spng_ctx_free(ctx_); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads the header; the error, or empty when the picture is within the limits.
    std::string open(std::span<const unsigned char> bytes) {
        if (!ctx_) return "out of memory";
        // The limits go in before the header is read, so that they bear on that read too.
        spng_set_image_limits(ctx_, pictureSideLimit, pictureSideLimit);
        spng_set_chunk_limits(ctx_, pngChunkLimit, pngChunkCacheLimit);
        spng_set_png_buffer(ctx_, bytes.data(), bytes.size());
        const int r = spng_get_ihdr(ctx_, &ihdr_);
        // The offsets follow from the layout of a PNG: 8 bytes of signature, 4 of chunk length and
        // 4 of chunk type come before the width, and the height is 4 bytes further on. sizeError()
        // then names the refused numbers.
        if (r == SPNG_EUSER_WIDTH || r == SPNG_EUSER_HEIGHT) {
            // Refused for its size: the header, where the format puts it, says which.
            ihdr_.width = bigEndian32(bytes, 16);
            ihdr_.height = bigEndian32(bytes, 20);
        } else if (r != 0) {
            return broken(r);
        }
        return sizeError(ihdr_.width, ihdr_.height);
    }
    int64_t width() const { return ihdr_.width; }
    int64_t height() const { return ihdr_.height; }

    Result<DecodedPicture> decode(Uint32 format) {
        const int w = static_cast<int>(ihdr_.width), h = static_cast<int>(ihdr_.height);
        size_t length = 0;
        if (int r = spng_decoded_image_size(ctx_, SPNG_FMT_RGBA8, &length); r != 0)
            return failed(broken(r));
        Surface s = newSurface(w, h, SDL_PIXELFORMAT_RGBA32);
        if (!s || length != static_cast<size_t>(s->pitch) * static_cast<size_t>(h)) {
            return failed("out of memory for its pixels");
        }
        if (int r = spng_decode_image(ctx_, s->pixels, length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
            r != 0) {
            return failed(broken(r));
        }
        spng_trns trns{};
        const bool alpha = ihdr_.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                           ihdr_.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ||
                           spng_get_trns(ctx_, &trns) == 0;
        return inFormat(std::move(s), format, !alpha);
    }

  private:
    static std::string broken(int r) { return std::string("a broken PNG: ") + spng_strerror(r); }
    spng_ctx* ctx_;
    spng_ihdr ihdr_{};
};

class JpegReader {
  public:
    JpegReader() : tj_(tjInitDecompress()) {}
    ~JpegReader() {
        if (tj_) tjDestroy(tj_);
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    std::string open(std::span<const unsigned char> bytes) {
        if (!tj_) return "out of memory";
        bytes_ = bytes;
        int subsampling = 0, colorspace = 0;
        if (tjDecompressHeader3(tj_, bytes.data(), bytes.size(), &w_, &h_, &subsampling,
                                &colorspace) != 0) {
            return broken();
        }
        // A stream that ends before its frame header reads as tables alone.
        if (w_ <= 0 || h_ <= 0) return "a broken JPEG: it ends before its frame header";
        return sizeError(w_, h_);
    }
    int64_t width() const { return w_; }
    int64_t height() const { return h_; }

    Result<DecodedPicture> decode(Uint32 format) {
        // Straight into the caller's layout where TurboJPEG has it; alpha is made opaque.
        const bool bgra = format == SDL_PIXELFORMAT_ARGB8888;
        const Uint32 into = bgra ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
        Surface s = newSurface(w_, h_, into);
        if (!s) return failed("out of memory for its pixels");
        // A progressive file gets a few hundred scans, no more: each may cost a pass.
        if (tjDecompress2(tj_, bytes_.data(), bytes_.size(), static_cast<unsigned char*>(s->pixels),
                          w_, s->pitch, h_, bgra ? TJPF_BGRA : TJPF_RGBA, TJFLAG_LIMITSCANS) != 0 &&
            tjGetErrorCode(tj_) != TJERR_WARNING) {
            return failed(broken());
        }
        return inFormat(std::move(s), format, true);
    }

  private:
    std::string broken() { return std::string("a broken JPEG: ") + tjGetErrorStr2(tj_); }
    tjhandle tj_;
    std::span<const unsigned char> bytes_;
    int w_ = 0, h_ = 0;
};

template <class Reader>
Result<PictureSize> sizeWith(std::span<const unsigned char> bytes) {
    Reader reader;
    if (std::string error = reader.open(bytes); !error.empty()) return failed(std::move(error));
    return PictureSize{.width = static_cast<int>(reader.width()),
                       .height = static_cast<int>(reader.height())};
}

template <class Reader>
Result<DecodedPicture> decodeWith(std::span<const unsigned char> bytes, Uint32 format) {
    Reader reader;
    if (std::string error = reader.open(bytes); !error.empty()) return failed(std::move(error));
    return reader.decode(format);
}

}  // namespace

Result<PictureSize> readPictureSize(std::span<const unsigned char> bytes) {
    if (isPng(bytes)) return sizeWith<PngReader>(bytes);
    if (isJpeg(bytes)) return sizeWith<JpegReader>(bytes);
    return failed("neither a PNG nor a JPEG");
}

Result<DecodedPicture> decodePictureBytes(std::span<const unsigned char> bytes, Uint32 format) {
    if (isPng(bytes)) return decodeWith<PngReader>(bytes, format);
    if (isJpeg(bytes)) return decodeWith<JpegReader>(bytes, format);
    return failed("neither a PNG nor a JPEG");
}

Result<DecodedPicture> decodePictureFile(const std::filesystem::path& file, Uint32 format) {
    const Result<std::vector<unsigned char>> bytes =
        files::readWhole(file, pictureFileLimit, std::to_string(pictureFileLimit) + " a picture");
    if (!bytes) return failed(bytes.error());
    return decodePictureBytes(*bytes, format);
}

}  // namespace engine::sdl
