#pragma once

// Draws the display tree with an SDL_Renderer: the window's, or a software renderer on a
// surface for screenshots. Both go through this one class, so a screenshot shows what the
// window shows.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/display.h"
#include "engine/drawlist.h"
#include "engine/sdl/font.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/tessellate.h"

namespace engine::sdl {

class Renderer {
  public:
    // The font may be null: texts are then drawn as faint bars of their size.
    Renderer(SDL_Renderer* renderer, SystemFont* font,
             std::vector<std::filesystem::path> assetRoots);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output to black and draws the tree through the viewport. Afterwards the
    // pictures that no object of the tree names any more (visible or not) are freed.
    void draw(const Group& root, const Viewport& viewport);
    // The same with the tree's draw list already built.
    void draw(const Group& root, const std::vector<DrawItem>& items, const Viewport& viewport);

    // The image files held as textures, by the path the game named them with.
    std::vector<std::string> heldImages() const;
    // The file a held image was read from; empty for a placeholder or one not held.
    std::string fileOf(const std::string& path) const;

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: drawn as a placeholder
        std::string file;
    };
    struct TextLine {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastDrawn = 0;
    };

    const Picture& picture(const std::string& path, bool doubleResolution);
    const TextLine* textLine(const std::string& text, int pixelSize, bool bold);
    void sweep(const Group& root);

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
    std::vector<std::filesystem::path> roots_;
    std::map<std::pair<std::string, bool>, Picture> pictures_;
    std::map<std::tuple<std::string, int, bool>, TextLine> lines_;
    uint64_t drawn_ = 0;
    // The one being drawn: object coordinates to output pixels, and its pixel scale.
    Transform toPixels_;
    double pixelScale_ = 1;
    double viewportScale_ = 1;
};

}  // namespace engine::sdl
