#include "app/savenotice.h"

#include <cstdio>

#include "engine/engine.h"

void SaveNotice::outcome(const engine::Status& saved, const std::string& where) {
    if (saved.ok() == !failing_) return;
    failing_ = !saved.ok();
    if (saved) {
        std::fprintf(stderr, "nimbleroot: %s is saved again\n", where.c_str());
        return;
    }
    std::fprintf(stderr,
                 "nimbleroot: cannot save %s (%s); progress is kept and saved at the next "
                 "save that works\n",
                 where.c_str(), saved.error().c_str());
    if (engine::Engine* engine = engine::Engine::find()) {
        engine->native().showAlert(notSavedTitle, notSavedMessage, {"OK"});
    }
}
