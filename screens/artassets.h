#pragma once

// Factories of the shared controls: the screens' icons, buttons and backgrounds. The home
// and hint keys every room shows are the room framework's (rooms/framework/roomkeys.h).

#include <memory>

#include "engine/display.h"

namespace artassets {

// Screen controls. Each acts when a touch ends on it and never reports the touch handled.

// Sound on or off; dimmed to 0.3 when built silent, 0.5 right after switching off.
std::unique_ptr<engine::Image> getSoundIcon(double x, double y);
// Goes to the level select.
std::unique_ptr<engine::Image> getPlayIcon(double x, double y);
// Offers the maker's store page, of the platform's store.
std::unique_ptr<engine::Image> getMoreAppsIcon(double x, double y);

struct MenuSceneIcons {
    std::unique_ptr<engine::Image> sound, play, moreApps;
};
// The menu's three icons at their places: sound, play, more apps.
MenuSceneIcons getMenuSceneIcons();

// The share button at (160, 390); the menu attaches its prompt.
std::unique_ptr<engine::Group> getShareAppButton();
// Opens the guide: the build's address, or else the one that comes with the game.
std::unique_ptr<engine::Group> getGuideButton(double x, double y);
// Goes back to the menu.
std::unique_ptr<engine::Image> getBackIcon(double x, double y);

std::unique_ptr<engine::Image> getBackground();
std::unique_ptr<engine::Image> getBackground2();

// The vertical banner at the left edge that offers the sequel.
std::unique_ptr<engine::Image> getNextGameLink();
// The alert that offers a free game's store page; "Later" only closes it.
void offerFreeGame(const char* message, const char* iosId, const char* androidPackage);

}  // namespace artassets
