#pragma once

// Start-up: the shared state, the settings, the advertising client, then the menu.

#include "engine/engine.h"
#include "engine/store.h"

struct StartupOptions {
    bool adsOn = true;
};

// Runs the start-up steps in their order; the menu is on screen when it returns.
void startGame(engine::Engine& engine, engine::JsonStore& store, const StartupOptions& options);

// Fills globals() with the constants of the build, as start-up does.
void fillGlobals();
