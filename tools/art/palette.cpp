/*
 * Turns colour text into channels from 0 to 1, through one fixed table of names or by reading hex
 * digits. Both the table and the hex path build their colours with rgb(), so a parsed colour is
 * opaque. Text that is neither gives nothing and leaves the report to the caller, while
 * paletteColor throws, because its callers pass names that must exist.
 */
#include "tools/art/palette.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace art {
namespace {

// Takes the channels from the high byte down: 0xd8433a splits into 216, 67 and 58, so red becomes
// 216 / 255, about 0.847.
constexpr Color rgb(int hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, 1};
}

// Rooms are grey-beige; furniture is grey wood and metal; the puzzle colours are
// saturated so that a clue stands out against everything else.
const std::array<std::pair<std::string_view, Color>, 36> palette = {{
    {"wall", rgb(0xd9d4cc)},     {"wall2", rgb(0xc7cdd1)},     {"ceiling", rgb(0xbdb7ae)},
    {"floor", rgb(0x9c948a)},    {"skirting", rgb(0xb0a89e)},  {"wood", rgb(0xa08a70)},
    {"wooddark", rgb(0x7a6652)}, {"door", rgb(0x8f7a63)},      {"metal", rgb(0xa4aab0)},
    {"steel", rgb(0x6f767d)},    {"screen", rgb(0x2c3a40)},    {"white", rgb(0xffffff)},
    {"black", rgb(0x1e1e1e)},    {"ink", rgb(0x333333)},       {"paper", rgb(0xf3efe4)},
    {"grey", rgb(0x8c8c8c)},     {"lightgrey", rgb(0xc8c8c8)}, {"darkgrey", rgb(0x555555)},
    {"red", rgb(0xd8433a)},      {"green", rgb(0x3fa34d)},     {"blue", rgb(0x3d6fd1)},
    {"yellow", rgb(0xf2c230)},   {"orange", rgb(0xf08a24)},    {"darkorange", rgb(0xcc4d00)},
    {"brown", rgb(0x8b5a2b)},    {"purple", rgb(0x8a5bb8)},    {"pink", rgb(0xe88fb0)},
    {"water", rgb(0x7fc4e8)},    {"glass", rgb(0xdcecf2)},     {"skin", rgb(0xe8c39e)},
    {"leaf", rgb(0x5f9e4f)},     {"lit", rgb(0xffe066)},       {"light", rgb(0xfff6d8)},
    {"brass", rgb(0xc9a640)},    {"teal", rgb(0x2e7d8c)},      {"night", rgb(0x1b262c)},
}};

// Gives 0 to 15, or -1 for a character that is no hex digit, which makes parseColor refuse the
// whole text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    if (text.size() == 7 && text[0] == '#') {
        int value = 0;
        for (char c : text.substr(1)) {
            int d = hexDigit(c);
            if (d < 0) return std::nullopt;
            // Moves the digits read so far up one place: "3f" gives 3, then 3 * 16 + 15 = 63. Six
            // digits stay below 2^24, so the int cannot overflow.
            value = value * 16 + d;
        }
        return rgb(value);
    }
    // The match is exact and case-sensitive. A "#" text of the wrong length also ends up here and
    // finds nothing, as no name starts with "#".
    for (const auto& [name, color] : palette)
        if (name == text) return color;
    return std::nullopt;
}

std::vector<std::string> paletteNames() {
    std::vector<std::string> names;
    for (const auto& entry : palette) names.emplace_back(entry.first);
    return names;
}

Color paletteColor(std::string_view name) {
    auto color = parseColor(name);
    if (!color) throw std::logic_error("no palette colour " + std::string(name));
    return *color;
}

}  // namespace art
