#pragma once

// The system font, DejaVu Sans, through SDL2_ttf: the metrics every text is laid out with
// (in the window and headless alike) and the faces the renderer draws glyphs with.

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/result.h"
#include "engine/textmetrics.h"

namespace engine::sdl {

class SystemFont;

// What looking through the font folders found: the first font that works, or why none
// does; and the fonts passed over on the way, one line each.
struct FontSearch {
    Result<std::unique_ptr<SystemFont>> font;
    std::vector<std::string> passedOver;
};

class SystemFont : public FontMetrics {
  public:
    // Opens the regular and the bold face from the first of the folders that has both
    // and whose faces open and draw the game's texts. A file larger than fontFileLimit
    // is refused by its size, before anything of it is read.
    static FontSearch search(const std::vector<std::string>& folders);
    // The game's own copy, then the system's.
    static std::vector<std::string> searchList();
    ~SystemFont() override;
    SystemFont(const SystemFont&) = delete;
    SystemFont& operator=(const SystemFont&) = delete;

    double lineWidth(const std::string& text, double fontSize, bool bold) const override;
    double lineHeight(double fontSize, bool bold) const override;

    // The face at a size in pixels, opened on first use; null if it cannot be opened.
    // Valid until the next call: only the faces used last are kept.
    TTF_Font* face(int pixelSize, bool bold);
    // The faces held open at the moment.
    size_t facesOpen() const { return faces_.size(); }

    // A window resized again and again asks for a new pixel size each time: no more faces
    // than this are kept, the one used longest ago going first.
    static constexpr size_t facesKept = 8;

    // Measuring is done at this size and scaled, so that a text's bounds do not depend on
    // the size it is drawn at.
    static constexpr int measureSize = 256;

    // No font the game could use is larger than this (DejaVu Sans is under 1 MB).
    static constexpr int64_t fontFileLimit = 50 << 20;

  private:
    using Bytes = std::vector<unsigned char>;
    // The font files are read once; every face is opened on those bytes, holding no file.
    SystemFont(Bytes regular, Bytes bold);
    TTF_Font* openFace(bool bold, int pixelSize) const;

    struct Face {
        int pixelSize;
        bool bold;
        TTF_Font* font;
        uint64_t lastUsed;
    };
    Bytes regularBytes_, boldBytes_;
    TTF_Font* measureRegular_ = nullptr;
    TTF_Font* measureBold_ = nullptr;
    std::vector<Face> faces_;
    uint64_t uses_ = 0;
};

// The system font for the whole run, opened on first use; null when no font works.
SystemFont* systemFont();

// Lays every text out with the system font from now on. Returns what is to be said about
// it, a line each: the fonts passed over, and why the estimate stays in use when none
// works.
std::vector<std::string> useSystemFontMetrics();

}  // namespace engine::sdl
