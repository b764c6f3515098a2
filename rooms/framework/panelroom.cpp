/*
 * Assembles a room around one puzzle panel, whose depth among the layers comes from the plan.
 */
#include "rooms/framework/panelroom.h"

namespace room {

void PanelRoom::build() {
    RoomArt art = roomArt(plan_.art);
    PuzzleArt puzzle = plan_.getPuzzle();
    keep(art);
    layerStates(art);
    Panel* panel = nullptr;
    // Called for three depths, of which panelLayer names one, so the puzzle is moved once and
    // panel is set before useOkButton.
    const auto layerThePanel = [&](PanelLayer here) {
        if (plan_.panelLayer == here) panel = layerPanel(std::move(puzzle));
    };
    layerThePanel(PanelLayer::underKeys);
    layerKeys();
    layerThePanel(PanelLayer::underInventory);
    layer(std::move(art.inventoryGroup));
    layerThePanel(PanelLayer::overInventory);
    layer(std::move(art.doorOpen));
    useSteps(plan_.steps);
    useOkButton(*panel, plan_.onSolved);
}

}  // namespace room
