#pragma once

// A room's clues as the player meets them: which are on screen now, which answer an input
// enters, and which clues that answer needs to have been seen first.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "rooms/framework/clues.h"

namespace room {
struct RoomPlan;
}

namespace room {
class Panel;
class PlannedRoom;
}  // namespace room

namespace solver {

// One bit per clue of the plan, in the plan's order.
using ClueSet = uint64_t;

// The plan's clues that are on screen in the room as it stands. Throws std::runtime_error
// naming the room and the clue when a clue names an object the room does not have.
ClueSet cluesOnScreen(const room::PlannedRoom& room);

// Where a clue lies on screen, for an outline: its rectangle, or the object's bounds.
std::optional<room::HitRect> clueBounds(const room::PlannedRoom& room, const room::Clue& clue);

// The answer a touch on `object` goes to enter: a panel's (its place in the plan's
// panels), the pairs of a matching room; nothing for other objects.
std::optional<room::Answer> answerAt(const room::PlannedRoom& room,
                                     const engine::DisplayObject& object);
// The place of a panel among the plan's panels: the one with its flag, or the only one.
int panelIndex(const room::PlannedRoom& room, const room::Panel& panel);

// The clues an answer needs seen before it is entered: for a panel, its own and its
// fields'. Clues the room cannot show (NotInRoom) are left out.
ClueSet cluesFor(const room::Clues& clues, const room::Answer& answer);
// The names of the close-ups over the room: the plan's close-up layers and the close-ups
// its clues name. A player closes them before entering an answer beneath.
std::vector<std::string> closeUpNames(const room::RoomPlan& plan);
// Whether one of them is on screen.
bool closeUpShown(const room::PlannedRoom& room, const std::vector<std::string>& names);
// Whether the plan gives the answer any clue at all.
bool hasClue(const room::Clues& clues, const room::Answer& answer);

// "the pad's code", "panel 2", "the first field of the panel", "the sort", "the pairs".
std::string answerName(const room::Answer& answer);
// "the close-up book1CloseUp", "state picture 3", "the room itself".
std::string placeName(const room::CluePlace& place);

}  // namespace solver
