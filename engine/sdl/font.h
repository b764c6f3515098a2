#pragma once

// The system font, DejaVu Sans, through SDL2_ttf: the metrics every text is laid out with
// (in the window and headless alike) and the faces the renderer draws glyphs with.

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/textmetrics.h"

namespace engine::sdl {

class SystemFont : public FontMetrics {
  public:
    // Opens the regular and the bold face from the first folder that has both; null, with
    // the reason in error, when none has them.
    static std::unique_ptr<SystemFont> open(std::string& error);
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

// The system font for the whole run, opened on first use; null when its files are missing.
SystemFont* systemFont();

// Lays every text out with the system font from now on. Returns an empty string, or why
// the estimate stays in use.
std::string useSystemFontMetrics();

}  // namespace engine::sdl
