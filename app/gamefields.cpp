/*
 * Keeps the game's fields in a display object's type-erased user data.
 */
#include "app/gamefields.h"

#include <any>

GameFields& gameFields(engine::DisplayObject& object) {
    if (!object.userData.has_value()) object.userData = GameFields{};
    return std::any_cast<GameFields&>(object.userData);
}

const GameFields& gameFields(const engine::DisplayObject& object) {
    static const GameFields none;
    // Cast by pointer, empty or differently typed data gives null, not an exception.
    const auto* fields = std::any_cast<GameFields>(&object.userData);
    return fields ? *fields : none;
}
