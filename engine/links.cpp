/*
 * Builds the link text for local files and for whatever the game asked to open. linkFor chooses
 * the form by kind and encodes the variable parts with percentEncode, which works byte by byte, so
 * a character of several UTF-8 bytes becomes several escapes. A kind without a branch of its own
 * yields its url unchanged.
 */
#include "engine/links.h"

#include <system_error>

namespace engine {

std::string percentEncode(std::string_view text, std::string_view keep) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Unsigned, so that bytes from 0x80 up give a table index from 0 to 15. For 0xC3 the
        // halves are 12 and 3, written "%C3".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved || keep.find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string fileLink(const std::filesystem::path& file) {
    // With an error code the call reports failure instead of throwing; the path is then used as it
    // was given.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return "file://" + percentEncode((ec ? file : absolute).lexically_normal().string(), "/");
}

std::string linkFor(const Opened& o, const std::string& platform) {
    if (o.kind == "mail") {
        // "@" may stand unencoded in an address; everything else that could end a part is
        // encoded, so no part can spill into another.
        std::string link = "mailto:" + percentEncode(o.to, "@");
        // The first field present takes "?" and a later one "&", so a body without a subject still
        // starts the query correctly.
        char sep = '?';
        if (!o.subject.empty()) {
            // The std::string is needed: adding a char to a bare literal would move a pointer
            // instead of joining text.
            link += sep + std::string("subject=") + percentEncode(o.subject);
            sep = '&';
        }
        if (!o.body.empty()) link += sep + std::string("body=") + percentEncode(o.body);
        return link;
    }
    if (o.kind == "sms") return "sms:?body=" + percentEncode(o.body);
    if (o.kind == "store") {
        // Any platform other than "ios" gets the Android store page.
        if (platform == "ios") return "https://apps.apple.com/app/id" + percentEncode(o.ios);
        return "https://play.google.com/store/apps/details?id=" + percentEncode(o.android);
    }
    return o.url;
}

}  // namespace engine
