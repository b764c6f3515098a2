#pragma once

// What must hold after every input, whatever the player did.

#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace monkey {

// The highest progress seen so far in memory and on disk: it may never go down. And the
// visit count last seen in memory: it goes up one a visit, or back to 0 after "Later",
// and never wraps round from the largest number to a negative one.
struct Progress {
    int inMemory = 1;
    int onDisk = 1;
    int visitCount = 0;
};

// Checks the engine on screen and the settings file in dataDir; returns what is wrong,
// or nothing. Raises progress to what it found. When every save lands, the file holds the
// record in memory; when saves may fail, it holds a whole record no further on.
std::string checkInvariants(engine::Engine& engine, const std::filesystem::path& dataDir,
                            Progress& progress, bool everySaveLands = true);

// The room number of a room's scene name ("level7"), or 0 for any other scene.
int roomNumber(const std::string& sceneName);

}  // namespace monkey
