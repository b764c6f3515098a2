#pragma once

// What the player sees beyond the dump's lists, for room tests: where a picture is drawn
// and how opaque, the lines on screen, the text at a point.

#include <optional>
#include <string>
#include <vector>

#include "engine/drawlist.h"
#include "engine/engine.h"

namespace drawn {

struct Picture {
    double x, y;  // centre, content units
    double alpha;
};

// The topmost on-screen image drawn from the file.
inline std::optional<Picture> picture(engine::Engine& e, const std::string& path) {
    std::optional<Picture> found;
    for (const engine::DrawItem& item : engine::buildDrawList(e.sceneLayer())) {
        if (item.object->kind() != engine::Kind::Image || !engine::onScreen(item)) continue;
        if (static_cast<const engine::Image*>(item.object)->path != path) continue;
        const engine::Bounds b = item.object->contentBounds();
        found = Picture{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, item.alpha};
    }
    return found;
}

struct Segment {
    engine::Point from, to;
};

// The straight lines on screen, bottom to top, in content units.
inline std::vector<Segment> lines(engine::Engine& e) {
    std::vector<Segment> out;
    for (const engine::DrawItem& item : engine::buildDrawList(e.sceneLayer())) {
        if (item.object->kind() != engine::Kind::Line || !engine::onScreen(item)) continue;
        const auto& points = static_cast<const engine::Line*>(item.object)->points;
        out.push_back({item.transform.apply(points.front()), item.transform.apply(points.back())});
    }
    return out;
}

// The topmost on-screen text whose box holds the point; "" when there is none.
inline std::string textAt(engine::Engine& e, double x, double y) {
    std::string found;
    for (const engine::DrawItem& item : engine::buildDrawList(e.sceneLayer())) {
        if (item.object->kind() != engine::Kind::Text || !engine::onScreen(item)) continue;
        if (item.object->contentBounds().contains(x, y)) {
            found = static_cast<const engine::Text*>(item.object)->text;
        }
    }
    return found;
}

// The centre of the topmost on-screen text that reads so, anywhere on the stage (the
// engine's overlays too), as a finger would find it; nullopt when none shows.
inline std::optional<engine::Point> textCentre(engine::Engine& e, const std::string& text) {
    std::optional<engine::Point> found;
    for (const engine::DrawItem& item : engine::buildDrawList(e.stage())) {
        if (item.object->kind() != engine::Kind::Text || !engine::onScreen(item)) continue;
        if (static_cast<const engine::Text*>(item.object)->text != text) continue;
        const engine::Bounds b = item.object->contentBounds();
        found = engine::Point{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    return found;
}

}  // namespace drawn
