/*
 * Turns a room's tap rows into numbered outlines, coloured by whether each row's condition holds
 * during the call. hotspotOutlinesNow takes the room on screen and its current state to
 * hotspotOutlines, which gets the rows through hotspotRows. The result is a snapshot: when the
 * room changes, it has to be built again.
 */
#include "rooms/framework/hotspots.h"

#include <string>

#include "engine/engine.h"

namespace room {
namespace {

constexpr engine::Color ready{1, 0, 0.55, 1};
constexpr engine::Color waiting{1, 0.6, 0.1, 0.55};

}  // namespace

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
        // The rectangle is given by centre and size: x1 20 and x2 60 become centre 40 and width
        // 40.
        auto outline =
            engine::newRect((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, r.x2 - r.x1, r.y2 - r.y1);
        outline->fill = {0, 0, 0, 0};
        outline->strokeColor = color;
        outline->strokeWidth = 1.5;
        outlines->insert(std::move(outline));
        // Counts skipped rows too, so one state may show 2 and 5 with nothing between.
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
