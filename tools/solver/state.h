#pragma once

// What makes one state of a room differ from another: everything a player can see, and
// the room's own counts and marks that decide what the next input does.

#include <cstdint>

#include "engine/engine.h"

namespace solver {

// A signature of the room on screen: every object of the scene (shown or not) with its
// visibility, place, turn, scale, opacity, picture, text, fill, selection mark and list
// position; the room's counters; each sorting's count of right drops; each panel's
// flag; the alerts that are open. Time, sounds and the objects' addresses are left out,
// so the same state reached on two visits has the same signature.
uint64_t stateSignature(engine::Engine& engine);

// The number of the room's visible state picture, 0 for the open door, -1 when the room
// has no numbered states.
int statePictureNumber(engine::Engine& engine);

}  // namespace solver
