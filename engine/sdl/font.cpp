/*
 * Finds the two DejaVu Sans files, holds their bytes in memory and opens from them the faces that
 * measure and draw text. Measuring goes through two large faces kept for the object's whole life,
 * with results scaled to the size asked for; drawing goes through a small store of faces keyed by
 * pixel size and weight. One shared instance is made on first use by opened(), and
 * useSystemFontMetrics() installs it for the layout of texts.
 */
#include "engine/sdl/font.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets.h"

namespace engine::sdl {
namespace {

const char* const systemFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu",   "/usr/share/fonts/TTF",   "/usr/share/fonts/dejavu",
    "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts",
};

// The game's own copy (an installed game's share/nimbleroot/fonts), then Debian's
// fonts-dejavu-core, then where other distributions put the same files.
std::vector<std::string> fontDirs() {
    std::vector<std::string> dirs;
    for (const std::filesystem::path& root : assetRoots())
        dirs.push_back((root / "fonts").string());
    for (const char* dir : systemFontDirs) dirs.emplace_back(dir);
    return dirs;
}

// The whole file; empty when it cannot be read.
std::vector<unsigned char> readFile(const std::string& file) {
    // Opened at its end, so the position is the size; a file that cannot be opened, an empty one
    // and a short read all give no bytes, which openFace() then reports.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size <= 0) return {};
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (in.gcount() != size) return {};
    return bytes;
}

}  // namespace

std::unique_ptr<SystemFont> SystemFont::open(std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    std::error_code ec;
    for (const std::string& dir : fontDirs()) {
        const std::string regular = dir + "/DejaVuSans.ttf";
        const std::string bold = dir + "/DejaVuSans-Bold.ttf";
        if (!std::filesystem::is_regular_file(regular, ec) ||
            !std::filesystem::is_regular_file(bold, ec)) {
            continue;
        }
        // The constructor cannot return an error, so a face left null tells of the failure. A
        // folder that has both files but cannot be used ends the search.
        std::unique_ptr<SystemFont> font(new SystemFont(readFile(regular), readFile(bold)));
        if (font->measureRegular_ && font->measureBold_) return font;
        error = "cannot read the font \"" + (font->measureRegular_ ? bold : regular) +
                "\": " + TTF_GetError();
        return nullptr;
    }
    error =
        "the font DejaVu Sans (\"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\", "
        "Debian package fonts-dejavu-core) is missing";
    return nullptr;
}

SystemFont::SystemFont(Bytes regular, Bytes bold)
    : regularBytes_(std::move(regular)), boldBytes_(std::move(bold)) {
    measureRegular_ = openFace(false, measureSize);
    measureBold_ = openFace(true, measureSize);
}

SystemFont::~SystemFont() {
    // The layout must not go on measuring with a font that is gone.
    if (&fontMetrics() == this) installFontMetrics(nullptr);
    for (const Face& f : faces_) TTF_CloseFont(f.font);
    if (measureRegular_) TTF_CloseFont(measureRegular_);
    if (measureBold_) TTF_CloseFont(measureBold_);
}

TTF_Font* SystemFont::openFace(bool bold, int pixelSize) const {
    const Bytes& bytes = bold ? boldBytes_ : regularBytes_;
    if (bytes.empty()) {
        TTF_SetError("the file is empty or cannot be read");
        return nullptr;
    }
    // The bytes are not copied: a face reads them for as long as it is open, so both vectors must
    // stay unchanged until the destructor has closed the faces. The 1 below hands rw to
    // TTF_OpenFontRW, which closes it on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    // Unhinted outlines scale linearly, so a width measured large is the width at any size.
    if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
    return f;
}

double SystemFont::lineWidth(const std::string& text, double fontSize, bool bold) const {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(bold ? measureBold_ : measureRegular_, text.c_str(), &w, &h) != 0) {
        return 0;
    }
    // A text 512 wide at size 256 is 32 wide at size 16: 512 * 16 / 256.
    return static_cast<double>(w) * fontSize / measureSize;
}

double SystemFont::lineHeight(double fontSize, bool bold) const {
    return static_cast<double>(TTF_FontHeight(bold ? measureBold_ : measureRegular_)) * fontSize /
           measureSize;
}

TTF_Font* SystemFont::face(int pixelSize, bool bold) {
    ++uses_;
    for (Face& f : faces_) {
        if (f.pixelSize == pixelSize && f.bold == bold) {
            f.lastUsed = uses_;
            return f.font;
        }
    }
    TTF_Font* font = openFace(bold, pixelSize);
    if (!font) return nullptr;
    // Done after the new face has opened, so a failure costs no kept face. With eight held, the
    // one with the smallest lastUsed goes, and there are eight again after the push.
    if (faces_.size() >= facesKept) {
        auto oldest =
            std::min_element(faces_.begin(), faces_.end(),
                             [](const Face& a, const Face& b) { return a.lastUsed < b.lastUsed; });
        TTF_CloseFont(oldest->font);
        faces_.erase(oldest);
    }
    faces_.push_back({pixelSize, bold, font, uses_});
    return font;
}

namespace {
struct Opened {
    std::unique_ptr<SystemFont> font;
    std::string error;
};

Opened& opened() {
    // Runs once; a failure is kept as well, so a missing font is not looked for again.
    static Opened o = [] {
        Opened r;
        r.font = SystemFont::open(r.error);
        return r;
    }();
    return o;
}
}  // namespace

SystemFont* systemFont() { return opened().font.get(); }

std::string useSystemFontMetrics() {
    Opened& o = opened();
    if (!o.font) return o.error + "; texts are measured by an estimate";
    installFontMetrics(o.font.get());
    return "";
}

}  // namespace engine::sdl
