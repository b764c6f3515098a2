#pragma once

// A room solved by a code alone: one room view with a keypad drawn in it, the number pad
// with the room's answer, and the door.

#include <memory>

#include "rooms/framework/stateroom.h"

namespace room {

class KeypadRoom : public StateRoom {
  public:
    using StateRoom::StateRoom;

  protected:
    // Keeps the art and inserts it bottom to top: room view, home key, hint key, inventory
    // group, number pad, open door. The steps run on the room view once on screen.
    void buildKeypadRoom(RoomArt art, std::unique_ptr<engine::Group> numPad, const Steps& steps);
};

}  // namespace room
