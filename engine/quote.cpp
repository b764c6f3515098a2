/*
 * Turns arbitrary bytes into one quoted, printable line. quoted takes one character at a time off
 * the front, using sequence to tell valid UTF-8 from stray bytes, and either copies it or writes
 * an escape for it.
 */
#include "engine/quote.h"

#include <cstdio>

namespace engine {
namespace {

// The length of the UTF-8 sequence at the start of text and its code point; 0 when the
// bytes there are not one.
size_t sequence(std::string_view text, char32_t& point) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must not be empty; the loop in quoted sees to that.
    const unsigned char lead = byte(0);
    size_t length = 0;
    // The smallest code point that needs this length. It refuses overlong forms: e0 80 80 decodes
    // to 0, below 0x800.
    char32_t least = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, point = lead & 0x1f, least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, point = lead & 0x0f, least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        // Each further byte adds six bits: e2 82 ac goes from 0x2 to 0x82 to 0x20ac.
        point = (point << 6) | (byte(i) & 0x3f);
    }
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    if (point < least || point > 0x10ffff || surrogate) return 0;
    return length;
}

std::string escape(const char* format, unsigned value) {
    char out[8];
    std::snprintf(out, sizeof out, format, value);
    return out;
}

}  // namespace

std::string quoted(std::string_view text, size_t most) {
    std::string out = "\"";
    size_t characters = 0;
    while (!text.empty()) {
        // Tested only while text remains, so a text of exactly `most` characters gets no "...".
        if (characters == most) {
            out += "...";
            break;
        }
        char32_t point = 0;
        const size_t length = sequence(text, point);
        // The length is tested before point, which may hold a half-decoded value when the sequence
        // is invalid.
        if (length == 0) {
            out += escape("\\x%02x", static_cast<unsigned char>(text[0]));
        } else if (point == '"' || point == '\\') {
            out += '\\';
            out += static_cast<char>(point);
        } else if (point == '\n') {
            out += "\\n";
        } else if (point == '\t') {
            out += "\\t";
        } else if (point == '\r') {
            out += "\\r";
        } else if (point < 0x20 || point == 0x7f) {
            out += escape("\\x%02x", static_cast<unsigned>(point));
        } else if (point >= 0x80 && point < 0xa0) {
            out += escape("\\u%04x", static_cast<unsigned>(point));
        } else {
            out.append(text.substr(0, length));
        }
        // An invalid byte has length 0 but must still be consumed, or the loop would not end.
        text.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return out + "\"";
}

}  // namespace engine
