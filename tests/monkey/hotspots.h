#pragma once

// Where a person would put a finger: the visible objects that answer touches or taps.

#include <string>
#include <vector>

#include "engine/display.h"

namespace monkey {

struct Hotspot {
    const engine::DisplayObject* object;
    engine::Bounds area;  // the part of the object on screen, in content units
    double weight;        // how often the monkey picks it, against the others
};

// The touchable objects under root that are visible and on screen, topmost last.
std::vector<Hotspot> findHotspots(const engine::Group& root);

// A tile of the level select that leads to a room no one has built yet.
bool leadsNowhere(const engine::DisplayObject& object, const std::string& sceneName);

}  // namespace monkey
