#include "engine/web/canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/textmetrics.h"
#include "engine/web/js.h"

namespace engine::web {
namespace {

double vignette(const Effect& e) {
    return e.kind == Effect::Kind::Vignette ? std::clamp(e.amount, 0.0, 1.0) : 0;
}

void path(const std::vector<Point>& points, bool closed, const Color& fill, const Color& stroke,
          double width) {
    // Flattened to x, y pairs; the count passed on is of points, not of numbers.
    std::vector<double> xy;
    xy.reserve(points.size() * 2);
    for (const Point& p : points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    nrjs_path(xy.data(), static_cast<int>(points.size()), closed ? 1 : 0, fill.r, fill.g, fill.b,
              fill.a, stroke.r, stroke.g, stroke.b, stroke.a, width);
}

}  // namespace

std::string CanvasPainter::fileFor(const std::string& path, double viewportScale) {
    if (viewportScale >= doubleResolutionScale) {
        // The sharp file is tried first, so a picture that has only the plain one still shows at a
        // high scale.
        const std::string sharp = doubleResolutionName(path);
        if (nrjs_asset_exists(sharp.c_str())) return sharp;
    }
    return nrjs_asset_exists(path.c_str()) ? path : "";
}

int CanvasPainter::imageId(const std::string& path, const std::string& file) {
    // Keyed by file, not by picture name: the plain and "@2x" files of one picture are two entries
    // with two ids.
    auto it = ids_.find(file);
    if (it != ids_.end()) return it->second.id;
    const int id = nrjs_image_id(file.c_str());
    ids_.emplace(file, Held{id, path});
    return id;
}

// Compares picture names rather than files, so every variant held of a named picture stays.
// Pictures ahead count as named, or each draw would drop what was just preloaded.
void CanvasPainter::releaseUnnamed(const Group& root) {
    std::unordered_set<std::string> named(ahead_.begin(), ahead_.end());
    collectPicturePaths(root, named);
    for (auto it = ids_.begin(); it != ids_.end();) {
        if (named.contains(it->second.path)) {
            ++it;
        } else {
            nrjs_image_release(it->second.id);
            it = ids_.erase(it);
        }
    }
}

void CanvasPainter::setPicturesAhead(std::vector<std::string> paths) {
    // An unchanged list costs nothing, so this can be called after every frame. Pictures that left
    // the list are released by the next draw, not here.
    if (paths == ahead_) return;
    ahead_ = std::move(paths);
    for (const std::string& path : ahead_) {
        const std::string file = fileFor(path, viewportScale_);
        // The id is not needed yet; asking for it is what makes the page hold the picture.
        if (!file.empty()) imageId(path, file);
    }
}

void CanvasPainter::draw(const Group& root, const std::vector<DrawItem>& items,
                         const Viewport& viewport) {
    // Those nothing names go first: a long play holds what its scene holds, no more.
    releaseUnnamed(root);
    viewportScale_ = viewport.scale;
    nrjs_begin();
    const Transform vp{viewport.scale, 0, 0, viewport.scale, viewport.offsetX, viewport.offsetY};
    for (const DrawItem& listed : items) {
        if (listed.alpha <= 0) continue;
        const DrawItem item = keptToStage(listed);
        Bounds clip;
        if (item.clipped) {
            clip = viewport.boxToPixels(item.clip);
            if (clip.xMax <= clip.xMin || clip.yMax <= clip.yMin) continue;
        }
        const Transform t = item.transform.then(vp);
        const DisplayObject& o = *item.object;
        nrjs_item(t.a, t.b, t.c, t.d, t.tx, t.ty, item.alpha, o.blendMode == Blend::Add ? 1 : 0,
                  item.clipped ? 1 : 0, clip.xMin, clip.yMin, clip.xMax, clip.yMax);
        switch (o.kind()) {
            case Kind::Image:
                drawImage(static_cast<const Image&>(o), std::sqrt(std::abs(t.a * t.d - t.b * t.c)),
                          item.pressed);
                break;
            case Kind::Text:
                drawText(static_cast<const Text&>(o));
                break;
            case Kind::Rect: {
                const auto& r = static_cast<const Rect&>(o);
                nrjs_rect(r.width, r.height, r.anchorX, r.anchorY, r.cornerRadius, r.fill.r,
                          r.fill.g, r.fill.b, r.fill.a, r.strokeColor.r, r.strokeColor.g,
                          r.strokeColor.b, r.strokeColor.a, r.strokeWidth);
                break;
            }
            case Kind::Circle: {
                const auto& c = static_cast<const Circle&>(o);
                const double k = c.effect.exposureFactor();
                const Color fill{std::min(c.fill.r * k, 1.0), std::min(c.fill.g * k, 1.0),
                                 std::min(c.fill.b * k, 1.0), c.fill.a};
                nrjs_circle(c.radius, fill.r, fill.g, fill.b, fill.a, c.strokeColor.r,
                            c.strokeColor.g, c.strokeColor.b, c.strokeColor.a, c.strokeWidth,
                            vignette(c.effect));
                break;
            }
            case Kind::Line: {
                const auto& l = static_cast<const Line&>(o);
                path(l.points, false, {0, 0, 0, 0}, l.strokeColor, l.strokeWidth);
                break;
            }
            case Kind::Polygon: {
                const auto& p = static_cast<const Polygon&>(o);
                path(p.vertices, true, p.fill, p.strokeColor, p.strokeWidth);
                break;
            }
            case Kind::Group:
                break;
        }
        nrjs_end_item();
    }
    nrjs_end_frame();
}

void CanvasPainter::drawImage(const Image& image, double pixelScale, bool pressed) {
    // Exposure and the darkening of a pressed image multiply into one brightness, used for the
    // picture and the placeholder alike.
    const double k = image.effect.exposureFactor() * (pressed ? pressedShade : 1);
    const std::string file = fileFor(image.path, viewportScale_);
    // Loading pictures are drawn once they are in; missing or undecodable ones as a box
    // with one pixel of edge, as in the window.
    const int drawn = file.empty()
                          ? 2
                          : nrjs_image(imageId(image.path, file), image.width, image.height,
                                       image.anchorX, image.anchorY, k, vignette(image.effect),
                                       image.strokeWidth, image.strokeColor.r, image.strokeColor.g,
                                       image.strokeColor.b, image.strokeColor.a);
    if (drawn != 2) return;
    // The edge is given in the image's units: at 4 pixels to the unit, one pixel is 0.25. An image
    // scaled to nothing gets 1 instead of a division by zero.
    nrjs_placeholder(image.width, image.height, image.anchorX, image.anchorY, k,
                     pixelScale > 0 ? 1 / pixelScale : 1);
}

void CanvasPainter::drawText(const Text& text) {
    const TextBlock block = layoutText(text.text, text.fontSize, text.bold, text.wrapWidth);
    const Bounds box = anchoredBox(block.width, block.height, text.anchorX, text.anchorY);
    const double x0 = box.xMin, y0 = box.yMin;
    // Lines share the middle of the block as their cx, whatever the anchor; the anchor only moves
    // the block.
    const double cx = x0 + block.width / 2;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        // A blank line draws nothing but keeps its index, so the lines below stay in place.
        if (block.lines[i].empty()) continue;
        // The middle of line i: with y0 = 100 and a line height of 20, the second line is at 130.
        const double cy = y0 + block.lineHeight * (static_cast<double>(i) + 0.5);
        nrjs_text(block.lines[i].c_str(), text.fontSize, text.bold ? 1 : 0, cx, cy, text.color.r,
                  text.color.g, text.color.b, text.color.a);
    }
}

}  // namespace engine::web
