#pragma once

// A room's shortest solution told as a player's steps: the driver commands grouped by what
// they do (a row of the room, the code on the pad, one panel field, a drag, a pair, an
// alert's button), each told by the label the room's plan gives it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rooms/framework/hitrect.h"
#include "tools/solver/roomplay.h"

namespace guide {

// What one command of a solution does, found in the room as it stands before it.
struct Action {
    enum class Kind { Row, Pad, PanelField, Panel, Ok, Item, Door, Matching, Drag, Alert, Other };
    Kind kind = Kind::Other;
    const void* what = nullptr;  // the object or row acted on: equal for one step's commands
    std::string sentence;        // how the step is told, before any count of taps
    int state = 0;               // Row: the state picture the row belongs to
    room::HitRect rect{};        // Row: the row's rectangle
    int matchingRow = 0;         // Matching: 1 to 4 on the left, 5 to 8 on the right
};

// What `command` does in the play's current state; waits are no action.
Action actionOf(solver::RoomPlay& play, const std::string& command);

// Whether a command of `next` belongs to the step that `step` started: more taps on the
// same pad, field or place; the second picture of a pair.
bool continues(const Action& step, int commandsInStep, const Action& next);

// The sentence of a matching pair, from the rows of its two pictures (1 to 8).
std::string pairSentence(solver::RoomPlay& play, int left, int right);

// "open the closet" -> "Open the closet."
std::string sentence(const std::string& label);

// One step of a solution: what it does and how many commands it takes.
struct SolutionStep {
    Action action;
    int commands = 0;
    // The sentence, with the count of taps where one place is tapped again and again.
    std::string told() const;
};

// Plays the commands from the room as it stands, grouped into steps. `shown` is called
// before each step's first command (before = true) and after each command of it, while
// the room is on screen (before = false).
using Shown = std::function<void(size_t step, bool before)>;
std::vector<SolutionStep> playSteps(solver::RoomPlay& play,
                                    const std::vector<std::string>& commands,
                                    const Shown& shown = {});

}  // namespace guide
