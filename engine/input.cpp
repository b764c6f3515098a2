/*
 * Finds the objects under a point and offers them an event, topmost first. receiversAt walks the
 * tree in drawing order, gathers the matches and reverses them. The list is a snapshot, so the
 * deliver functions look at each receiver again before calling it: an earlier handler may have
 * destroyed it or taken its handler away.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {
namespace {

// Every ancestor that clips must contain the point, not just the nearest one.
bool insideClips(const DisplayObject& o, double x, double y) {
    for (const Group* p = o.parent(); p; p = p->parent()) {
        if (p->clips && !p->contentTransform().applyToBox(p->clip).contains(x, y)) return false;
    }
    return true;
}

void collect(const DisplayObject& o, double x, double y, HandlerKind kind,
             std::vector<Receiver>& out) {
    // Returning before the children are visited hides the whole subtree of an invisible group.
    if (!o.isVisible) return;
    const bool hasHandler = kind == HandlerKind::Touch ? bool(o.onTouch) : bool(o.onTap);
    if (hasHandler && o.contentBounds().contains(x, y) && insideClips(o, x, y)) {
        out.push_back({const_cast<DisplayObject*>(&o), o.lifetime()});
    }
    // Children are visited even when the group has no handler or does not contain the point
    // itself.
    if (o.kind() == Kind::Group) {
        for (const auto& c : static_cast<const Group&>(o).children()) collect(*c, x, y, kind, out);
    }
}

}  // namespace

std::vector<Receiver> receiversAt(const Group& root, double x, double y, HandlerKind kind) {
    std::vector<Receiver> out;
    collect(root, x, y, kind, out);
    std::reverse(out.begin(), out.end());  // drawn last is on top
    return out;
}

bool deliverTouch(const std::vector<Receiver>& receivers, TouchEvent event) {
    for (const Receiver& r : receivers) {
        // The lifetime is tested first, because the object pointer may be read only while the
        // object exists.
        if (r.alive.expired() || !r.object->onTouch) continue;
        event.target = r.object;
        auto handler = r.object->onTouch;  // a handler may detach itself
        if (handler(event)) return true;
    }
    return false;
}

bool deliverTap(const std::vector<Receiver>& receivers, TapEvent event) {
    for (const Receiver& r : receivers) {
        if (r.alive.expired() || !r.object->onTap) continue;
        event.target = r.object;
        // Copied as in deliverTouch, so the running function outlives a change to onTap.
        auto handler = r.object->onTap;
        if (handler(event)) return true;
    }
    return false;
}

}  // namespace engine
