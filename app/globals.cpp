/*
 * Holds the one Globals object; a reset assigns over it, so references stay valid.
 */
#include "app/globals.h"

namespace {
Globals shared;
}

Globals& globals() { return shared; }

void resetGlobals() { shared = Globals{}; }
