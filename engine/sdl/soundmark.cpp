/*
 * Sizes an ID3v2 tag from its header and walks the tag's frames for the start and length of the
 * sound. id3TagSize tells how many bytes to gather; readSoundMark then takes the whole tag and
 * steps from frame to frame. Unknown frames are stepped over, while a broken one stops the reading
 * with a reason.
 */
#include "engine/sdl/soundmark.h"

#include <charconv>
#include <string_view>

namespace engine::sdl {
namespace {

// Samples of more than a day at any rate are not a sound we made.
constexpr int64_t largestValue = int64_t{1} << 36;

// Seven bits a byte: 00 00 02 01 is 2 * 128 + 1 = 257, where plain() gives 513.
uint32_t syncsafe(const uint8_t* b) {
    return (uint32_t{b[0]} << 21) | (uint32_t{b[1]} << 14) | (uint32_t{b[2]} << 7) | b[3];
}

uint32_t plain(const uint8_t* b) {
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

// The whole text must be digits: "48000" passes; "48k", "-1" and an empty text do not.
bool number(std::string_view text, int64_t& value) {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 0 &&
           value <= largestValue;
}

}  // namespace

size_t id3TagSize(const uint8_t* header, size_t available) {
    if (available < 10 || header[0] != 'I' || header[1] != 'D' || header[2] != '3') return 0;
    if (header[3] == 0xff || header[4] == 0xff) return 0;
    for (int i = 6; i < 10; ++i) {
        if (header[i] & 0x80) return 0;
    }
    const bool footer = (header[5] & 0x10) != 0;
    // The stored size counts neither header nor footer: 257 gives 267, or 277 with a footer.
    return 10 + size_t{syncsafe(header + 6)} + (footer ? 10 : 0);
}

bool readSoundMark(const uint8_t* tag, size_t size, SoundMark& mark, std::string& error) {
    const int version = tag[3];
    if (version != 3 && version != 4) return true;  // frames of other versions: not ours
    if (tag[5] & 0x40) return true;                 // an extended header: not ours either
    // Filled as a copy, so an error halfway leaves the caller's mark untouched.
    SoundMark found = mark;
    bool sawStart = false, sawLength = false;
    size_t at = 10;
    // A zero byte where a frame's name would start is padding, which ends the frames.
    while (at + 10 <= size && tag[at] != 0) {
        const uint8_t* frame = tag + at;
        const size_t length = version == 4 ? syncsafe(frame + 4) : plain(frame + 4);
        // The loop's condition keeps this subtraction from wrapping below zero.
        if (length > size - at - 10) {
            error = "its tag has a frame longer than the tag";
            return false;
        }
        const std::string_view id(reinterpret_cast<const char*>(frame), 4);
        // Encodings 0 (Latin-1) and 3 (UTF-8) both keep ASCII as single bytes, so names and digits
        // compare directly. The length is tested first because the encoding byte belongs to the
        // frame's body.
        if (id == "TXXX" && length > 1 && (frame[10] == 0 || frame[10] == 3)) {
            const std::string_view body(reinterpret_cast<const char*>(frame + 11), length - 1);
            const size_t nul = body.find('\0');
            const std::string_view name = body.substr(0, nul);
            // Without a separator the value is empty, which number() refuses.
            const std::string_view value =
                nul == std::string_view::npos ? std::string_view() : body.substr(nul + 1);
            if (name == "SOUND_START" || name == "SOUND_LENGTH") {
                int64_t v = 0;
                if (!number(value, v)) {
                    error = "its " + std::string(name) + " is not a sample count";
                    return false;
                }
                if (name == "SOUND_START") {
                    found.start = v;
                    sawStart = true;
                } else {
                    found.length = v;
                    sawLength = true;
                }
            }
        }
        at += 10 + length;
    }
    if (sawLength && found.length == 0) {
        error = "its SOUND_LENGTH is 0";
        return false;
    }
    if (sawStart || sawLength) mark = found;
    return true;
}

}  // namespace engine::sdl
