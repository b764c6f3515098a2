#pragma once

// Draws the display tree with an SDL_Renderer: the window's, or a software renderer on a
// surface for screenshots. Both go through this one class, so a screenshot shows what the
// window shows.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/display.h"
#include "engine/drawlist.h"
#include "engine/letterbox.h"
#include "engine/sdl/font.h"
#include "engine/sdl/pictures.h"
#include "engine/sdl/tessellate.h"

namespace engine::sdl {

class Renderer {
  public:
    // The font may be null: texts are then drawn as faint bars of their size. Pictures are
    // decoded on this many threads besides the caller's.
    Renderer(SDL_Renderer* renderer, SystemFont* font,
             std::vector<std::filesystem::path> assetRoots,
             int decoders = PictureStore::defaultWorkers());
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output to black and draws the tree through the viewport. First the
    // pictures that no object of the tree names any more (visible or not), nor the
    // pictures ahead, are freed; then
    // those the frame shows and nobody has decoded yet are decoded, side by side.
    void draw(const Group& root, const Viewport& viewport);
    // The same with the tree's draw list already built.
    void draw(const Group& root, const std::vector<DrawItem>& items, const Viewport& viewport);

    // The image files held as textures, by the path the game named them with.
    std::vector<std::string> heldImages() const;
    // The file a held image was read from; empty for a placeholder or one not held.
    std::string fileOf(const std::string& path) const;

    // Pictures to hold besides the tree's: the first frames of the scenes likely to come
    // next. Decoded ahead after the tree's own, and let go of once no longer asked for.
    void setPicturesAhead(std::vector<std::string> paths);
    // Idle time: the pictures the tree holds hidden, then those ahead, at the resolution
    // last drawn, are decoded on the decoding threads, and those decoded are uploaded
    // until the deadline (SDL performance-counter milliseconds). True while some are
    // still on their way.
    bool decodeAhead(const Group& root, double untilMs);
    // Pictures are still to be decoded ahead or uploaded.
    bool decodingAhead() const { return treeChanged_ || pictures_.pending(); }
    // Called on a worker thread when a picture decoded ahead waits to be uploaded.
    void onDecodedAhead(std::function<void()> wake) { pictures_.onDecoded(std::move(wake)); }

    // What drawing has cost so far, for the benchmarks.
    uint64_t framesDrawn() const { return drawn_; }
    // The decodes the last frame had to wait for (none when all was decoded ahead).
    int decodesLastFrame() const { return decodesLastFrame_; }
    // The files of the pictures the last frame showed.
    const std::vector<std::string>& filesLastFrame() const { return filesLastFrame_; }
    PictureStore::Counts pictureCounts() const { return pictures_.counts(); }
    Uint32 pictureFormat() const { return pictures_.format(); }

  private:
    struct TextLine {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastDrawn = 0;
    };

    const TextLine* textLine(const std::string& text, int pixelSize, bool bold);
    void sweepTexts();

    // A line's coverage as a white picture, placed on the output's pixels.
    struct StrokeTexture {
        SDL_Texture* texture = nullptr;
        SDL_Rect place{};
        uint64_t lastDrawn = 0;
    };
    // Draws the path (object coordinates) as a line of the width, smooth.
    void strokePath(const std::vector<Point>& path, double width, bool closed, const Color& color,
                    double alpha, Blend blend);

    void drawImage(const Image& image, const DrawItem& item);
    void drawText(const Text& text, const DrawItem& item);
    void drawRect(const Rect& rect, const DrawItem& item);
    void drawCircle(const Circle& circle, const DrawItem& item);
    void drawLine(const Line& line, const DrawItem& item);
    void drawPolygon(const Polygon& polygon, const DrawItem& item);

    // Submits triangles in object coordinates, in one colour (or a colour per point).
    void fill(const Mesh& mesh, const Color& color, double alpha, Blend blend);
    void fillTextured(SDL_Texture* texture, const Mesh& mesh, const std::vector<Point>& uv,
                      const std::vector<Color>& colors, double alpha, SDL_BlendMode blend);
    void strokeOutline(const std::vector<Point>& outer, const std::vector<Point>& inner,
                       const Color& color, double alpha, Blend blend);
    int curvePoints(double radius) const;

    SDL_Renderer* renderer_;
    SystemFont* font_;
    PictureStore pictures_;
    std::map<std::tuple<std::string, int, bool>, TextLine> lines_;
    std::map<std::string, StrokeTexture> strokes_;  // by the path in pixels and the width
    uint64_t drawn_ = 0;
    int decodesLastFrame_ = 0;
    std::vector<std::string> filesLastFrame_;
    bool doubleResolution_ = false;  // as last drawn
    std::vector<std::string> picturesAhead_;
    bool treeChanged_ = false;  // drawn, or new pictures ahead, since idle time last looked
    // The one being drawn: object coordinates to output pixels, and its pixel scale.
    Transform toPixels_;
    double pixelScale_ = 1;
    double viewportScale_ = 1;
};

}  // namespace engine::sdl
