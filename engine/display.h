#pragma once

// The display tree: groups, images, texts and shapes, with the properties every
// backend draws and the fields the game keeps on its objects.

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Group;
struct TouchEvent;
struct TapEvent;

using TouchHandler = std::function<bool(const TouchEvent&)>;
using TapHandler = std::function<bool(const TapEvent&)>;

enum class Kind { Group, Image, Text, Rect, Circle, Line, Polygon };
enum class Blend { Normal, Add };

struct Effect {
    enum class Kind { None, Exposure, Vignette };
    Kind kind = Kind::None;
    double amount = 0;  // exposure strength or vignette intensity
    bool operator==(const Effect&) const = default;
    static Effect exposure(double strength) { return {Kind::Exposure, strength}; }
    static Effect vignette(double intensity) { return {Kind::Vignette, intensity}; }
    // What exposure multiplies colour by: 2^strength, so 0 leaves the look as it is and 1.2
    // brightens; 1 for every other effect.
    double exposureFactor() const {
        return kind == Kind::Exposure ? std::pow(2.0, std::clamp(amount, -10.0, 10.0)) : 1;
    }
};

class DisplayObject {
  public:
    explicit DisplayObject(Kind kind);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Kind kind() const { return kind_; }
    Group* parent() const { return parent_; }

    // Position of the anchor point in the parent's coordinates; rotation in degrees,
    // clockwise, about the anchor point.
    double x = 0, y = 0;
    double rotation = 0;
    double xScale = 1, yScale = 1;
    double anchorX = 0.5, anchorY = 0.5;
    bool isVisible = true;
    double alpha = 1;
    Blend blendMode = Blend::Normal;

    // A name to find the object by; the engine does not read it.
    std::string name;
    // What a program keeps on the object beyond what the engine draws; never read here.
    std::any userData;

    // Touch and tap handlers; a handler returns true when it handled the event.
    TouchHandler onTouch;
    TapHandler onTap;

    // The box the object covers in its own coordinates (anchor at the origin).
    virtual Bounds localBounds() const = 0;
    Transform localTransform() const;
    Transform contentTransform() const;
    // The object's bounds in content coordinates, clipped by any clipping group above.
    Bounds contentBounds() const;
    // The object and every group above it are visible.
    bool visibleInTree() const;
    void removeSelf();

    // A token that expires when the object is destroyed, for holders that may outlive it.
    std::weak_ptr<void> lifetime() const { return lifetime_; }

  private:
    friend class Group;
    Kind kind_;
    Group* parent_ = nullptr;
    std::shared_ptr<void> lifetime_;
};

class Group : public DisplayObject {
  public:
    Group();
    ~Group() override;

    template <class T>
    T* insert(std::unique_ptr<T> child) {
        T* raw = child.get();
        adopt(std::move(child));
        return raw;
    }
    std::unique_ptr<DisplayObject> release(DisplayObject* child);
    void clear();
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    size_t numChildren() const { return children_.size(); }

    // An optional clip box in the group's own coordinates: children are drawn and
    // touched only inside it.
    bool clips = false;
    Bounds clip;

    Bounds localBounds() const override;

  private:
    void adopt(std::unique_ptr<DisplayObject> child);
    std::vector<std::unique_ptr<DisplayObject>> children_;
};

class Image : public DisplayObject {
  public:
    Image(std::string path, double width, double height);
    std::string path;
    double width, height;
    Effect effect;
    double strokeWidth = 0;  // an outline around the image
    Color strokeColor{0, 0, 0, 1};
    Bounds localBounds() const override;
};

class Text : public DisplayObject {
  public:
    Text(std::string text, double fontSize, bool bold = false);
    std::string text;
    double fontSize;
    bool bold;
    Color color{1, 1, 1, 1};
    double wrapWidth = 0;  // 0: one line
    Bounds localBounds() const override;
};

class Rect : public DisplayObject {
  public:
    Rect(double width, double height, double cornerRadius = 0);
    double width, height, cornerRadius;
    Color fill{1, 1, 1, 1};
    Color strokeColor{0, 0, 0, 1};
    double strokeWidth = 0;
    Bounds localBounds() const override;
};

class Circle : public DisplayObject {
  public:
    explicit Circle(double radius);
    double radius;
    Color fill{1, 1, 1, 1};
    Color strokeColor{0, 0, 0, 1};
    double strokeWidth = 0;
    Effect effect;
    Bounds localBounds() const override;
};

// A line through points given in its own coordinates.
class Line : public DisplayObject {
  public:
    explicit Line(std::vector<Point> points);
    std::vector<Point> points;
    Color strokeColor{0.1, 0.1, 0.1, 1};
    double strokeWidth = 1;
    Bounds localBounds() const override;
};

// A closed polygon; its vertices are centred on their own bounding box, as the
// position of the polygon is the centre of that box.
class Polygon : public DisplayObject {
  public:
    explicit Polygon(const std::vector<Point>& vertices);
    std::vector<Point> vertices;
    Color fill{1, 1, 1, 1};
    Color strokeColor{0, 0, 0, 1};
    double strokeWidth = 0;
    Bounds localBounds() const override;
};

// Factories in the form the game writes them.
std::unique_ptr<Group> newGroup();
std::unique_ptr<Image> newImage(std::string path, double width, double height, double x = 0,
                                double y = 0);
std::unique_ptr<Text> newText(std::string text, double x, double y, double fontSize,
                              bool bold = false);
std::unique_ptr<Rect> newRect(double x, double y, double width, double height);
std::unique_ptr<Rect> newRoundedRect(double x, double y, double width, double height,
                                     double radius);
std::unique_ptr<Circle> newCircle(double x, double y, double radius);
std::unique_ptr<Line> newLine(double x1, double y1, double x2, double y2);
std::unique_ptr<Polygon> newPolygon(double x, double y, const std::vector<Point>& vertices);

}  // namespace engine
