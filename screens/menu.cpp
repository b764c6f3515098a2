// The main menu.

#include "app/sfx.h"
#include "engine/engine.h"

namespace menu {
namespace {

class MenuScene : public engine::Scene {
public:
    void willShow() override { sfx::init(); }
    void didShow() override {
        engine::Engine::current().scenes().removeHidden();
        sfx::playBackgroundMusic();
    }
};

const engine::SceneRegistration registration{"menu", [] { return std::make_unique<MenuScene>(); }};

}  // namespace
}  // namespace menu
