#include "engine/drawlist.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {
namespace {

// The inherited state comes by value, so what one group changes reaches its descendants but not
// its siblings. Children are visited in stored order, which puts later ones on top.
void walk(const DisplayObject& o, const Transform& parent, double alpha, bool clipped, Bounds clip,
          const DisplayObject* pressedObject, bool pressed, std::vector<DrawItem>& out) {
    // A hidden group takes its whole subtree out of the list; an object with alpha 0 stays in.
    if (!o.isVisible) return;
    const Transform t = o.localTransform().then(parent);
    // Opacities multiply: an image at 0.8 inside two groups at 0.5 is drawn at 0.2.
    const double a = alpha * o.alpha;
    pressed = pressed || &o == pressedObject;
    if (o.kind() != Kind::Group) {
        out.push_back({&o, t, a, clipped, clip, pressed});
        return;
    }
    const auto& g = static_cast<const Group&>(o);
    if (g.clips) {
        const Bounds c = t.applyToBox(g.clip);
        // Nested clips can only shrink: 0 to 100 within 50 to 200 leaves 50 to 100. The first clip
        // is taken whole, since the inherited box means nothing while clipped is false.
        clip = clipped ? clip.intersected(c) : c;
        clipped = true;
    }
    for (const auto& c : g.children()) walk(*c, t, a, clipped, clip, pressedObject, pressed, out);
}

// A running hash over bytes: each byte is mixed in before the multiplication, so the order of the
// values counts as well as the values.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes the bit pattern, not the numeric value: 0.0 and -0.0 compare equal but hash
    // differently.
    void num(double d) { bytes(&d, sizeof d); }
    void str(const std::string& s) {
        // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        num(static_cast<double>(s.size()));
        bytes(s.data(), s.size());
    }
    void color(const Color& c) {
        num(c.r);
        num(c.g);
        num(c.b);
        num(c.a);
    }
};

}  // namespace

std::vector<DrawItem> buildDrawList(const Group& root, const DisplayObject* pressed) {
    std::vector<DrawItem> out;
    walk(root, Transform{}, 1.0, false, {}, pressed, false, out);
    return out;
}

// Covers the items in list order, so restacking objects changes the result too. A newly drawn
// property must be added here, or a change to it alone goes unnoticed.
uint64_t drawSignature(const std::vector<DrawItem>& items) {
    Hasher h;
    for (const DrawItem& it : items) {
        const DisplayObject& o = *it.object;
        // Hashes the address, not the object's contents, so signatures are comparable only within
        // one run of the program.
        h.bytes(&it.object, sizeof it.object);
        h.num(it.transform.a);
        h.num(it.transform.b);
        h.num(it.transform.c);
        h.num(it.transform.d);
        h.num(it.transform.tx);
        h.num(it.transform.ty);
        h.num(it.alpha);
        h.num(it.clipped ? 1 : 0);
        h.num(it.pressed ? 1 : 0);
        // An unclipped item's box is unused, so it stays out of the hash.
        if (it.clipped) {
            h.num(it.clip.xMin);
            h.num(it.clip.yMin);
            h.num(it.clip.xMax);
            h.num(it.clip.yMax);
        }
        h.num(o.anchorX);
        h.num(o.anchorY);
        h.num(static_cast<double>(o.blendMode));
        switch (o.kind()) {
            case Kind::Image: {
                const auto& i = static_cast<const Image&>(o);
                h.str(i.path);
                h.num(i.width);
                h.num(i.height);
                h.num(static_cast<double>(i.effect.kind));
                h.num(i.effect.amount);
                h.num(i.strokeWidth);
                h.color(i.strokeColor);
                break;
            }
            case Kind::Text: {
                const auto& t = static_cast<const Text&>(o);
                h.str(t.text);
                h.num(t.fontSize);
                h.num(t.bold);
                h.color(t.color);
                h.num(t.wrapWidth);
                break;
            }
            case Kind::Rect: {
                const auto& r = static_cast<const Rect&>(o);
                h.num(r.width);
                h.num(r.height);
                h.num(r.cornerRadius);
                h.color(r.fill);
                h.color(r.strokeColor);
                h.num(r.strokeWidth);
                break;
            }
            case Kind::Circle: {
                const auto& c = static_cast<const Circle&>(o);
                h.num(c.radius);
                h.color(c.fill);
                h.color(c.strokeColor);
                h.num(c.strokeWidth);
                h.num(static_cast<double>(c.effect.kind));
                h.num(c.effect.amount);
                break;
            }
            case Kind::Line: {
                const auto& l = static_cast<const Line&>(o);
                for (const Point& p : l.points) {
                    h.num(p.x);
                    h.num(p.y);
                }
                h.color(l.strokeColor);
                h.num(l.strokeWidth);
                break;
            }
            case Kind::Polygon: {
                const auto& p = static_cast<const Polygon&>(o);
                for (const Point& v : p.vertices) {
                    h.num(v.x);
                    h.num(v.y);
                }
                h.color(p.fill);
                h.color(p.strokeColor);
                h.num(p.strokeWidth);
                break;
            }
            // The walk descends into groups without listing them, so there is nothing to add.
            case Kind::Group:
                break;
        }
    }
    return h.h;
}

bool onScreen(const DrawItem& item) {
    Bounds b = item.transform.applyToBox(item.object->localBounds());
    if (item.clipped) {
        b = b.intersected(item.clip);
        // Leaves early when the clip hides the object entirely, before an empty box is tested
        // against the content area.
        if (b.empty()) return false;
    }
    return b.overlaps(contentArea());
}

DrawItem keptToStage(const DrawItem& item) {
    // Far enough past any window to stand for no edge, near enough to be a whole pixel.
    constexpr double far = 1e5;
    const Bounds stage = contentArea();
    const Transform& t = item.transform;
    const Bounds b = t.applyToBox(item.object->localBounds());
    const bool upright = t.b == 0 && t.c == 0;
    const bool wide = upright && b.xMin <= stage.xMin && b.xMax >= stage.xMax;
    const bool tall = upright && b.yMin <= stage.yMin && b.yMax >= stage.yMax;
    if (wide && tall) return item;
    const Bounds allowed{wide ? -far : stage.xMin, tall ? -far : stage.yMin,
                         wide ? far : stage.xMax, tall ? far : stage.yMax};
    DrawItem kept = item;
    kept.clip = item.clipped ? item.clip.intersected(allowed) : allowed;
    kept.clipped = true;
    return kept;
}

// Adds to the set without clearing it, so several trees can be gathered into one; a path used by
// many images is kept once.
void collectPicturePaths(const DisplayObject& root, std::unordered_set<std::string>& out) {
    if (root.kind() == Kind::Image) out.insert(static_cast<const Image&>(root).path);
    if (root.kind() != Kind::Group) return;
    for (const auto& c : static_cast<const Group&>(root).children()) collectPicturePaths(*c, out);
}

}  // namespace engine
