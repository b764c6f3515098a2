#pragma once

// The number pad: a code entry that opens the room's door when the right code is entered.

#include <memory>
#include <optional>
#include <string>

#include "engine/display.h"

namespace numpad {

// Builds a pad for one answer, off screen to the right (x 520; at x 0 it is in place). Its keys act
// on the end of a touch and never report it handled, so a touch on the pad also reaches the room
// beneath. Enter compares the entry with the answer exactly, as text ("03" is not "3"): a match
// shows globals().exitPicture and hides the pad for good; anything else empties the entry. Clear
// empties the entry and takes the pad off screen at once. The marker is not read.
std::unique_ptr<engine::Group> getNumPad(const std::string& marker, const std::string& answer);

// What a room's keypad hotspot does: the touch sound, and the pad slides in (x to 0 over
// 300 ms, registered as "MVN" so that leaving the room stops it). On an open pad it only
// plays the sound.
void openNumPad(engine::Group& pad);

// The answer a pad was built with, read from its keys; nothing for a group that is not a pad.
// For tools that check the rooms; the game never shows it.
std::optional<std::string> numPadAnswer(const engine::Group& pad);

}  // namespace numpad
