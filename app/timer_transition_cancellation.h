#pragma once

// The registry of a room's running tweens and timers, by key ("MVN", "DROG1" ...), so
// that a room leaving the screen stops all of them at once.

#include <map>
#include <string>

#include "engine/clock.h"

extern std::map<std::string, engine::Handle> transitionStash;
extern std::map<std::string, engine::Handle> timerStash;

// Cancels every registered tween (or timer) and empties the map.
void cancelAllTransitions();
void cancelAllTimers();
