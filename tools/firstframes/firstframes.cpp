#include "tools/firstframes/firstframes.h"

#include <charconv>
#include <set>

#include "app/globals.h"
#include "app/session.h"
#include "engine/drawlist.h"

namespace firstframes {
namespace {

// The room a scene name like "level12" stands for; 0 for any other scene.
int roomOf(const std::string& scene) {
    constexpr std::string_view prefix = "level";
    if (!scene.starts_with(prefix) || scene.size() == prefix.size()) return 0;
    int n = 0;
    const char* end = scene.data() + scene.size();
    const auto [at, error] = std::from_chars(scene.data() + prefix.size(), end, n);
    return error == std::errc() && at == end ? n : 0;
}

}  // namespace

std::vector<std::string> picturesOnScreen(const engine::Group& root) {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    for (const engine::DrawItem& item : engine::buildDrawList(root)) {
        if (item.object->kind() != engine::Kind::Image || item.alpha <= 0 ||
            !engine::onScreen(item))
            continue;
        const std::string& path = static_cast<const engine::Image&>(*item.object).path;
        if (!path.empty() && seen.insert(path).second) paths.push_back(path);
    }
    return paths;
}

engine::FirstFrames collect(const std::filesystem::path& dataDir) {
    GameSession session({dataDir, "android", false});
    engine::Engine& engine = session.engine();
    engine::FirstFrames table;
    for (const std::string& scene : engine::SceneRegistry::global().names()) {
        if (scene == "dummyscene") continue;
        if (const int n = roomOf(scene)) globals().levelInPlay = n;
        engine.scenes().gotoScene(scene);
        engine.settle();
        // Only the scene's own layer: the alerts and the advertisement come and go apart.
        table.set(scene, picturesOnScreen(engine.sceneLayer()));
        // Each scene is built afresh the next time, as a player finds it.
        engine.scenes().gotoScene("menu");
        engine.settle();
        engine.scenes().removeHidden();
    }
    return table;
}

}  // namespace firstframes
