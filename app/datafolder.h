#pragma once

// What the game says about its data folder before it starts: in use by another copy (the
// game then ends), or unable to take a save (the game plays on without saving).

#include <optional>

#include "engine/datafolder.h"

// A second copy of the game on one data folder ends at once with this status.
inline constexpr int folderInUseStatus = 3;

// Writes one line on standard error when the folder is in use, cannot be made or cannot
// be written. Returns the status to end with when the game must not start.
std::optional<int> sayWhatIsWrongWith(const engine::DataFolder& folder);
