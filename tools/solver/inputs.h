#pragma once

// The inputs a player can give in a room's current state, found from the room's own data:
// its rows' rectangles, the objects that react to touches, the sorting zones, the pad's
// code, the panels' fields and targets, the buttons of an open alert.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/display.h"
#include "rooms/framework/clues.h"
#include "tools/solver/roomplay.h"

namespace solver {

// A place in the scene layer: the child index at each level, from the top.
using Path = std::vector<int>;

struct Input {
    enum class Kind {
        Tap,          // a tap at a point: a row's rectangle or an object that reacts
        Drag,         // a sorting picture dragged onto a zone
        Alert,        // a button of the open alert
        Code,         // the pad's code typed in, then enter
        PanelFields,  // every field of a panel tapped on to its target, one field at a time
    };
    Kind kind = Kind::Tap;
    // The driver commands; a PanelFields input finds its own as it runs.
    std::vector<std::string> commands;
    Path panel;  // PanelFields: the panel
    // The answer the input goes to enter (the code, a panel, the sort, the pairs), if any.
    std::optional<room::Answer> enters;
};

class InputFinder {
  public:
    // The inputs of the state that `commands` lead to from the room just entered. May
    // enter the room several times to learn how a panel's fields step.
    std::vector<Input> inputsAt(RoomPlay& play, const std::vector<std::string>& commands);

    // Gives the input in the play's current state, then waits while anything it started
    // still moves; returns the commands that were run.
    std::vector<std::string> apply(RoomPlay& play, const Input& input);

  private:
    // What tapping one point of an open panel does: it steps exactly one checked field
    // round its list, leaving the other fields alone, or it does something else.
    struct Probe {
        bool steps = false;
        size_t field = 0;  // in the panel's checked fields
        int length = 0;    // taps that bring the field round to where it was
    };
    using ProbeKey = std::tuple<Path, double, double>;

    struct Found {
        std::vector<Input> inputs;
        std::vector<ProbeKey> unprobed;
    };
    Found collect(RoomPlay& play);
    Probe probe(RoomPlay& play, const ProbeKey& key);

    std::map<ProbeKey, Probe> probes_;
};

// Waits while tweens run (at most three seconds), adding the waits to `commands`.
void waitWhileMoving(RoomPlay& play, std::vector<std::string>& commands);

}  // namespace solver
