/*
 * Keeps handles of tweens and timers by key and cancels them in bulk on the engine's clock.
 * Without an engine the handles are simply dropped.
 */
#include "app/timer_transition_cancellation.h"

#include "engine/engine.h"

std::map<std::string, engine::Handle> transitionStash;
std::map<std::string, engine::Handle> timerStash;

namespace {
void cancelAll(std::map<std::string, engine::Handle>& stash) {
    if (engine::Engine* e = engine::Engine::find()) {
        for (const auto& [key, handle] : stash) e->clock().cancel(handle);
    }
    stash = {};
}
}  // namespace

void cancelAllTransitions() { cancelAll(transitionStash); }

void cancelAllTimers() { cancelAll(timerStash); }
