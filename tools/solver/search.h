#pragma once

// The search through a room: every state a player can reach from the room just entered,
// the shortest way to the next room, and the states from which the door can no longer
// open.

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "tools/solver/inputs.h"
#include "tools/solver/roomplay.h"

namespace solver {

struct SearchOptions {
    PlayOptions play;
    // The search stops after this many states; the room then counts as not proven.
    size_t maxStates = 20000;
    // States whose room counters lie beyond this, either way, are not searched: a count
    // that runs without end (a part deselected again and again) would never let the
    // search finish. The report says when it cut states off.
    int counterBound = 12;
    // When set, each new state is written here with the inputs that reach it.
    std::ostream* trace = nullptr;
};

struct RoomReport {
    int room = 0;
    bool solved = false;
    // From the room just entered to the tap on its open door, as driver commands.
    std::vector<std::string> solution;
    int inputs = 0;  // the solution's taps, drags and alert buttons (its waits not counted)
    size_t states = 0;
    size_t deadEnds = 0;
    bool complete = true;      // every reachable state was explored
    bool countersCut = false;  // states with a counter beyond the bound were left out
    int counterBound = 0;
    // The kinds of input the solution uses (a code typed, panel fields set one by one).
    std::set<Input::Kind> kinds;
    // The state pictures the search reached (0: the open door), and how many there are.
    std::set<int> statePictures;
    int statePictureCount = 0;
    // Fairness, for a room built from a plan: the solution above is then the shortest on
    // which every answer's clue is on screen before the answer is entered.
    bool fairnessChecked = false;
    bool fair = false;
    size_t clues = 0;                  // in the room's plan
    std::vector<std::string> blind;    // what keeps the room from being fair
    std::vector<std::string> unclued;  // answers the plan says the room shows nowhere
    int shortestInputs = 0;            // the shortest way out, clues or not
    // The scene the door should lead to, and the scenes inputs led to instead (the menu
    // the home key leads to aside).
    std::string sceneAhead;
    std::set<std::string> scenesAstray;
    long entries = 0;  // times the room was entered
    double seconds = 0;
};

// Proves the room can be escaped, counts its dead ends, and for a room built from a plan
// searches its discovery path. Throws std::runtime_error when the room cannot be searched:
// it is not the same when entered twice, a solution does not replay, or a clue names an
// object the room does not have.
RoomReport solveRoom(int room, const SearchOptions& options);

// The report's line: "room N: solved in K inputs, S states, D dead ends" with what the
// search did beyond single inputs, or "room N: unsolvable: ..." with what it reached.
std::string reportLine(const RoomReport& report);

// Solved, and fair where fairness is checked: what CI asks of every room.
bool proven(const RoomReport& report);

}  // namespace solver
