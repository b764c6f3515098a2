/*
 * Assembles a code-only room from its plan; the art is kept and its states layered before other
 * parts are moved out.
 */
#include "rooms/framework/keypadroom.h"

#include "rooms/framework/utility.h"

namespace room {

void KeypadRoom::build() {
    RoomArt art = roomArt(plan_.art);
    keep(art);
    layerStates(art);
    layerKeys();
    layer(std::move(art.inventoryGroup));
    setNumPad(layer(utility::getNumPad("*", plan_.answer)));
    layer(std::move(art.doorOpen));
    useSteps(plan_.steps);
}

}  // namespace room
