#include "app/session.h"

#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/sfx.h"
#include "app/startup.h"
#include "app/timer_transition_cancellation.h"

void addGameState(nlohmann::ordered_json& dump) {
    const Globals& g = globals();
    dump["levelInPlay"] = g.levelInPlay ? nlohmann::ordered_json(*g.levelInPlay) : nullptr;
    // The trip through text turns the settings into the dump's ordered JSON type.
    dump["settings"] = nlohmann::ordered_json::parse(gamesettings().toJson().dump());
    dump["music"] = engine::Engine::current().audio().isPlaying(sfx::musicChannel);
    dump["touchSounds"] = sfx::touchSoundsPlayed();
}

GameSession::GameSession(const SessionOptions& options)
    : ownFolder_(options.folder ? nullptr : std::make_unique<engine::DataFolder>(options.dataDir)),
      store_(options.dataDir) {
    engine::DataFolder& folder = options.folder ? *options.folder : *ownFolder_;
    // What fails here is said by the first save, which fails too.
    if (ownFolder_) static_cast<void>(ownFolder_->take());
    // Another copy's record is not this one's to write, nor are its saves in progress.
    store_.setSaving(!folder.inUse());
    if (folder.held()) store_.removeLeftovers(settingsfile::fileName);
    resetGlobals();
    gamesettings() = GameSettings{};
    sfx::reset();
    engine_ = std::make_unique<engine::Engine>(options.scenes ? *options.scenes
                                                              : engine::SceneRegistry::global());
    engine_->native().platform = options.platform;
    driver_ = std::make_unique<engine::headless::Driver>(
        *engine_, engine::headless::DriverHooks{addGameState, {}});
    startGame(*engine_, store_, {options.adsOn, options.bundledGuide, &folder});
}

GameSession::~GameSession() {
    settingsfile::saveIfBehind();
    cancelAllTransitions();
    cancelAllTimers();
    driver_.reset();
    engine_.reset();
    settingsfile::useStore(nullptr);
}

void GameSession::setScreenshot(std::function<std::string(const std::string&)> screenshot) {
    driver_->setScreenshot(std::move(screenshot));
}
