#pragma once

// A room whose door opens on one puzzle panel, opened from its steps: such a room is its
// data alone.

#include <utility>

#include "rooms/framework/panel.h"
#include "rooms/framework/stateroom.h"

namespace room {

// Where the panel lies among the room's layers (the open door is always on top).
enum class PanelLayer {
    overInventory,   // states, home, hint, inventory, panel
    underKeys,       // states, panel, home, hint, inventory
    underInventory,  // states, home, hint, panel, inventory
};

struct PanelPlan {
    ArtModule art;
    PuzzleArt (*getPuzzle)();
    const Steps& steps;
    Effect onSolved;  // what OK does once the panel is right
    PanelLayer panelLayer = PanelLayer::overInventory;
    bool cancelsBeforeLeaving = false;
};

class PanelRoom : public StateRoom {
  public:
    PanelRoom(int number, PanelPlan plan) : StateRoom(number), plan_(std::move(plan)) {}

  private:
    // Keeps the art and inserts it bottom to top, the panel where the plan says.
    void build() override;
    bool cancelsBeforeLeaving() const override { return plan_.cancelsBeforeLeaving; }

    PanelPlan plan_;
};

}  // namespace room
