/*
 * Searches touch handlers before tap handlers, so a touch control wins even when a tap control
 * lies above it.
 */
#include "engine/pressed.h"

#include "engine/input.h"

namespace engine {

const DisplayObject* controlAt(const Group& root, double x, double y) {
    for (HandlerKind kind : {HandlerKind::Touch, HandlerKind::Tap}) {
        for (const Receiver& r : receiversAt(root, x, y, kind)) {
            const Bounds b = r.object->contentBounds();
            // An oversized object is passed over and does not end the search. The limit is 320 *
            // 480 / 4 = 38400, so 200 by 192 still counts as a control.
            if ((b.xMax - b.xMin) * (b.yMax - b.yMin) <= largestControlArea) return r.object;
        }
    }
    return nullptr;
}

}  // namespace engine
