#include "rooms/framework/roomkeys.h"

#include "app/globals.h"
#include "engine/engine.h"

namespace room {
namespace {
// Made when first used: the table gives it before the program runs.
HintSource& hints() {
    static HintSource source;
    return source;
}
}  // namespace

void useHints(HintSource source) { hints() = std::move(source); }

std::string hintOf(int room) { return hints() ? hints()(room) : std::string(); }

}  // namespace room

namespace artassets {

std::unique_ptr<engine::Group> getHomeKey() {
    const Globals& g = globals();
    auto key = engine::newGroup();
    auto image = engine::newImage("assets/home.png", 57, 57, g._W - 30, 410);
    image->name = "homeKey";
    image->onTouch = [](const engine::TouchEvent& e) {
        if (e.phase != engine::Phase::Ended) return false;
        engine::Engine::current().native().showAlert(
            "Main Menu", "Would you like to go back to main menu?", {"No, Thanks", "Yes"},
            [](int button) {
                // Buttons count from 1 in the order listed, so 2 is "Yes"; any other value leaves
                // the player in the room.
                if (button == 2) engine::Engine::current().scenes().gotoScene("menu");
            });
        return false;
    };
    key->insert(std::move(image));
    auto number = engine::newText(std::to_string(g.levelInPlay.value_or(0)), g._W - 30, 400, 20);
    key->insert(std::move(number));
    return key;
}

std::unique_ptr<engine::Image> getHintKey() {
    const Globals& g = globals();
    auto key = engine::newImage("assets/hint.png", 57, 57, g._W - 85, 410);
    key->onTouch = [](const engine::TouchEvent& e) {
        if (e.phase != engine::Phase::Ended) return false;
        engine::Engine::current().native().showAlert(
            "Hint", room::hintOf(globals().levelInPlay.value_or(0)), {"OK"});
        return false;
    };
    return key;
}

}  // namespace artassets
