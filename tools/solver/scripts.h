#pragma once

// Driver scripts from the search's solutions: one room at a time, and the whole game.

#include <string>
#include <vector>

#include "tools/solver/search.h"

namespace solver {

// A solved room's solution as a driver script, from the room just entered to the tap on
// its open door.
std::string roomScript(const RoomReport& report);

// The alert a room's door leaves up over the next room, and the button that closes it
// without opening anything; button 0 when the door leaves no alert.
struct DoorAlert {
    int button = 0;
    std::string title;
};
// Plays the solution to find out.
DoorAlert doorAlert(const RoomReport& report, const PlayOptions& options);

// The whole game for a new player, from a first start on an empty data directory: the
// menu, the level select, every room's solution in order (each door leading straight to
// the next room, the alert it leaves closed), the end screen and back to the menu, with a
// dump at each of those points and the expectations the script checker reads. The reports
// are every room of the table, in order, all solved on `platform`; alerts[i] is what room i + 1's
// door leaves.
std::string wholeGameScript(const std::vector<RoomReport>& reports,
                            const std::vector<DoorAlert>& alerts,
                            const std::string& platform = "android");

}  // namespace solver
