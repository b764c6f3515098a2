/*
 * Recognises key names and turns enter or escape into the 1-based number of an alert button, with
 * 0 for no press.
 */
#include "engine/desktopkeys.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

// Labels of the buttons that decline or postpone, and so change nothing.
constexpr std::array<std::string_view, 5> leaveAsItIs = {"Later", "No, Thanks", "No", "Cancel",
                                                         "Not now"};

}  // namespace

bool isKeyName(const std::string& keyName) {
    static constexpr std::array<std::string_view, 6> named = {"back",      "escape", "enter",
                                                              "backspace", "pageup", "pagedown"};
    if (keyName.size() == 1 && keyName[0] >= '0' && keyName[0] <= '9') return true;
    return std::find(named.begin(), named.end(), keyName) != named.end();
}

int alertButtonForKey(const Alert& alert, const std::string& keyName) {
    const auto& buttons = alert.buttons;
    if (buttons.empty()) return 0;
    // A lone button answers to both keys; with several, enter takes button 1 whatever its label
    // says.
    if (keyName == "enter" || (keyName == "escape" && buttons.size() == 1)) return 1;
    if (keyName != "escape") return 0;
    // The first exact match wins, capitals included: with buttons "Rate" and "Later", escape stops
    // at i = 1 and returns 2.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (std::find(leaveAsItIs.begin(), leaveAsItIs.end(), buttons[i]) != leaveAsItIs.end())
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace engine
