#pragma once

// Taking the data folder before the game starts: a folder another copy holds ends this
// one. One that cannot be made or written is said by the first save, which fails.

#include <optional>

#include "engine/datafolder.h"

// A second copy of the game on one data folder ends at once with this status.
inline constexpr int folderInUseStatus = 3;

// Takes the folder; when another copy holds it, writes one line on standard error and
// returns the status to end with.
std::optional<int> takeDataFolder(engine::DataFolder& folder);
