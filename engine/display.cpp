/*
 * Builds and measures the tree of display objects. A group owns its children through unique
 * pointers, while each child keeps a plain pointer back to the group, so adopt, release and clear
 * must change both sides together. Bounds start in an object's own coordinates and are carried up
 * the parent chain into content coordinates, narrowed by clipping groups on the way. The factories
 * return objects without a parent, which live on in a tree only once inserted into a group.
 */
#include "engine/display.h"

#include <algorithm>

#include "engine/textmetrics.h"

namespace engine {

// Only the token's ownership matters, not the byte in it: lifetime() hands out weak pointers, so
// they expire when this object lets go of it.
DisplayObject::DisplayObject(Kind kind) : kind_(kind), lifetime_(std::make_shared<char>(0)) {}

DisplayObject::~DisplayObject() = default;

Transform DisplayObject::localTransform() const {
    return Transform::translateRotateScale(x, y, rotation, xScale, yScale);
}

// Applies the object's own transform first, then each parent's outwards; the order matters, as a
// parent's scale and rotation also move the child's position.
Transform DisplayObject::contentTransform() const {
    Transform t = localTransform();
    for (const Group* p = parent_; p; p = p->parent()) t = t.then(p->localTransform());
    return t;
}

Bounds DisplayObject::contentBounds() const {
    Bounds b = contentTransform().applyToBox(localBounds());
    // Starts at the parent because a group's own clip is already applied in its localBounds. Each
    // clip is in its group's coordinates, so both boxes are brought to content coordinates before
    // they are intersected.
    for (const Group* p = parent_; p; p = p->parent()) {
        if (!p->clips) continue;
        const Bounds c = p->contentTransform().applyToBox(p->clip);
        b = b.intersected(c);
    }
    return b;
}

// Looks at the isVisible flags alone; an object with alpha 0 still counts as visible.
bool DisplayObject::visibleInTree() const {
    for (const DisplayObject* o = this; o; o = o->parent()) {
        if (!o->isVisible) return false;
    }
    return true;
}

// Destroys the object, so the caller must not use it afterwards; without a parent nothing happens.
void DisplayObject::removeSelf() {
    if (parent_) parent_->release(this);  // the released pointer dies here
}

Group::Group() : DisplayObject(Kind::Group) {}

Group::~Group() { clear(); }

void Group::adopt(std::unique_ptr<DisplayObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

// Hands ownership to the caller, or returns null when the pointer is not a direct child. The later
// siblings keep their order.
std::unique_ptr<DisplayObject> Group::release(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the child.
    std::unique_ptr<DisplayObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void Group::clear() {
    // Children go last-first, as they were stacked.
    while (!children_.empty()) {
        // Cut first, so that a child being destroyed no longer points to this group.
        children_.back()->parent_ = nullptr;
        children_.pop_back();
    }
}

Bounds Group::localBounds() const {
    Bounds b = Bounds::none();
    for (const auto& c : children_) {
        Bounds cb = c->localTransform().applyToBox(c->localBounds());
        if (clips) {
            cb = cb.intersected(clip);
        }
        b = b.merged(cb);
    }
    return b;
}

Image::Image(std::string p, double w, double h)
    : DisplayObject(Kind::Image), path(std::move(p)), width(w), height(h) {}

Bounds Image::localBounds() const { return anchoredBox(width, height, anchorX, anchorY); }

Text::Text(std::string t, double size, bool b)
    : DisplayObject(Kind::Text), text(std::move(t)), fontSize(size), bold(b) {}

// Laid out on each call, so the box follows changes to the text, size or wrap width.
Bounds Text::localBounds() const {
    const TextBlock block = layoutText(text, fontSize, bold, wrapWidth);
    return anchoredBox(block.width, block.height, anchorX, anchorY);
}

Rect::Rect(double w, double h, double r)
    : DisplayObject(Kind::Rect), width(w), height(h), cornerRadius(r) {}

Bounds Rect::localBounds() const { return anchoredBox(width, height, anchorX, anchorY); }

Circle::Circle(double r) : DisplayObject(Kind::Circle), radius(r) {}

// Centred on the origin whatever the anchor fields say.
Bounds Circle::localBounds() const { return {-radius, -radius, radius, radius}; }

Line::Line(std::vector<Point> pts) : DisplayObject(Kind::Line), points(std::move(pts)) {}

Bounds Line::localBounds() const {
    Bounds b = Bounds::none();
    for (const Point& p : points) b = b.merged({p.x, p.y, p.x, p.y});
    // Half the stroke lies on either side of the points: a line from (0, 0) to (10, 0) with width
    // 1 covers -0.5 to 10.5 across and -0.5 to 0.5 down.
    const double half = strokeWidth / 2;
    return {b.xMin - half, b.yMin - half, b.xMax + half, b.yMax + half};
}

Polygon::Polygon(const std::vector<Point>& verts) : DisplayObject(Kind::Polygon) {
    Bounds b = Bounds::none();
    for (const Point& p : verts) b = b.merged({p.x, p.y, p.x, p.y});
    // Corners (10, 10), (30, 10) and (30, 50) have their centre at (20, 30) and are kept as (-10,
    // -20), (10, -20) and (10, 20). The original offset is dropped; x and y alone place the
    // polygon.
    const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    for (const Point& p : verts) vertices.push_back({p.x - cx, p.y - cy});
}

Bounds Polygon::localBounds() const {
    Bounds b = Bounds::none();
    for (const Point& p : vertices) b = b.merged({p.x, p.y, p.x, p.y});
    return b;
}

std::unique_ptr<Group> newGroup() { return std::make_unique<Group>(); }

std::unique_ptr<Image> newImage(std::string path, double width, double height, double x, double y) {
    auto img = std::make_unique<Image>(std::move(path), width, height);
    img->x = x;
    img->y = y;
    return img;
}

std::unique_ptr<Text> newText(std::string text, double x, double y, double fontSize, bool bold) {
    auto t = std::make_unique<Text>(std::move(text), fontSize, bold);
    t->x = x;
    t->y = y;
    return t;
}

std::unique_ptr<Rect> newRect(double x, double y, double width, double height) {
    auto r = std::make_unique<Rect>(width, height);
    r->x = x;
    r->y = y;
    return r;
}

std::unique_ptr<Rect> newRoundedRect(double x, double y, double width, double height,
                                     double radius) {
    auto r = std::make_unique<Rect>(width, height, radius);
    r->x = x;
    r->y = y;
    return r;
}

std::unique_ptr<Circle> newCircle(double x, double y, double radius) {
    auto c = std::make_unique<Circle>(radius);
    c->x = x;
    c->y = y;
    return c;
}

std::unique_ptr<Line> newLine(double x1, double y1, double x2, double y2) {
    // x and y stay 0 and the end points are kept as given, so a rotation turns the line about its
    // parent's origin.
    return std::make_unique<Line>(std::vector<Point>{{x1, y1}, {x2, y2}});
}

std::unique_ptr<Polygon> newPolygon(double x, double y, const std::vector<Point>& vertices) {
    auto p = std::make_unique<Polygon>(vertices);
    p->x = x;
    p->y = y;
    return p;
}

}  // namespace engine
