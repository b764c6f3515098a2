#pragma once

// Named scenes with their lifecycle, and the manager that goes from one to the next.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace engine {

class Scene {
  public:
    virtual ~Scene() = default;

    // Lifecycle, in the order it runs: created once when the scene is built; willShow and
    // didShow around coming on screen; willHide and didHide around leaving it; destroyed
    // when the manager removes the scene.
    virtual void created() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroyed() {}

    // The scenes a player is likely to go to from this one, whose first frames a backend
    // may make ready in idle time.
    virtual std::vector<std::string> scenesAhead() const { return {}; }

    Group& view() { return *view_; }
    const std::string& sceneName() const { return name_; }

  private:
    friend class SceneManager;
    std::string name_;
    Group* view_ = nullptr;  // owned by the manager's layer
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// The scenes a program can go to, by name; filled before the engine starts.
class SceneRegistry {
  public:
    static SceneRegistry& global();
    void add(const std::string& name, SceneFactory factory);
    const SceneFactory* find(const std::string& name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, SceneFactory> factories_;
};

// Adds a scene to the global registry from a static initialiser.
struct SceneRegistration {
    SceneRegistration(const std::string& name, SceneFactory factory) {
        SceneRegistry::global().add(name, std::move(factory));
    }
};

class SceneManager {
  public:
    SceneManager(Group& layer, const SceneRegistry& registry);
    ~SceneManager();

    // Asks for a scene; the change happens once the handler that asked has returned.
    void gotoScene(const std::string& name);
    // Destroys every built scene that is not on screen.
    void removeHidden();
    // Performs the scene changes asked for so far, and those they ask for in turn.
    void settle();

    Scene* current() const { return current_; }
    std::string currentName() const { return current_ ? current_->sceneName() : ""; }
    bool isBuilt(const std::string& name) const { return built_.contains(name); }
    std::vector<std::string> builtNames() const;

  private:
    void change(const std::string& name);
    void destroy(const std::string& name);

    Group& layer_;
    const SceneRegistry& registry_;
    std::map<std::string, std::unique_ptr<Scene>> built_;
    Scene* current_ = nullptr;
    std::vector<std::string> pending_;
    bool settling_ = false;
};

}  // namespace engine
