#pragma once

// The system font, DejaVu Sans, through SDL2_ttf: the metrics every text is laid out with
// (in the window and headless alike) and the faces the renderer draws glyphs with.

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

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
    TTF_Font* face(int pixelSize, bool bold);

    // Measuring is done at this size and scaled, so that a text's bounds do not depend on
    // the size it is drawn at.
    static constexpr int measureSize = 256;

  private:
    SystemFont(std::string regularFile, std::string boldFile, TTF_Font* regular, TTF_Font* bold);
    std::string regularFile_, boldFile_;
    TTF_Font* measureRegular_;
    TTF_Font* measureBold_;
    std::map<std::pair<int, bool>, TTF_Font*> faces_;
};

// The system font for the whole run, opened on first use; null when its files are missing.
SystemFont* systemFont();

// Lays every text out with the system font from now on. Returns an empty string, or why
// the estimate stays in use.
std::string useSystemFontMetrics();

}  // namespace engine::sdl
