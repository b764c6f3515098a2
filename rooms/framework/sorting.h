#pragma once

// Sorting: four pictures fall into the room and the player drags each onto the zone of the
// room picture it belongs to. Four right drops open the door; once all four are gone with
// any of them wrong, the room starts over through the relay scene "dummyscene".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "rooms/framework/hitrect.h"
#include "rooms/framework/reports.h"

namespace room {

// One picture to sort: its file in the room's folder and its zone, "Left" or "Right".
struct Draggable {
    std::string file;
    std::string side;
};

// The left zone's (x1, x2, y1, y2), then the right zone's.
using Zones = std::array<double, 8>;

using Draggables = std::vector<std::unique_ptr<engine::Image>>;

// How a sort stands: its four pictures, the two zones and the right drops so far. The room
// keeps it for tools that read the room; the game never shows it.
struct SortingProgress {
    std::array<engine::Image*, 4> pictures{};
    HitRect left, right;
    int correct = 0;
};

struct SortingArt {
    Draggables pictures;
    std::shared_ptr<const SortingProgress> progress;
};

// The four pictures, 50 by 50, at x 60, 120, 180 and 240 above the room, already falling
// to dropY (800 ms, elastic, registered as "DROG1" to "DROG4"), each with the drag
// handler. A drop strictly inside the picture's own zone counts and hides it; inside the
// other zone it only hides it; elsewhere the picture stays where it was dropped. The
// fourth right drop reports the sort solved; when all four are hidden otherwise, it
// reports it failed (and a next attempt counts from zero).
SortingArt draggableObjects(const std::string& dir, const std::array<Draggable, 4>& objects,
                            const Zones& zones, double dropY, const Reports& reports);

}  // namespace room
