#include "rooms/framework/keypadroom.h"

namespace room {

void KeypadRoom::buildKeypadRoom(RoomArt art, std::unique_ptr<engine::Group> numPad,
                                 const Steps& steps) {
    keep(art);
    layerStates(art);
    layerKeys();
    layer(std::move(art.inventoryGroup));
    setNumPad(layer(std::move(numPad)));
    layer(std::move(art.doorOpen));
    useSteps(steps);
}

}  // namespace room
