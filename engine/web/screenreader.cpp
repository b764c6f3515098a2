#include "engine/web/screenreader.h"

#include <vector>

#include "engine/web/js.h"

namespace engine::web {

std::string ScreenReaderMirror::titleFor(const std::string& scene) const {
    const std::string name = screenName_ ? screenName_(scene) : std::string();
    return name.empty() ? title_ : title_ + " \u2014 " + name;
}

void ScreenReaderMirror::follow(Engine& engine) {
    const std::string scene = engine.scenes().currentName();
    if (!followed_ || scene != scene_) {
        followed_ = true;
        scene_ = scene;
        nrjs_set_title(titleFor(scene).c_str());
        const std::string name = screenName_ ? screenName_(scene) : std::string();
        if (!name.empty()) nrjs_announce(name.c_str());
    }
    const std::vector<Alert>& alerts = engine.native().alerts();
    if (alerts.size() > alerts_) {
        const Alert& top = alerts.back();
        const std::string separator = top.title.empty() || top.message.empty() ? "" : ". ";
        nrjs_announce((top.title + separator + top.message).c_str());
    }
    alerts_ = alerts.size();
}

}  // namespace engine::web
