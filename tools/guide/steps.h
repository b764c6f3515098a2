#pragma once

// A room's solution told as a player's steps: the driver commands grouped by what they do
// (a row of the room, the code on the pad, one panel field, a drag, a pair, an alert's
// button), each told by the label the room's plan gives it, with the place it touches,
// where an answer comes from (the plan's clues) and what a step brings into view.

#include <optional>
#include <string>
#include <vector>

#include "rooms/framework/clues.h"
#include "rooms/framework/hitrect.h"
#include "rooms/framework/roomplan.h"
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
    std::optional<room::HitRect> place;  // where the finger goes, on screen
    std::optional<room::Answer> answer;  // the answer the command enters part of
    std::string tapped = "it";           // PanelField: what is tapped to set the field
};

// What `command` does in the play's current state; waits are no action.
Action actionOf(solver::RoomPlay& play, const std::string& command);

// Whether a command of `next` belongs to the step that `step` started: more taps on the
// same pad, field or place (a row tapped again for the same thing); the second picture of
// a pair.
bool continues(const Action& step, int commandsInStep, const Action& next);

// The sentence of a matching pair, from the rows of its two pictures (1 to 8).
std::string pairSentence(solver::RoomPlay& play, int left, int right);

// What a player calls an item or a named picture: the plan's `spoken` name, else the name
// as it reads ("book1" -> "book 1").
std::string spokenName(const room::RoomPlan& plan, const std::string& name);
// A label of the plan with each name of its `spoken` table, as that name reads, replaced by
// what the player calls it ("take the range tool" -> "take the wrench").
std::string spokenText(const room::RoomPlan& plan, const std::string& text);

// "open the closet" -> "Open the closet."
std::string sentence(const std::string& label);

// One step of a solution: what it does, its commands, where it touches and what it says
// beyond its action.
struct SolutionStep {
    Action action;
    int commands = 0;                   // taps, drags and alert buttons
    size_t first = 0;                   // its first command in the solution
    size_t end = 0;                     // one past its last, waits after it included
    std::vector<room::HitRect> places;  // where to touch, on the room before it
    std::string from;                   // where the answer it enters comes from, before it
    std::string also;                   // the panel's further fields, set in the same step
    std::string then;             // what follows at once: the row an item is used on, the door
    std::vector<size_t> reveals;  // the plan's clues it brings on screen
    std::string looked;           // what those clues show, after it
    // The whole sentence: where the answer comes from, the action with its count of taps,
    // what comes into view.
    std::string told() const;
};

// Plays the commands from the room as it stands, grouped into steps.
std::vector<SolutionStep> playSteps(solver::RoomPlay& play,
                                    const std::vector<std::string>& commands);

}  // namespace guide
