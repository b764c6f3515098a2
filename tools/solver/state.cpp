#include "tools/solver/state.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "app/gamefields.h"
#include "rooms/framework/numpad.h"
#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"
#include "rooms/framework/sorting.h"
#include "rooms/framework/stateroom.h"

namespace solver {
namespace {

// The state written out as bytes; its hash is the signature.
struct Hasher {
    std::string bytes;
    void whole(int64_t v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
    // Tweens end exactly on their targets, but sums of steps may not: a thousandth of a
    // unit is well below anything a player could see.
    void num(double d) { whole(std::llround(d * 1000)); }
    // A turn of 360 degrees looks like none.
    void turn(double degrees) {
        double d = std::fmod(degrees, 360);
        if (d < 0) d += 360;
        if (std::llround(d * 1000) == 360000) d = 0;
        num(d);
    }
    void str(const std::string& s) {
        whole(static_cast<int64_t>(s.size()));
        bytes += s;
    }
    void color(const engine::Color& c) {
        num(c.r);
        num(c.g);
        num(c.b);
        num(c.a);
    }
};

// A number pad's entry that is not the start of its code fails at enter whatever is typed
// after it, and enter or clear empties it: all such entries lead to the same states, so
// they count as one. Nothing for a text that is not a pad's entry.
std::optional<std::string> padEntry(const engine::Text& text, const numpad::Pad* pad) {
    if (!pad || text.parent() != pad) return std::nullopt;
    if (pad->code().rfind(text.text, 0) == 0) return text.text;
    return "a wrong entry";
}

void addObject(Hasher& h, const engine::DisplayObject& o, const numpad::Pad* pad) {
    h.whole(static_cast<int>(o.kind()));
    h.whole(o.isVisible);
    h.num(o.x);
    h.num(o.y);
    h.turn(o.rotation);
    h.num(o.xScale);
    h.num(o.yScale);
    h.num(o.alpha);
    h.whole(gameFields(o).selected);
    h.whole(gameFields(o).listPos);
    switch (o.kind()) {
        case engine::Kind::Image: {
            const auto& i = static_cast<const engine::Image&>(o);
            h.str(i.path);
            // An exposure of strength 0 (a deselected item) looks like no effect at all.
            const bool none =
                i.effect.kind == engine::Effect::Kind::None ||
                (i.effect.kind == engine::Effect::Kind::Exposure && i.effect.amount == 0);
            if (!none) {
                h.whole(static_cast<int>(i.effect.kind));
                h.num(i.effect.amount);
            }
            break;
        }
        case engine::Kind::Text: {
            const auto& t = static_cast<const engine::Text&>(o);
            h.str(padEntry(t, pad).value_or(t.text));
            h.color(t.color);
            break;
        }
        case engine::Kind::Rect:
            h.color(static_cast<const engine::Rect&>(o).fill);
            break;
        case engine::Kind::Circle:
            h.color(static_cast<const engine::Circle&>(o).fill);
            break;
        case engine::Kind::Polygon:
            h.color(static_cast<const engine::Polygon&>(o).fill);
            break;
        case engine::Kind::Line:
        case engine::Kind::Group:
            break;
    }
    if (const auto* panel = dynamic_cast<const room::Panel*>(&o)) h.whole(panel->solved());
    if (o.kind() == engine::Kind::Group) {
        const auto& g = static_cast<const engine::Group&>(o);
        h.whole(static_cast<int64_t>(g.numChildren()));
        for (const auto& child : g.children()) addObject(h, *child, pad);
    }
}

const room::StateRoom* stateRoom(engine::Engine& engine) {
    return dynamic_cast<const room::StateRoom*>(engine.scenes().current());
}

}  // namespace

uint64_t stateSignature(engine::Engine& engine) {
    Hasher h;
    h.str(engine.scenes().currentName());
    const room::StateRoom* r = stateRoom(engine);
    addObject(h, engine.sceneLayer(), r ? r->numPad() : nullptr);
    if (const auto* planned = dynamic_cast<const room::PlannedRoom*>(r)) {
        if (const room::SortingProgress* sorting = planned->sorting()) h.whole(sorting->correct);
    }
    if (r) {
        for (const auto& [name, value] : r->counters()) {
            if (value == 0) continue;  // a counter never set reads 0
            h.str(name);
            h.whole(value);
        }
    }
    for (const engine::Alert& a : engine.native().alerts()) {
        h.str(a.title);
        h.str(a.message);
        for (const std::string& b : a.buttons) h.str(b);
    }
    return std::hash<std::string>{}(h.bytes);
}

int statePictureNumber(engine::Engine& engine) {
    const room::StateRoom* r = stateRoom(engine);
    return r ? r->currentState() : -1;
}

}  // namespace solver
