#pragma once

// The number pad: a code entry that opens the room's door when the right code is entered.

#include <memory>
#include <string>
#include <utility>

#include "engine/clock.h"
#include "engine/display.h"
#include "rooms/framework/reports.h"

namespace numpad {

// A number pad: the keys, the entry and the code it opens on.
class Pad : public engine::Group {
  public:
    explicit Pad(std::string code) : code_(std::move(code)) {}
    ~Pad() override;
    // What enter compares the entry with; for tools that read the room, never shown.
    const std::string& code() const { return code_; }
    // The keyboard too, while the pad is open (slid in, or on its way): the digits type,
    // Backspace does what the clear key does, Enter what the enter key does.
    void listen(engine::Text& entry, room::Reports reports);

  private:
    std::string code_;
    engine::Handle keys_;
};

// Builds a pad for one answer, off screen to the right (x 520; at x 0 it is in place). Its keys act
// on the end of a touch and never report it handled, so a touch on the pad also reaches the room
// beneath. Enter compares the entry with the answer exactly, as text ("03" is not "3"): a match
// reports the pad solved and hides it for good; anything else empties the entry. Clear
// empties the entry and takes the pad off screen at once. The marker is not read.
std::unique_ptr<Pad> getNumPad(const std::string& marker, const std::string& answer,
                               const room::Reports& reports);

// What a room's keypad hotspot does: the touch sound, and the pad slides in (x to 0 over
// 300 ms, registered as "MVN" so that leaving the room stops it). On an open pad it only
// plays the sound.
void openNumPad(engine::Group& pad);

}  // namespace numpad
