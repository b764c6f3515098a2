#pragma once

// The game's own fields on a display object, kept in the object's user data: a pad key's
// digit and kind, a sorting picture's side, an item's selection, a panel field's position
// in its list. The engine never reads them.

#include <string>

#include "engine/display.h"

struct GameFields {
    std::string ID;    // a pad key's digit, a level tile's number
    std::string Type;  // a pad key's kind: "number", "clear" or "enter"
    std::string side;  // a sorting picture's zone: "Left" or "Right"
    bool selected = false;
    int listPos = 0;
};

// The object's fields, made on first use.
GameFields& gameFields(engine::DisplayObject& object);
// The object's fields; an object that has none reads as the defaults.
const GameFields& gameFields(const engine::DisplayObject& object);
