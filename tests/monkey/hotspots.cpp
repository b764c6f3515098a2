/*
 * Lists the places on screen where a touch or tap would meet a handler, each with its visible area
 * and a weight for picking. findHotspots walks the tree from root, parents before children. The
 * entries point at objects the tree owns, so a list must not outlive them.
 */
#include "tests/monkey/hotspots.h"

#include <algorithm>
#include <charconv>

#include "app/gamefields.h"
#include "engine/scene.h"
#include "rooms/framework/roomscene.h"

namespace monkey {
namespace {

// For an object wholly off screen a minimum can exceed its maximum, which is why walk tests the
// sides before keeping it.
engine::Bounds onScreenPart(const engine::Bounds& b) {
    const engine::Bounds c = engine::contentArea();
    return {std::max(b.xMin, c.xMin), std::max(b.yMin, c.yMin), std::min(b.xMax, c.xMax),
            std::min(b.yMax, c.yMax)};
}

// The home key ends a room visit after one alert button; picked as often as everything
// else, it would keep the monkey out of the rooms.
double weightOf(const engine::DisplayObject& object) {
    return object.name == "homeKey" ? 0.25 : 1.0;
}

// A hidden group hides its whole subtree. A group with a handler is listed and its children still
// searched.
void walk(const engine::Group& group, std::vector<Hotspot>& out) {
    for (const auto& child : group.children()) {
        if (!child->isVisible) continue;
        if (child->onTouch || child->onTap) {
            const engine::Bounds area = onScreenPart(child->contentBounds());
            if (!area.empty() && area.xMax > area.xMin && area.yMax > area.yMin) {
                out.push_back({child.get(), area, weightOf(*child)});
            }
        }
        if (child->kind() == engine::Kind::Group) {
            walk(static_cast<const engine::Group&>(*child), out);
        }
    }
}

}  // namespace

std::vector<Hotspot> findHotspots(const engine::Group& root) {
    std::vector<Hotspot> out;
    if (root.isVisible) walk(root, out);
    return out;
}

// On "levels", an ID that is wholly a number leads nowhere when no scene is registered for that
// room.
bool leadsNowhere(const engine::DisplayObject& object, const std::string& sceneName) {
    if (sceneName != "levels" || gameFields(object).ID.empty()) return false;
    int number = 0;
    const char* end = gameFields(object).ID.data() + gameFields(object).ID.size();
    if (std::from_chars(gameFields(object).ID.data(), end, number).ptr != end) return false;
    return engine::SceneRegistry::global().find(room::sceneName(number)) == nullptr;
}

}  // namespace monkey
