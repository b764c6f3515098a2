#include "engine/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/sdl/linecoverage.h"
#include "engine/textmetrics.h"

namespace engine::sdl {
namespace {

// Clamped before the cast, so a colour brightened past 1 stays at 255 instead of wrapping round;
// 0.5 gives 127.5 and rounds to 128.
Uint8 channel(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// A negative amount shrinks the box, but no side passes the centre, so it never turns inside out:
// 0 to 10 shrunk by 8 collapses to 5 and 5, not to 8 and 2.
Bounds grown(const Bounds& b, double by) {
    const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    return {std::min(b.xMin - by, cx), std::min(b.yMin - by, cy), std::max(b.xMax + by, cx),
            std::max(b.yMax + by, cy)};
}

// Two triangles sharing the diagonal from corner 0 to corner 2.
Mesh quad(const Bounds& b) {
    return {{{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}},
            {0, 1, 2, 0, 2, 3}};
}

// Gives one coordinate per point, in the same order, with the box's minimum corner at 0,0 and its
// maximum at 1,1. A side of no length gives 0 instead of dividing by zero.
std::vector<Point> texCoords(const std::vector<Point>& points, const Bounds& b) {
    std::vector<Point> uv;
    const double w = b.xMax - b.xMin, h = b.yMax - b.yMin;
    for (const Point& p : points) {
        uv.push_back({w > 0 ? (p.x - b.xMin) / w : 0, h > 0 ? (p.y - b.yMin) / h : 0});
    }
    return uv;
}

// A darkening that grows from nothing at the centre to the intensity at the rim.
std::vector<Color> vignetteShades(const Mesh& m, double intensity) {
    // Point 0 is taken as the centre, so the mesh must be a fan with its hub first. In a 40 by 20
    // box the rim is a corner, 22.4 away; the middle of a short side, 20 away, gets 0.89 of the
    // intensity.
    double rim = 0;
    for (const Point& p : m.points)
        rim = std::max(rim, std::hypot(p.x - m.points[0].x, p.y - m.points[0].y));
    std::vector<Color> shades;
    for (const Point& p : m.points) {
        const double d = rim > 0 ? std::hypot(p.x - m.points[0].x, p.y - m.points[0].y) / rim : 0;
        shades.push_back({0, 0, 0, std::clamp(intensity, 0.0, 1.0) * d});
    }
    return shades;
}

// A box's outline as a fan from its centre, with points along each side, so that a shade
// given per point varies smoothly across it.
Mesh boxFan(const Bounds& b) {
    std::vector<Point> outline;
    const Point corners[4] = {
        {b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
    constexpr int perSide = 4;
    // Each side adds its first corner and three points at a quarter, half and three quarters. Its
    // far corner is the next side's first, so the 16 points hold no duplicates.
    for (int k = 0; k < 4; ++k) {
        const Point a = corners[k], c = corners[(k + 1) % 4];
        for (int i = 0; i < perSide; ++i) {
            const double t = static_cast<double>(i) / perSide;
            outline.push_back({a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t});
        }
    }
    Mesh m = fan(outline);
    // The hub must sit at the box's centre, as vignetteShades measures every distance from it.
    m.points[0] = {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    return m;
}

// Some of a picture, outline included, lands on the output of w by h pixels. One that
// does not (a pad waiting to slide in) is neither decoded for the frame nor drawn.
bool reachesOutput(const DrawItem& item, const Transform& toPixels, int w, int h) {
    // The cast holds only for images; the caller tests the kind first.
    const auto& image = static_cast<const Image&>(*item.object);
    // Grown by the whole stroke width although only half of it lies outside the box, so the test
    // errs towards drawing.
    Bounds b = item.transform.then(toPixels).applyToBox(
        grown(item.object->localBounds(), image.strokeWidth));
    // The clip is not in the object's own units, so it goes through the viewport's transform
    // alone.
    if (item.clipped) {
        const Bounds c = toPixels.applyToBox(item.clip);
        b = b.intersected(c);
    }
    // Strict comparisons, so a box that merely touches the output's edge, or that the clip has
    // left empty, does not count.
    return b.xMin < w && b.yMin < h && b.xMax > 0 && b.yMax > 0 && b.xMin < b.xMax &&
           b.yMin < b.yMax;
}

// The box lands on whole pixels, one texture pixel to one output pixel, upright.
bool pixelForPixel(const Transform& t, const Bounds& b, int w, int h) {
    // No rotation, skew or mirroring is let through, and the corner must fall on a whole pixel. A
    // box 50 units wide at scale 2 matches a picture 100 pixels wide if it starts at pixel 10, but
    // not at 10.5. The tolerance absorbs rounding in the arithmetic.
    constexpr double e = 1e-6;
    const Point corner = t.apply({b.xMin, b.yMin});
    return t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0 &&
           std::abs(t.a * (b.xMax - b.xMin) - w) < e && std::abs(t.d * (b.yMax - b.yMin) - h) < e &&
           std::abs(corner.x - std::round(corner.x)) < e &&
           std::abs(corner.y - std::round(corner.y)) < e;
}

constexpr Color placeholderFill{0.62, 0.62, 0.62, 1};
constexpr Color placeholderEdge{0.3, 0.3, 0.3, 1};
// Text textures not drawn for this many frames are let go.
constexpr uint64_t textKeptFrames = 90;

}  // namespace

// The font may be null: textLine then returns nothing and drawText puts bars in place of the
// words.
Renderer::Renderer(SDL_Renderer* renderer, SystemFont* font,
                   std::vector<std::filesystem::path> assetRoots, int decoders)
    : renderer_(renderer), font_(font), pictures_(renderer, std::move(assetRoots), decoders) {}

Renderer::~Renderer() {
    for (auto& [key, l] : lines_) SDL_DestroyTexture(l.texture);
    for (auto& [key, l] : strokes_) SDL_DestroyTexture(l.texture);
}

std::vector<std::string> Renderer::heldImages() const { return pictures_.held(); }

std::string Renderer::fileOf(const std::string& path) const { return pictures_.fileOf(path); }

void Renderer::setPicturesAhead(std::vector<std::string> paths) {
    // An unchanged list leaves the flag alone, so calling this repeatedly does not make
    // decodeAhead walk the tree again.
    if (paths == picturesAhead_) return;
    picturesAhead_ = std::move(paths);
    treeChanged_ = true;
}

// Keys use the resolution chosen by the last draw(). Returns true while pictures are still
// decoding or waiting for upload, so the caller knows to come back.
bool Renderer::decodeAhead(const Group& root, double untilMs) {
    // The tree is walked once after a frame or a new list; further calls in the same idle stretch
    // go straight to uploading.
    if (treeChanged_) {
        std::unordered_set<std::string> named;
        collectPicturePaths(root, named);
        std::vector<PictureStore::Key> keys;
        for (const std::string& path : named) keys.emplace_back(path, doubleResolution_);
        // The tree's own first: they are the ones a tap can show next.
        for (const std::string& path : picturesAhead_) {
            // The insert does two jobs: it skips a picture the tree has already queued, and it
            // adds the path to the names that keepOnly spares below.
            if (named.insert(path).second) keys.emplace_back(path, doubleResolution_);
        }
        pictures_.keepOnly(named);
        pictures_.decodeAhead(keys);
        treeChanged_ = false;
    }
    return pictures_.uploadAhead(untilMs);
}

// The cache keeps ownership of the texture, so callers must not destroy it. A failure returns null
// and stores nothing, so the next call tries again.
const Renderer::TextLine* Renderer::textLine(const std::string& text, int pixelSize, bool bold) {
    const auto key = std::make_tuple(text, pixelSize, bold);
    if (auto it = lines_.find(key); it != lines_.end()) {
        // Restarts the count of frames after which sweepTexts would drop this line.
        it->second.lastDrawn = drawn_;
        return &it->second;
    }
    TTF_Font* face = font_ ? font_->face(pixelSize, bold) : nullptr;
    if (!face) return nullptr;
    // Rendered in white because the vertex colour multiplies the texture: one texture serves every
    // text colour, which is why the key holds none.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    TextLine l;
    l.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    l.width = surface->w;
    l.height = surface->h;
    l.lastDrawn = drawn_;
    // Freed before the texture is checked, so the failing path does not leak the surface.
    SDL_FreeSurface(surface);
    if (!l.texture) return nullptr;
    SDL_SetTextureScaleMode(l.texture, SDL_ScaleModeLinear);
    return &(lines_[key] = l);
}

void Renderer::sweepTexts() {
    // Drops the textures not drawn for a while.
    const auto sweep = [&](auto& drawnAtFrame) {
        for (auto it = drawnAtFrame.begin(); it != drawnAtFrame.end();) {
            if (drawn_ - it->second.lastDrawn <= textKeptFrames) {
                ++it;
                continue;
            }
            SDL_DestroyTexture(it->second.texture);
            it = drawnAtFrame.erase(it);
        }
    };
    sweep(lines_);
    sweep(strokes_);
}

void Renderer::draw(const Group& root, const Viewport& viewport) {
    draw(root, buildDrawList(root), viewport);
}

void Renderer::draw(const Group& root, const std::vector<DrawItem>& items,
                    const Viewport& viewport) {
    ++drawn_;
    viewportScale_ = viewport.scale;
    doubleResolution_ = viewport.scale >= doubleResolutionScale;
    treeChanged_ = true;
    // Pictures nothing names any more go first, so that new ones can take their textures.
    std::unordered_set<std::string> named(picturesAhead_.begin(), picturesAhead_.end());
    collectPicturePaths(root, named);
    pictures_.keepOnly(named);
    const Transform vp{viewport.scale, 0, 0, viewport.scale, viewport.offsetX, viewport.offsetY};
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const auto offOutput = [&](const DrawItem& item) {
        return item.object->kind() == Kind::Image && !reachesOutput(item, vp, outW, outH);
    };
    std::vector<PictureStore::Key> shown;
    std::unordered_set<std::string> seen;
    for (const DrawItem& item : items) {
        if (item.alpha <= 0 || item.object->kind() != Kind::Image || offOutput(item)) continue;
        const std::string& path = static_cast<const Image&>(*item.object).path;
        if (seen.insert(path).second) shown.emplace_back(path, doubleResolution_);
    }
    decodesLastFrame_ = pictures_.makeReady(shown);
    filesLastFrame_.clear();
    for (const PictureStore::Key& key : shown) {
        std::string file = pictures_.fileOf(key);
        if (!file.empty()) filesLastFrame_.push_back(std::move(file));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& listed : items) {
        if (listed.alpha <= 0 || offOutput(listed)) continue;
        const DrawItem item = keptToStage(listed);
        toPixels_ = item.transform.then(vp);
        const Transform& t = item.transform;
        pixelScale_ = viewport.scale * std::sqrt(std::abs(t.a * t.d - t.b * t.c));
        if (item.clipped) {
            const Bounds c = viewport.boxToPixels(item.clip);
            const SDL_Rect r{static_cast<int>(std::floor(c.xMin)),
                             static_cast<int>(std::floor(c.yMin)),
                             static_cast<int>(std::ceil(c.xMax) - std::floor(c.xMin)),
                             static_cast<int>(std::ceil(c.yMax) - std::floor(c.yMin))};
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        const DisplayObject& o = *item.object;
        switch (o.kind()) {
            case Kind::Image:
                drawImage(static_cast<const Image&>(o), item);
                break;
            case Kind::Text:
                drawText(static_cast<const Text&>(o), item);
                break;
            case Kind::Rect:
                drawRect(static_cast<const Rect&>(o), item);
                break;
            case Kind::Circle:
                drawCircle(static_cast<const Circle&>(o), item);
                break;
            case Kind::Line:
                drawLine(static_cast<const Line&>(o), item);
                break;
            case Kind::Polygon:
                drawPolygon(static_cast<const Polygon&>(o), item);
                break;
            case Kind::Group:
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    sweepTexts();
}

// Points for a quarter turn, one per three pixels of radius, so they lie about 4.7 pixels apart
// along the arc. A radius of 30 pixels gives 10, one of 3 is raised to 2, and one of 100 is held
// at 24.
int Renderer::curvePoints(double radius) const {
    const double pixels = radius * pixelScale_;
    return std::clamp(static_cast<int>(std::ceil(pixels / 3)), 2, 24);
}

void Renderer::fill(const Mesh& mesh, const Color& color, double alpha, Blend blend) {
    if (mesh.indices.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(mesh.points.size());
    const SDL_Color c{channel(color.r), channel(color.g), channel(color.b),
                      channel(color.a * alpha)};
    for (const Point& p : mesh.points) {
        const Point q = toPixels_.apply(p);
        v.push_back({{static_cast<float>(q.x), static_cast<float>(q.y)}, c, {0, 0}});
    }
    // Geometry without a texture takes its blend mode from the renderer's draw state.
    SDL_SetRenderDrawBlendMode(renderer_,
                               blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// Needs one uv per mesh point even when the texture is null, and either a single colour for the
// whole mesh or one per point.
void Renderer::fillTextured(SDL_Texture* texture, const Mesh& mesh, const std::vector<Point>& uv,
                            const std::vector<Color>& colors, double alpha, SDL_BlendMode blend) {
    if (mesh.indices.empty() || colors.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(mesh.points.size());
    for (size_t i = 0; i < mesh.points.size(); ++i) {
        const Point q = toPixels_.apply(mesh.points[i]);
        const Color& k = colors[colors.size() == 1 ? 0 : i];
        v.push_back({{static_cast<float>(q.x), static_cast<float>(q.y)},
                     {channel(k.r), channel(k.g), channel(k.b), channel(k.a * alpha)},
                     {static_cast<float>(uv[i].x), static_cast<float>(uv[i].y)}});
    }
    // The blend mode belongs to the texture when there is one, otherwise to the renderer's draw
    // state.
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

void Renderer::strokeOutline(const std::vector<Point>& outer, const std::vector<Point>& inner,
                             const Color& color, double alpha, Blend blend) {
    fill(ring(outer, inner), color, alpha, blend);
}

void Renderer::drawImage(const Image& image, const DrawItem& item) {
    const Bounds b = anchoredBox(image.width, image.height, image.anchorX, image.anchorY);
    const double f = image.effect.exposureFactor() * (item.pressed ? pressedShade : 1);
    const SDL_BlendMode blend =
        image.blendMode == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const PictureStore::Texture picture = pictures_.texture({image.path, doubleResolution_});
    SDL_Texture* texture = picture.texture;
    const Mesh q = quad(b);
    if (texture) {
        const std::vector<Point> uv = texCoords(q.points, b);
        // A vertex colour can only darken a texture, so the part of the factor above 1 is left to
        // the added passes below.
        const double base = std::min(f, 1.0);
        // Drawn pixel for pixel, nothing filters; drawn opaque, nothing beneath is read.
        SDL_SetTextureScaleMode(texture, pixelForPixel(toPixels_, b, picture.w, picture.h)
                                             ? SDL_ScaleModeNearest
                                             : SDL_ScaleModeLinear);
        // All three conditions matter: a see-through pixel, a fading item or additive blending
        // each need what lies beneath.
        const bool covers = picture.opaque && item.alpha >= 1 && image.blendMode == Blend::Normal;
        fillTextured(texture, q, uv, {{base, base, base, 1}}, item.alpha,
                     covers ? SDL_BLENDMODE_NONE : blend);
        // Brighter than the file: the picture added onto itself, a whole pass at a time.
        double extra = f - 1;
        // A factor of 2.5 draws the base at 1, then adds passes of 1 and 0.5. Eight passes limit
        // the factor to 9, and a remainder of a thousandth or less is not worth a pass.
        for (int pass = 0; extra > 1e-3 && pass < 8; ++pass, extra -= 1) {
            const double k = std::min(extra, 1.0);
            fillTextured(texture, q, uv, {{k, k, k, 1}}, item.alpha, SDL_BLENDMODE_ADD);
        }
        if (image.effect.kind == Effect::Kind::Vignette) {
            // Drawn through the picture's own texture: black vertices blot out its colours but
            // keep its alpha, so transparent parts are not darkened.
            const Mesh m = boxFan(b);
            fillTextured(texture, m, texCoords(m.points, b), vignetteShades(m, image.effect.amount),
                         item.alpha, SDL_BLENDMODE_BLEND);
        }
    } else {
        const Color c{placeholderFill.r * f, placeholderFill.g * f, placeholderFill.b * f, 1};
        fill(q, c, item.alpha, image.blendMode);
        // One pixel of edge whatever the scale, so a placeholder reads as a box.
        const double edge = pixelScale_ > 0 ? 1 / pixelScale_ : 1;
        strokeOutline(roundedBox(b, 0, 1), roundedBox(grown(b, -edge), 0, 1), placeholderEdge,
                      item.alpha, image.blendMode);
        if (image.effect.kind == Effect::Kind::Vignette) {
            const Mesh m = boxFan(b);
            fillTextured(nullptr, m, texCoords(m.points, b), vignetteShades(m, image.effect.amount),
                         item.alpha, SDL_BLENDMODE_BLEND);
        }
    }
    // The stroke straddles the picture's edge, half outside and half inside, and is drawn around
    // placeholders too.
    if (image.strokeWidth > 0) {
        const double h = image.strokeWidth / 2;
        strokeOutline(roundedBox(grown(b, h), 0, 1), roundedBox(grown(b, -h), 0, 1),
                      image.strokeColor, item.alpha, image.blendMode);
    }
}

void Renderer::drawText(const Text& text, const DrawItem& item) {
    // Laid out in the text's own units, so line breaks do not depend on the output's scale.
    const TextBlock block = layoutText(text.text, text.fontSize, text.bold, text.wrapWidth);
    const Bounds box = anchoredBox(block.width, block.height, text.anchorX, text.anchorY);
    const double cx = (box.xMin + box.xMax) / 2;
    // A font size of 16 at 2.5 pixels per unit renders at 40 pixels. The limits keep the size
    // usable at extreme scales.
    const int size =
        std::clamp(static_cast<int>(std::lround(text.fontSize * pixelScale_)), 1, 1000);
    const SDL_BlendMode blend =
        text.blendMode == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const std::string& line = block.lines[i];
        // An empty line draws nothing but still takes its height, since positions come from the
        // index.
        if (line.empty()) continue;
        const double cy = box.yMin + block.lineHeight * (static_cast<double>(i) + 0.5);
        const TextLine* l = textLine(line, size, text.bold);
        if (!l) {
            // Stands in for a line that could not be rendered: a faint bar as wide as the line and
            // half its height.
            const double w = fontMetrics().lineWidth(line, text.fontSize, text.bold);
            const double h = block.lineHeight * 0.25;
            fill(quad({cx - w / 2, cy - h, cx + w / 2, cy + h}),
                 {text.color.r, text.color.g, text.color.b, text.color.a * 0.35}, item.alpha,
                 text.blendMode);
            continue;
        }
        // The glyphs are drawn at the output's own pixel size, and mapped back to units.
        const double units = text.fontSize / size;
        // With font size 16 rendered at 40, a texture 200 pixels wide becomes 80 units, which
        // toPixels_ at 2.5 turns back into 200 pixels. A rounded or limited size is evened out the
        // same way.
        const double hw = l->width * units / 2, hh = l->height * units / 2;
        const Bounds r{cx - hw, cy - hh, cx + hw, cy + hh};
        const Mesh q = quad(r);
        fillTextured(l->texture, q, texCoords(q.points, r), {text.color}, item.alpha, blend);
    }
}

void Renderer::drawRect(const Rect& rect, const DrawItem& item) {
    const Bounds b = anchoredBox(rect.width, rect.height, rect.anchorX, rect.anchorY);
    const double h = rect.strokeWidth / 2;
    const bool round = rect.cornerRadius > 0;
    // Taken from the outer edge of the stroke, the largest curve, and used for the fill and both
    // outlines alike.
    const int n = round ? curvePoints(rect.cornerRadius + h) : 1;
    if (rect.fill.a > 0)
        fill(fan(roundedBox(b, rect.cornerRadius, n)), rect.fill, item.alpha, rect.blendMode);
    if (rect.strokeWidth > 0 && rect.strokeColor.a > 0) {
        // Radii move with the edges so the stroke keeps its width round a corner: radius 10 with a
        // stroke of 4 gives 12 outside and 8 inside. Square corners stay square on both sides.
        strokeOutline(roundedBox(grown(b, h), round ? rect.cornerRadius + h : 0, n),
                      roundedBox(grown(b, -h), round ? std::max(rect.cornerRadius - h, 0.0) : 0, n),
                      rect.strokeColor, item.alpha, rect.blendMode);
    }
}

void Renderer::drawCircle(const Circle& c, const DrawItem& item) {
    const double h = c.strokeWidth / 2;
    // Four quarter turns, so between 8 and 96 points.
    const int n = 4 * curvePoints(c.radius + h);
    if (c.fill.a > 0) {
        fill(fan(circle(c.radius, n)), c.fill, item.alpha, c.blendMode);
        if (c.effect.kind == Effect::Kind::Vignette) {
            const Mesh m = fan(circle(c.radius, n));
            // The points stand in as texture coordinates, which have no effect without a texture.
            fillTextured(nullptr, m, m.points, vignetteShades(m, c.effect.amount), item.alpha,
                         SDL_BLENDMODE_BLEND);
        }
        // Adds the surplus on top of the fill: a factor of 1.5 on a channel of 0.4 adds 0.2 and
        // gives 0.6 at full alpha.
        if (c.effect.kind == Effect::Kind::Exposure && c.effect.exposureFactor() > 1) {
            const double k = c.effect.exposureFactor() - 1;
            fill(fan(circle(c.radius, n)), {c.fill.r * k, c.fill.g * k, c.fill.b * k, c.fill.a},
                 item.alpha, Blend::Add);
        }
    }
    if (c.strokeWidth > 0 && c.strokeColor.a > 0) {
        // A stroke wider than the circle's diameter stops at the centre instead of producing a
        // negative radius.
        strokeOutline(circle(c.radius + h, n), circle(std::max(c.radius - h, 0.0), n),
                      c.strokeColor, item.alpha, c.blendMode);
    }
}

void Renderer::strokePath(const std::vector<Point>& path, double width, bool closed,
                          const Color& color, double alpha, Blend blend) {
    if (width <= 0 || color.a * alpha <= 0 || path.size() < 2) return;
    std::vector<Point> pixels;
    std::string key = closed ? "closed" : "open";
    // A 64th of a pixel apart is the same line.
    const auto step = [](double v) { return std::to_string(std::lround(v * 64)); };
    const double w = width * pixelScale_;
    key += " " + step(w);
    for (const Point& p : path) {
        pixels.push_back(toPixels_.apply(p));
        key += " " + step(pixels.back().x) + "," + step(pixels.back().y);
    }
    auto it = strokes_.find(key);
    if (it == strokes_.end()) {
        const Coverage c = lineCoverage(pixels, w, closed);
        if (c.width <= 0 || c.height <= 0) return;
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, c.width, c.height);
        if (!texture) return;
        std::vector<Uint32> argb(c.share.size());
        for (size_t i = 0; i < argb.size(); ++i) {
            argb[i] = (static_cast<Uint32>(channel(c.share[i])) << 24) | 0xffffffu;
        }
        SDL_UpdateTexture(texture, nullptr, argb.data(), c.width * 4);
        it = strokes_.emplace(key, StrokeTexture{texture, {c.x, c.y, c.width, c.height}, 0}).first;
    }
    StrokeTexture& s = it->second;
    s.lastDrawn = drawn_;
    SDL_SetTextureColorMod(s.texture, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(s.texture, channel(color.a * alpha));
    SDL_SetTextureBlendMode(s.texture,
                            blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, s.texture, nullptr, &s.place);
}

void Renderer::drawLine(const Line& line, const DrawItem& item) {
    strokePath(line.points, line.strokeWidth, false, line.strokeColor, item.alpha, line.blendMode);
}

void Renderer::drawPolygon(const Polygon& p, const DrawItem& item) {
    if (p.fill.a > 0) fill(triangulate(p.vertices), p.fill, item.alpha, p.blendMode);
    if (p.strokeWidth > 0 && p.strokeColor.a > 0) {
        strokePath(p.vertices, p.strokeWidth, true, p.strokeColor, item.alpha, p.blendMode);
    }
}

}  // namespace engine::sdl
