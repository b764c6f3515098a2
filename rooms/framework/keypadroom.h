#pragma once

// A room solved by a code alone: one room view with a keypad drawn in it, the number pad
// with the room's answer, and the door. Such a room is its data alone.

#include <string>
#include <utility>

#include "rooms/framework/stateroom.h"

namespace room {

struct KeypadPlan {
    ArtModule art;
    std::string answer;  // what the number pad opens the door on
    const Steps& steps;
};

class KeypadRoom : public StateRoom {
  public:
    KeypadRoom(int number, KeypadPlan plan) : StateRoom(number), plan_(std::move(plan)) {}

  private:
    // Keeps the art and inserts it bottom to top: room view, home key, hint key, inventory
    // group, number pad, open door. The steps run on the room view once on screen.
    void build() override;

    KeypadPlan plan_;
};

}  // namespace room
