#pragma once

// Items in the inventory bar: made hidden in their slots, selected one at a time.

#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace room {

// The bar and the room's items, in the order the room's art returns them.
struct Inventory {
    std::unique_ptr<engine::Group> bar;
    std::vector<std::unique_ptr<engine::Image>> items;
};

inline constexpr double slotX[] = {30, 80, 130, 180};
inline constexpr double slotY = 410;

// An item: hidden, not selected, centred on its slot (1 to 4).
std::unique_ptr<engine::Image> item(const std::string& name, const std::string& dir,
                                    const std::string& file, int slot, double size = 40);
// A close-up of an item or a detail: bottom centre at (160, bottom), over the room picture
// but clear of the bar and the keys; hidden.
std::unique_ptr<engine::Image> closeUp(const std::string& path, double width = 350,
                                       double height = 380, double bottom = 380);
// Close-ups of the common size, one per file of the room's folder, in order.
std::vector<std::unique_ptr<engine::Image>> closeUps(const std::string& dir,
                                                     const std::vector<std::string>& files);
// The bar with the room's items after it, in the order given.
Inventory inventory(std::vector<std::unique_ptr<engine::Image>> items);
template <class... Items>
Inventory inventory(std::unique_ptr<Items>... items) {
    std::vector<std::unique_ptr<engine::Image>> list;
    (list.push_back(std::move(items)), ...);
    return inventory(std::move(list));
}

inline constexpr double selectedExposure = 1.2;

// Marks one item selected and brightens it.
void markSelected(engine::Image& item);
// Clears the selection mark and the brightening of every item, visible or hidden.
void deselectAll(const std::vector<engine::Image*>& items);

}  // namespace room
