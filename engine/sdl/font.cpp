#include "engine/sdl/font.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/quote.h"

namespace engine::sdl {
namespace {

const char* const systemFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu",   "/usr/share/fonts/TTF",   "/usr/share/fonts/dejavu",
    "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts",
};

// A few of the game's own texts: a face that draws none of them is of no use.
constexpr const char* sampleText = "Share Guide OK 0123456789";

// The whole file, refused by its size before anything of it is read.
Result<std::vector<unsigned char>> readFont(const std::string& file) {
    Result<std::vector<unsigned char>> bytes =
        files::readWhole(file, SystemFont::fontFileLimit,
                         std::to_string(SystemFont::fontFileLimit >> 20) + " MB a font");
    if (bytes && bytes->empty()) return Failure{"it is empty"};
    return bytes;
}

// Whether the face draws anything of the sample: a face whose glyphs are damaged opens
// and measures, but draws nothing.
bool drawsTheSample(TTF_Font* face) {
    SDL_Surface* drawn = TTF_RenderUTF8_Solid(face, sampleText, SDL_Color{255, 255, 255, 255});
    if (!drawn) return false;
    bool any = false;
    if (SDL_LockSurface(drawn) == 0) {
        const auto* pixels = static_cast<const unsigned char*>(drawn->pixels);
        for (int y = 0; y < drawn->h && !any; ++y) {
            for (int x = 0; x < drawn->w && !any; ++x) any = pixels[y * drawn->pitch + x] != 0;
        }
        SDL_UnlockSurface(drawn);
    }
    SDL_FreeSurface(drawn);
    return any;
}

}  // namespace

std::vector<std::string> SystemFont::searchList() {
    // The game's own copy (an installed game's share/nimbleroot/fonts), then Debian's
    // fonts-dejavu-core, then where other distributions put the same files.
    std::vector<std::string> dirs;
    for (const std::filesystem::path& root : assetRoots())
        dirs.push_back((root / "fonts").string());
    for (const char* dir : systemFontDirs) dirs.emplace_back(dir);
    return dirs;
}

FontSearch SystemFont::search(const std::vector<std::string>& folders) {
    FontSearch found{Failure{"the font DejaVu Sans (\"/usr/share/fonts/truetype/dejavu/"
                             "DejaVuSans.ttf\", Debian package fonts-dejavu-core) is missing"},
                     {}};
    if (!TTF_WasInit() && TTF_Init() != 0) {
        found.font = Failure{std::string("cannot start the font library: ") + TTF_GetError()};
        return found;
    }
    std::error_code ec;
    bool anyThere = false;
    for (const std::string& dir : folders) {
        const std::string regular = dir + "/DejaVuSans.ttf";
        const std::string bold = dir + "/DejaVuSans-Bold.ttf";
        if (!std::filesystem::exists(regular, ec) || !std::filesystem::exists(bold, ec)) continue;
        anyThere = true;
        const auto passOver = [&](const std::string& file, const std::string& why) {
            found.passedOver.push_back("the font " + quotedPath(file) + " " + why +
                                       "; the next one is tried");
        };
        Result<Bytes> regularBytes = readFont(regular);
        Result<Bytes> boldBytes = readFont(bold);
        if (!regularBytes || !boldBytes) {
            const bool first = !regularBytes;
            passOver(first ? regular : bold,
                     "cannot be read (" + (first ? regularBytes : boldBytes).error() + ")");
            continue;
        }
        std::unique_ptr<SystemFont> font(
            new SystemFont(std::move(*regularBytes), std::move(*boldBytes)));
        if (!font->measureRegular_ || !font->measureBold_) {
            passOver(font->measureRegular_ ? bold : regular,
                     std::string("cannot be opened (") + TTF_GetError() + ")");
            continue;
        }
        const bool regularDraws = drawsTheSample(font->measureRegular_);
        if (!regularDraws || !drawsTheSample(font->measureBold_)) {
            passOver(regularDraws ? bold : regular, "draws none of the game's texts");
            continue;
        }
        found.font = std::move(font);
        return found;
    }
    if (anyThere) found.font = Failure{"no copy of DejaVu Sans works"};
    return found;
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
FontSearch& opened() {
    static FontSearch o = SystemFont::search(SystemFont::searchList());
    return o;
}
}  // namespace

SystemFont* systemFont() {
    FontSearch& o = opened();
    return o.font ? o.font->get() : nullptr;
}

std::vector<std::string> useSystemFontMetrics() {
    FontSearch& o = opened();
    std::vector<std::string> lines = o.passedOver;
    if (!o.font) {
        lines.push_back(o.font.error() + "; texts are measured by an estimate");
    } else {
        installFontMetrics(o.font->get());
    }
    return lines;
}

}  // namespace engine::sdl
