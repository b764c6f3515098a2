#include "app/datafolder.h"

#include <iostream>

#include "engine/quote.h"

std::optional<int> takeDataFolder(engine::DataFolder& folder) {
    if (folder.take() || !folder.inUse()) return std::nullopt;
    std::cerr << "nimbleroot: the data folder " << engine::quotedPath(folder.path().string())
              << " is in use by another copy of the game\n";
    return folderInUseStatus;
}
