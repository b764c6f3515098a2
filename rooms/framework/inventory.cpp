/*
 * Builds the pictures a room keeps for its items and close-ups, and switches the selection mark
 * together with the brightening. Everything built here starts hidden, so the room has to show it.
 * Ownership goes to the caller, while the selection functions only borrow the images.
 */
#include "rooms/framework/inventory.h"

#include <algorithm>

#include "app/gamefields.h"
#include "rooms/framework/roomscene.h"

namespace room {

std::unique_ptr<engine::Image> item(const std::string& name, const std::string& dir,
                                    const std::string& file, int slot, double size) {
    // A slot out of range moves to the nearest end: 0 lands at x 30 and 7 at x 180.
    const int index = std::clamp(slot, 1, 4) - 1;
    auto img = engine::newImage(dir + file, size, size, slotX[index], slotY);
    img->name = name;
    img->isVisible = false;
    gameFields(*img).selected = false;
    return img;
}

std::unique_ptr<engine::Image> closeUp(const std::string& path, double width, double height,
                                       double bottom) {
    auto img = engine::newImage(path, width, height, 160, bottom);
    // Makes y the bottom edge, so a height of 380 with bottom 380 spans 0 to 380.
    img->anchorY = 1;
    img->isVisible = false;
    return img;
}

std::vector<std::unique_ptr<engine::Image>> closeUps(const std::string& dir,
                                                     const std::vector<std::string>& files) {
    std::vector<std::unique_ptr<engine::Image>> out;
    for (const std::string& f : files) out.push_back(closeUp(dir + f));
    return out;
}

Inventory inventory(std::vector<std::unique_ptr<engine::Image>> items) {
    return {inventoryBar(), std::move(items)};
}

// Leaves other items as they are; to keep a single selection, call deselectAll first.
void markSelected(engine::Image& item) {
    gameFields(item).selected = true;
    item.effect = engine::Effect::exposure(selectedExposure);
}

void deselectAll(const std::vector<engine::Image*>& items) {
    for (engine::Image* i : items) {
        gameFields(*i).selected = false;
        i->effect = engine::Effect::exposure(0);
    }
}

}  // namespace room
