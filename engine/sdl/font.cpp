#include "engine/sdl/font.h"

#include <filesystem>
#include <system_error>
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

TTF_Font* openFace(const std::string& file, int size) {
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    // Unhinted outlines scale linearly, so a width measured large is the width at any size.
    if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
    return f;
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
        TTF_Font* r = openFace(regular, measureSize);
        TTF_Font* b = openFace(bold, measureSize);
        if (r && b) return std::unique_ptr<SystemFont>(new SystemFont(regular, bold, r, b));
        if (r) TTF_CloseFont(r);
        if (b) TTF_CloseFont(b);
        error = "cannot read the font \"" + regular + "\": " + TTF_GetError();
        return nullptr;
    }
    error =
        "the font DejaVu Sans (\"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\", "
        "Debian package fonts-dejavu-core) is missing";
    return nullptr;
}

SystemFont::SystemFont(std::string regularFile, std::string boldFile, TTF_Font* regular,
                       TTF_Font* bold)
    : regularFile_(std::move(regularFile)),
      boldFile_(std::move(boldFile)),
      measureRegular_(regular),
      measureBold_(bold) {}

SystemFont::~SystemFont() {
    if (&fontMetrics() == this) installFontMetrics(nullptr);
    for (auto& [key, f] : faces_) TTF_CloseFont(f);
    TTF_CloseFont(measureRegular_);
    TTF_CloseFont(measureBold_);
}

double SystemFont::lineWidth(const std::string& text, double fontSize, bool bold) const {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(bold ? measureBold_ : measureRegular_, text.c_str(), &w, &h) != 0) {
        return 0;
    }
    return static_cast<double>(w) * fontSize / measureSize;
}

double SystemFont::lineHeight(double fontSize, bool bold) const {
    return static_cast<double>(TTF_FontHeight(bold ? measureBold_ : measureRegular_)) * fontSize /
           measureSize;
}

TTF_Font* SystemFont::face(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldFile_ : regularFile_).c_str(), pixelSize);
    if (f) faces_.emplace(key, f);
    return f;
}

namespace {
struct Opened {
    std::unique_ptr<SystemFont> font;
    std::string error;
};

Opened& opened() {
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
