#include "rooms/framework/hotspots.h"

#include <string>

#include "engine/engine.h"

namespace room {
namespace {

constexpr engine::Color ready{1, 0, 0.55, 1};
constexpr engine::Color waiting{1, 0.6, 0.1, 0.55};
constexpr engine::Color markBright{1, 0.84, 0.04, 1};
constexpr engine::Color markDark{0.1, 0.08, 0.06, 0.85};

}  // namespace

std::unique_ptr<engine::Rect> outlineOf(const HitRect& r, engine::Color color, double width) {
    auto outline = engine::newRect((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, r.x2 - r.x1, r.y2 - r.y1);
    outline->fill = {0, 0, 0, 0};
    outline->strokeColor = color;
    outline->strokeWidth = width;
    return outline;
}

std::unique_ptr<engine::Group> placeMarks(const std::vector<HitRect>& places) {
    auto marks = engine::newGroup();
    for (const HitRect& r : places) {
        marks->insert(outlineOf(r, markDark, 5));
        marks->insert(outlineOf(r, markBright, 2.5));
    }
    return marks;
}

const Steps& hotspotRows(const StateRoom& room) {
    static const Steps none;
    return room.rows() ? *room.rows() : none;
}

std::unique_ptr<engine::Group> hotspotOutlines(const StateRoom& room, int state) {
    auto outlines = engine::newGroup();
    const Steps& rows = hotspotRows(room);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Step& row = rows[i];
        if (row.state != state) continue;
        const HitRect& r = row.rect;
        const engine::Color color = row.when(room) ? ready : waiting;
        outlines->insert(outlineOf(r, color, 1.5));
        auto number = engine::newText(std::to_string(i + 1), r.x1 + 7, r.y1 + 8, 10, true);
        number->color = color;
        outlines->insert(std::move(number));
    }
    return outlines;
}

std::unique_ptr<engine::Group> hotspotOutlinesNow(engine::Engine& engine) {
    const auto* room = dynamic_cast<const StateRoom*>(engine.scenes().current());
    if (!room || !room->rows()) return nullptr;
    return hotspotOutlines(*room, room->currentState());
}

}  // namespace room
