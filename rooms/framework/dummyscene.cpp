// The restart relay: a room that starts over goes here, and the relay goes straight back
// to it, so the room is destroyed on the way and built afresh.

#include "app/globals.h"
#include "engine/engine.h"
#include "engine/scene.h"

namespace dummyscene {
namespace {

class Relay : public engine::Scene {
  public:
    // The room leaving is already hidden here, so it goes now.
    void willShow() override { engine::Engine::current().scenes().removeHidden(); }
    void didShow() override {
        engine::Engine::current().scenes().gotoScene(globals().sceneToReLoad);
    }
};

const engine::SceneRegistration registration{"dummyscene",
                                             [] { return std::make_unique<Relay>(); }};

}  // namespace
}  // namespace dummyscene
