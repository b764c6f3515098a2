/*
 * Builds scenes when they are first asked for and switches between them. gotoScene only queues a
 * name; settle empties the queue through change, which hides the current scene, builds or reuses
 * the next one and shows it. A scene that was left stays in built_ with its view hidden, so coming
 * back skips created, until removeHidden or destroy drops it.
 */
#include "engine/scene.h"

#include <cstdio>

namespace engine {

SceneRegistry& SceneRegistry::global() {
    static SceneRegistry registry;
    return registry;
}

void SceneRegistry::add(const std::string& name, SceneFactory factory) {
    // Adding a name again replaces its factory.
    factories_[name] = std::move(factory);
}

const SceneFactory* SceneRegistry::find(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : factories_) out.push_back(name);
    return out;
}

SceneManager::SceneManager(Group& layer, const SceneRegistry& registry)
    : layer_(layer), registry_(registry) {}

SceneManager::~SceneManager() {
    // All scenes are told before any is freed, and the layer is emptied last.
    for (auto& [name, scene] : built_) scene->destroyed();
    built_.clear();
    layer_.clear();
}

void SceneManager::gotoScene(const std::string& name) { pending_.push_back(name); }

void SceneManager::settle() {
    if (settling_) return;  // the outer call goes on with what was asked
    settling_ = true;
    // A scene that goes straight on to another is allowed a long chain, not a loop.
    for (int guard = 0; !pending_.empty() && guard < 64; ++guard) {
        // Copied and taken off the queue before the change, because the scene's hooks may queue
        // further names meanwhile.
        const std::string next = pending_.front();
        pending_.erase(pending_.begin());
        change(next);
    }
    // Drops what is left after 64 requests; otherwise the queue is already empty here.
    pending_.clear();
    settling_ = false;
}

void SceneManager::change(const std::string& name) {
    // Looked up before anything is hidden, so an unknown name leaves the current scene showing.
    const SceneFactory* factory = registry_.find(name);
    if (!factory) {
        std::fprintf(stderr, "no scene named \"%s\"\n", name.c_str());
        return;
    }
    // Asking for the scene already showing runs none of its hooks.
    if (current_ && current_->sceneName() == name) return;

    if (Scene* old = current_) {
        old->willHide();
        old->view().isVisible = false;
        // Cleared between the two hooks: the old scene is still current in willHide but no longer
        // in didHide.
        current_ = nullptr;
        old->didHide();
    }

    auto it = built_.find(name);
    if (it == built_.end()) {
        std::unique_ptr<Scene> scene = (*factory)();
        // The name and the view are set before created runs, so that hook can already use them.
        // The view stays hidden until the scene is shown.
        scene->name_ = name;
        scene->view_ = layer_.insert(newGroup());
        scene->view_->isVisible = false;
        Scene* raw = scene.get();
        built_.emplace(name, std::move(scene));
        raw->created();
        // Looked up again, because the iterator from before the insertion is the end and does not
        // point to the new entry.
        it = built_.find(name);
    }
    Scene* next = it->second.get();
    next->view().isVisible = true;
    current_ = next;
    next->willShow();
    next->didShow();
}

void SceneManager::removeHidden() {
    // builtNames returns a copy, so destroy can erase from built_ during the loop.
    for (const std::string& name : builtNames()) {
        if (current_ && current_->sceneName() == name) continue;
        destroy(name);
    }
}

void SceneManager::destroy(const std::string& name) {
    auto it = built_.find(name);
    if (it == built_.end()) return;
    // Taken out of the map before destroyed runs, so a second destroy of this name from that hook
    // finds nothing. The view is removed last and is still there for the hook.
    std::unique_ptr<Scene> scene = std::move(it->second);
    built_.erase(it);
    scene->destroyed();
    scene->view_->removeSelf();
}

std::vector<std::string> SceneManager::builtNames() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : built_) out.push_back(name);
    return out;
}

}  // namespace engine
