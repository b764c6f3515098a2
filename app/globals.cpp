#include "app/globals.h"

namespace {
Globals shared;
}

Globals& globals() { return shared; }

bool puzzleFlag(const std::string& name) {
    const auto it = shared.puzzleFlags.find(name);
    return it != shared.puzzleFlags.end() && it->second.value_or(false);
}

void resetGlobals() { shared = Globals{}; }
