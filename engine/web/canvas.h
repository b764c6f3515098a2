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
    // canvas pixels). Pictures no image under root names any more are let go in the page.
    void draw(const Group& root, const std::vector<DrawItem>& items, const Viewport& viewport);
    // The pictures the page holds, by the file they were read from.
    size_t picturesHeld() const { return ids_.size(); }
    // Pictures of the scenes likely to come next: loaded now, in the browser's idle time,
    // and held as long as they stay ahead.
    void setPicturesAhead(std::vector<std::string> paths);

    // The file a picture is read from: the "@2x" one when the content is drawn at least
    // twice its size and the site has it; empty when the site has neither.
    static std::string fileFor(const std::string& path, double viewportScale);

  private:
    void drawImage(const Image& image, double pixelScale, bool pressed);
    void drawText(const Text& text);
    int imageId(const std::string& path, const std::string& file);
    void releaseUnnamed(const Group& root);

    struct Held {
        int id;
        std::string path;  // the picture's name, which file is the variant of
    };
    std::map<std::string, Held> ids_;
    std::vector<std::string> ahead_;
    double viewportScale_ = 1;
};

}  // namespace engine::web
