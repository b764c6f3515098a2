#pragma once

// Draws the display tree on the page's canvas: the shared draw list, turned into calls of
// the canvas through engine/web/library.js.

#include <map>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/drawlist.h"
#include "engine/letterbox.h"

namespace engine::web {

class CanvasPainter {
  public:
    // Clears the canvas to black and draws the items through the viewport (content to
    // canvas pixels).
    void draw(const std::vector<DrawItem>& items, const Viewport& viewport);

    // The file a picture is read from: the "@2x" one when the content is drawn at least
    // twice its size and the site has it; empty when the site has neither.
    static std::string fileFor(const std::string& path, double viewportScale);

  private:
    void drawImage(const Image& image, double pixelScale, bool pressed);
    void drawText(const Text& text);
    int imageId(const std::string& file);

    std::map<std::string, int> ids_;
    double viewportScale_ = 1;
};

}  // namespace engine::web
