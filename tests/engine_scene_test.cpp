// The scene lifecycle: created, willShow, didShow, willHide, didHide and destroyed, in
// their order over going to scenes and removing the hidden ones.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

// What the scenes of a case do from their handlers, by "scene.phase": "removeHidden" or
// "goto NAME".
using Hooks = std::multimap<std::string, std::string>;

// What one test writes and reads while its scenes run: each Recorder of a Stage holds a reference
// to the same Journal, so the log interleaves the handlers of all scenes in the order they ran.
struct Journal {
    std::vector<std::string> log;
    Hooks hooks;
};

// A scene whose handlers do nothing but call note, which logs the phase and then carries out the
// hooks set for it. The Journal must outlive the scene, since destroyed writes to it too.
class Recorder : public Scene {
  public:
    explicit Recorder(Journal& journal) : journal_(journal) {}
    void created() override { note("created"); }
    void willShow() override { note("willShow"); }
    void didShow() override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }
    void destroyed() override { note("destroyed"); }

  private:
    void note(const std::string& phase) {
        const std::string key = sceneName() + "." + phase;
        // Logged before the hooks run, so whatever a hook sets off at once comes after the phase
        // that caused it: in the relay case a.destroyed follows relay.willShow.
        journal_.log.push_back(key);
        // A phase without hooks gives an empty range and the loop does nothing; several hooks
        // under one key run in the order they were added.
        auto [from, to] = journal_.hooks.equal_range(key);
        for (auto it = from; it != to; ++it) {
            SceneManager& scenes = Engine::current().scenes();
            if (it->second == "removeHidden") scenes.removeHidden();
            // The 5 is the length of "goto " with its space, so "goto a" asks for scene "a".
            if (it->second.starts_with("goto ")) scenes.gotoScene(it->second.substr(5));
        }
    }
    Journal& journal_;
};

// An engine with three recording scenes and the journal they share. The journal is declared before
// the engine, so it is still there while the engine is destroyed.
struct Stage {
    Journal journal;
    SceneRegistry registry;
    std::unique_ptr<Engine> engine;

    explicit Stage(Hooks hooks) {
        journal.hooks = std::move(hooks);
        for (const char* name : {"a", "b", "relay"}) {
            // The factory keeps this Stage's address, so a Stage has to stay where it was built;
            // the unique_ptr member already rules out copying.
            registry.add(name, [this] { return std::make_unique<Recorder>(journal); });
        }
        engine = std::make_unique<Engine>(registry);
    }
    ~Stage() {
        // Without hooks, handlers that run while the engine is torn down can only log; they cannot
        // ask a disappearing engine for another scene.
        journal.hooks.clear();
        engine.reset();
    }
    // Settling after each request lets the changes that hooks ask for finish before the next name
    // is requested: going to "relay" ends on "a" again.
    void go(const std::string& name) {
        engine->scenes().gotoScene(name);
        engine->settle();
    }
};

}  // namespace

TEST(SceneLifecycle, OrderOfTheHandlers) {
    struct Case {
        const char* what;
        Hooks hooks;
        // Scenes asked for from outside, one after another; those that hooks ask for show up only
        // in the log.
        std::vector<std::string> gotos;
        std::vector<std::string> log;
    } cases[] = {
        {"the first scene", {}, {"a"}, {"a.created", "a.willShow", "a.didShow"}},
        {"going on: the old one hides, then the new one shows",
         {},
         {"a", "b"},
         {"a.created", "a.willShow", "a.didShow", "a.willHide", "a.didHide", "b.created",
          "b.willShow", "b.didShow"}},
        {"a scene still built shows again without being created",
         {},
         {"a", "b", "a"},
         {"a.created", "a.willShow", "a.didShow", "a.willHide", "a.didHide", "b.created",
          "b.willShow", "b.didShow", "b.willHide", "b.didHide", "a.willShow", "a.didShow"}},
        {"removing the hidden scenes once on screen destroys the one left",
         {{"b.didShow", "removeHidden"}},
         {"a", "b", "a"},
         {"a.created", "a.willShow", "a.didShow", "a.willHide", "a.didHide", "b.created",
          "b.willShow", "b.didShow", "a.destroyed", "b.willHide", "b.didHide", "a.created",
          "a.willShow", "a.didShow"}},
        {"the relay: removes the hidden before it shows, goes back once on screen",
         {{"relay.willShow", "removeHidden"},
          {"relay.didShow", "goto a"},
          {"a.didShow", "removeHidden"}},
         {"a", "relay"},
         {"a.created", "a.willShow", "a.didShow", "a.willHide", "a.didHide", "relay.created",
          "relay.willShow", "a.destroyed", "relay.didShow", "relay.willHide", "relay.didHide",
          "a.created", "a.willShow", "a.didShow", "relay.destroyed"}},
        {"a scene asked for while one is being created comes after it is on screen",
         {{"b.created", "goto a"}},
         {"a", "b"},
         {"a.created", "a.willShow", "a.didShow", "a.willHide", "a.didHide", "b.created",
          "b.willShow", "b.didShow", "b.willHide", "b.didHide", "a.willShow", "a.didShow"}},
        {"going to the scene on screen changes nothing",
         {},
         {"a", "a"},
         {"a.created", "a.willShow", "a.didShow"}},
        {"an unknown scene changes nothing",
         {},
         {"a", "nowhere"},
         {"a.created", "a.willShow", "a.didShow"}},
        {"removing the hidden scenes with none hidden destroys nothing",
         {{"a.didShow", "removeHidden"}},
         {"a"},
         {"a.created", "a.willShow", "a.didShow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(c.hooks);
        for (const std::string& name : c.gotos) stage.go(name);
        // The whole log is compared, so an extra handler call fails as well as a missing one. The
        // stage is still alive here, so nothing from its teardown is in the log.
        EXPECT_EQ(stage.journal.log, c.log);
    }
}

// A handler that asks for another scene finishes first; the change follows once it has
// returned. The scene left behind is hidden and gets no touches while it waits.
TEST(SceneLifecycle, GoingToAScene) {
    Stage stage({});
    stage.go("a");
    auto& log = stage.journal.log;
    log.clear();
    auto door = newRect(100, 100, 50, 50);
    door->onTouch = [&](const TouchEvent& e) {
        // The press that begins the touch is ignored, so one tap asks for b just once.
        if (e.phase != Phase::Ended) return false;
        log.push_back("door: asks for b");
        Engine::current().scenes().gotoScene("b");
        log.push_back("door: returns");
        return false;
    };
    stage.engine->scenes().current()->view().insert(std::move(door));
    stage.engine->touchDown(100, 100);
    stage.engine->touchUp(100, 100);
    // No settle is needed: the change is complete when touchUp returns. Both door entries come
    // before a.willHide, so gotoScene itself ran no handler.
    EXPECT_EQ(log, (std::vector<std::string>{"door: asks for b", "door: returns", "a.willHide",
                                             "a.didHide", "b.created", "b.willShow", "b.didShow"}));
    EXPECT_EQ(stage.engine->scenes().currentName(), "b");

    log.clear();
    // Scene a was hidden but not destroyed, so its door still exists at this spot; an empty log
    // shows the tap did not reach it.
    stage.engine->touchDown(100, 100);
    stage.engine->touchUp(100, 100);
    EXPECT_TRUE(log.empty());
}
