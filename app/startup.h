#pragma once

// Start-up: the shared state, the settings, the advertising client, then the menu.

#include <string>

#include "engine/datafolder.h"
#include "engine/engine.h"
#include "engine/store.h"

struct StartupOptions {
    bool adsOn = true;
    // The address of the guide that comes with the game on this backend; empty when it
    // has none.
    std::string bundledGuide;
    // The data folder the settings are saved in, when there is one to follow.
    engine::DataFolder* folder = nullptr;
};

// Runs the start-up steps in their order; the menu is on screen when it returns.
void startGame(engine::Engine& engine, engine::JsonStore& store, const StartupOptions& options);

// Fills globals() with the constants of the build, as start-up does; the Guide button opens
// the bundled guide unless the build sets another address.
void fillGlobals(const std::string& bundledGuide);
