#include "tools/solver/search.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <queue>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "rooms/framework/roomplan.h"
#include "rooms/framework/stateroom.h"
#include "tools/solver/clues.h"
#include "tools/solver/state.h"

// A room is searched twice over the same inputs: once for the shortest way out (and the
// dead ends on the way), once for the shortest way out on which every answer's clue is on
// screen before the answer is entered (the discovery path). The solution is the second;
// each is played again from the room just entered before it is reported.

namespace solver {
namespace {

// The cost of a way: waits are free, so tap, wait, tap counts 2.
int countInputs(const std::vector<std::string>& commands) {
    return static_cast<int>(
        std::count_if(commands.begin(), commands.end(), [](const auto& c) { return !isWait(c); }));
}

// The bound itself is still inside: with 12, a counter at 12 or -12 stays and 13 is out. A room
// that is not a StateRoom is never cut.
bool countersBeyond(RoomPlay& play, int bound) {
    const auto* r = dynamic_cast<const room::StateRoom*>(play.roomScene());
    if (!r) return false;
    return std::any_of(r->counters().begin(), r->counters().end(),
                       [bound](const auto& c) { return std::abs(c.second) > bound; });
}

const room::PlannedRoom* plannedRoom(RoomPlay& play) {
    return dynamic_cast<const room::PlannedRoom*>(play.roomScene());
}

struct Node {
    std::vector<std::string> commands;  // the cheapest way here found so far
    std::set<Input::Kind> kinds;
    ClueSet seen = 0;      // the clues on screen on that way, so far
    bool covered = false;  // a close-up over the room is on screen here
    int cost = 0;
    bool expanded = false;
    bool opensDoor = false;        // an input from here leads to the next room
    std::vector<size_t> children;  // states one input away
};

// The states found, and the cheapest way through the door among them.
struct Graph {
    std::vector<Node> nodes;
    bool solved = false;
    std::vector<std::string> solution;
    std::set<Input::Kind> kinds;
    bool complete = true;
    bool countersCut = false;
    std::set<int> statePictures;
    ClueSet everSeen = 0;                // clues on screen in some state found
    ClueSet enteredBlind = 0;            // clues missing when an answer was entered
    std::set<std::string> scenesAstray;  // scenes a door led to instead of the next
};

// With clues: what a state adds to the clues seen, and whether an input may be given.
struct ClueRules {
    room::Clues clues;
    ClueSet all = 0;  // every clue the room can show: the door needs all of them seen
    std::vector<std::string> closeUps;  // closed before an answer is entered
};

ClueSet seenNow(RoomPlay& play, const ClueRules* rules) {
    const room::PlannedRoom* r = rules ? plannedRoom(play) : nullptr;
    return r ? cluesOnScreen(*r) : 0;
}

bool coveredNow(RoomPlay& play, const ClueRules* rules) {
    const room::PlannedRoom* r = rules ? plannedRoom(play) : nullptr;
    return r && closeUpShown(*r, rules->closeUps);
}

// The clues an input needs seen before it is given; none when it enters no answer.
ClueSet needed(const ClueRules& rules, const Input& input) {
    if (!input.enters) return 0;
    if (!hasClue(rules.clues, *input.enters)) return ~ClueSet{0};
    return cluesFor(rules.clues, *input.enters);
}

uint64_t nodeKey(uint64_t signature, ClueSet seen) {
    return signature ^ (seen * 0x9e3779b97f4a7c15ull);
}

// A shortest-path search by the number of inputs over every state reachable from the room
// just entered; with clue rules, a state is also what the player has seen, and an input
// that enters an answer waits for its clues.
Graph search(RoomPlay& play, InputFinder& finder, const SearchOptions& options,
             const ClueRules* rules) {
    Graph g;
    std::unordered_map<uint64_t, size_t> byKey;
    using Entry = std::pair<int, size_t>;  // cost, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;

    const auto reach = [&](uint64_t signature, ClueSet seen, bool covered,
                           std::vector<std::string> commands,
                           std::set<Input::Kind> kinds) -> size_t {
        const int cost = countInputs(commands);
        auto [it, added] = byKey.try_emplace(nodeKey(signature, seen), g.nodes.size());
        if (added) {
            g.nodes.push_back({std::move(commands), std::move(kinds), seen, covered, cost});
            g.statePictures.insert(statePictureNumber(play.engine()));
            g.everSeen |= seen;
            if (options.trace) {
                *options.trace << "room " << play.room() << (rules ? " discovery" : "") << " state "
                               << it->second << ":";
                for (const std::string& c : g.nodes.back().commands) *options.trace << " | " << c;
                *options.trace << "\n";
            }
            queue.push({cost, it->second});
        } else if (Node& n = g.nodes[it->second]; !n.expanded && cost < n.cost) {
            n.commands = std::move(commands);
            n.kinds = std::move(kinds);
            n.cost = cost;
            queue.push({cost, it->second});
        }
        return it->second;
    };

    std::vector<std::string> start;
    play.replay({});
    waitWhileMoving(play, start);  // pictures that fall or slide in, at rest first
    reach(stateSignature(play.engine()), seenNow(play, rules), coveredNow(play, rules), start, {});

    int bestCost = 0;
    while (!queue.empty()) {
        const auto [cost, id] = queue.top();
        queue.pop();
        if (g.nodes[id].expanded || cost != g.nodes[id].cost) continue;
        if (g.nodes.size() >= options.maxStates) {
            g.complete = false;
            break;
        }
        g.nodes[id].expanded = true;
        const std::vector<std::string> here = g.nodes[id].commands;
        const std::set<Input::Kind> kindsHere = g.nodes[id].kinds;
        const ClueSet seenHere = g.nodes[id].seen;
        const bool coveredHere = g.nodes[id].covered;

        const std::vector<Input> inputs = finder.inputsAt(play, here);
        bool atHere = true;  // inputsAt leaves the play in this state
        for (const Input& input : inputs) {
            if (rules) {
                const ClueSet need = needed(*rules, input);
                if ((need & seenHere) != need) {
                    g.enteredBlind |= need & ~seenHere;
                    continue;
                }
                if (input.enters && coveredHere) continue;
            }
            if (!atHere && !play.replay(here)) break;
            atHere = false;
            std::vector<std::string> commands = here;
            for (std::string& c : finder.apply(play, input)) commands.push_back(std::move(c));
            std::set<Input::Kind> kinds = kindsHere;
            kinds.insert(input.kind);

            const Where where = play.where();
            if (where == Where::NextRoom) {
                if (rules && (seenHere & rules->all) != rules->all) continue;
                g.nodes[id].opensDoor = true;
                const int total = countInputs(commands);
                if (!g.solved || total < bestCost) {
                    g.solved = true;
                    bestCost = total;
                    g.solution = std::move(commands);
                    g.kinds = std::move(kinds);
                }
            } else if (where == Where::InRoom) {
                if (countersBeyond(play, options.counterBound)) {
                    g.countersCut = true;
                    continue;
                }
                const size_t child =
                    reach(stateSignature(play.engine()), seenHere | seenNow(play, rules),
                          coveredNow(play, rules), std::move(commands), std::move(kinds));
                g.nodes[id].children.push_back(child);
            } else if (const std::string scene = play.scene(); scene != "menu") {
                g.scenesAstray.insert(scene);  // a door that leads astray
            }
        }
    }
    return g;
}

// A state from which no chain of inputs opens the door is a dead end. Where the search
// stopped early, only states whose every way on was searched count.
size_t countDeadEnds(const std::vector<Node>& nodes) {
    std::vector<std::vector<size_t>> parents(nodes.size());
    const auto backwards = [&](std::vector<bool> from) {
        std::vector<size_t> work;
        for (size_t i = 0; i < from.size(); ++i) {
            if (from[i]) work.push_back(i);
        }
        while (!work.empty()) {
            const size_t n = work.back();
            work.pop_back();
            for (size_t p : parents[n]) {
                if (!from[p]) {
                    from[p] = true;
                    work.push_back(p);
                }
            }
        }
        return from;
    };
    std::vector<bool> opens(nodes.size()), open(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (size_t c : nodes[i].children) parents[c].push_back(i);
        opens[i] = nodes[i].opensDoor;
        open[i] = !nodes[i].expanded;
    }
    const std::vector<bool> good = backwards(opens);
    const std::vector<bool> unknown = backwards(open);
    size_t deadEnds = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!good[i] && !unknown[i]) ++deadEnds;
    }
    return deadEnds;
}

// The room comes back the same when entered again: every state is reached that way.
void checkSameOnEntry(RoomPlay& play) {
    std::vector<std::string> start;
    waitWhileMoving(play, start);
    const uint64_t first = stateSignature(play.engine());
    play.replay(start);
    if (stateSignature(play.engine()) != first) {
        throw std::runtime_error("room " + std::to_string(play.room()) +
                                 " is not the same when it is entered a second time");
    }
}

// A solution, played once more from the room just entered, must still lead on.
void checkReplays(RoomPlay& play, const std::vector<std::string>& solution, const char* which) {
    if (!play.replay(solution) || play.where() != Where::NextRoom) {
        throw std::runtime_error("room " + std::to_string(play.room()) + ": the " + which +
                                 " solution does not open the door when played again");
    }
}

// What keeps a room from being fair, clue by clue.
std::vector<std::string> blindAnswers(const room::PlannedRoom& r, const Graph& g, ClueSet all) {
    std::vector<std::string> out;
    const room::Clues& clues = r.plan().clues;
    for (size_t i = 0; i < clues.size(); ++i) {
        const ClueSet bit = ClueSet{1} << i;
        if ((all & bit) && !(g.everSeen & bit)) {
            out.push_back(answerName(clues[i].answer) + ": its clue \"" + clues[i].label + "\" (" +
                          placeName(clues[i].place) + ") is never on screen");
        }
    }
    if (g.enteredBlind & ~all) {  // bits of no clue: an answer the plan gives none
        out.push_back("an answer has no clue in the plan: add one to the plan's clues");
    }
    if (out.empty()) out.push_back("no way out shows every clue before its answer");
    return out;
}

// Fairness, for a room built from a plan: the discovery path becomes the solution, or the
// report says what keeps the room from having one.
void searchDiscoveryPath(RoomPlay& play, InputFinder& finder, const SearchOptions& options,
                         RoomReport& report) {
    play.replay({});
    const room::PlannedRoom* planned = plannedRoom(play);
    if (!planned) return;
    report.fairnessChecked = true;
    ClueRules rules{planned->plan().clues, 0, closeUpNames(planned->plan())};
    report.clues = rules.clues.size();
    for (size_t i = 0; i < rules.clues.size(); ++i) {
        const room::Clue& c = rules.clues[i];
        if (c.place.kind == room::CluePlace::Kind::NotInRoom)
            report.unclued.push_back(answerName(c.answer) + ": " + c.label);
        else
            rules.all |= ClueSet{1} << i;
    }
    const Graph discovery = search(play, finder, options, &rules);
    report.fair = discovery.solved;
    if (discovery.solved) {
        checkReplays(play, discovery.solution, "discovery");
        report.solution = discovery.solution;
        report.kinds = discovery.kinds;
        return;
    }
    play.replay({});
    if (const room::PlannedRoom* r = plannedRoom(play))
        report.blind = blindAnswers(*r, discovery, rules.all);
}

}  // namespace

RoomReport solveRoom(int room, const SearchOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    RoomReport report;
    report.room = room;
    report.counterBound = options.counterBound;

    RoomPlay play(room, options.play);
    report.sceneAhead = play.nextScene();
    InputFinder finder;
    if (const auto* r = dynamic_cast<const room::StateRoom*>(play.roomScene())) {
        report.statePictureCount = static_cast<int>(r->states().size());
    }
    checkSameOnEntry(play);

    const Graph shortest = search(play, finder, options, nullptr);
    report.solved = shortest.solved;
    report.states = shortest.nodes.size();
    report.deadEnds = countDeadEnds(shortest.nodes);
    report.complete = shortest.complete;
    report.countersCut = shortest.countersCut;
    report.statePictures = shortest.statePictures;
    report.solution = shortest.solution;
    report.kinds = shortest.kinds;
    report.scenesAstray = shortest.scenesAstray;
    if (report.solved) checkReplays(play, shortest.solution, "shortest");
    report.shortestInputs = report.solved ? countInputs(shortest.solution) : 0;

    if (report.solved) searchDiscoveryPath(play, finder, options, report);
    report.inputs = report.solved ? countInputs(report.solution) : 0;
    report.entries = play.entries();
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

std::string reportLine(const RoomReport& r) {
    std::ostringstream line;
    line << "room " << r.room << ": ";
    if (r.solved) {
        line << "solved in " << r.inputs << " inputs, " << r.states << " states, " << r.deadEnds
             << " dead ends";
        if (r.fairnessChecked && r.fair && r.clues > 0) {
            line << "; every clue seen before its answer";
            if (r.inputs != r.shortestInputs)
                line << " (the shortest way out takes " << r.shortestInputs << ")";
        }
    } else {
        line << "unsolvable: " << r.states << " states, " << r.deadEnds << " dead ends; reached ";
        if (r.statePictureCount > 0) {
            line << "state pictures";
            const char* sep = " ";
            for (int s : r.statePictures) {
                if (s <= 0) continue;
                line << sep << s;
                sep = ", ";
            }
            line << " of " << r.statePictureCount << ", ";
        }
        if (!r.scenesAstray.empty()) {
            line << "the door led to";
            const char* sep = " ";
            for (const std::string& scene : r.scenesAstray) {
                line << sep << '"' << scene << '"';
                sep = ", ";
            }
            line << ", not to \"" << r.sceneAhead << "\" as expected";
        } else {
            line << (r.statePictures.count(room::doorOpenState)
                         ? "the open door shown but never led on"
                         : "the door never opened");
        }
    }
    std::vector<std::string> notes;
    if (r.kinds.count(Input::Kind::PanelFields))
        notes.push_back("panel fields searched one by one");
    if (r.kinds.count(Input::Kind::Code)) notes.push_back("the code read from the pad");
    if (r.countersCut) {
        notes.push_back("counters kept within " + std::to_string(r.counterBound) + " either way");
    }
    if (!r.complete) notes.push_back("search stopped at " + std::to_string(r.states) + " states");
    for (const std::string& u : r.unclued) notes.push_back("no clue in the room for " + u);
    if (!notes.empty()) {
        line << " (";
        for (size_t i = 0; i < notes.size(); ++i) line << (i ? "; " : "") << notes[i];
        line << ")";
    }
    if (r.fairnessChecked && !r.fair) {
        line << "; NOT FAIR, an answer can only be entered blind:";
        for (const std::string& b : r.blind) line << "\n  " << b;
    }
    return line.str();
}

bool proven(const RoomReport& r) { return r.solved && (!r.fairnessChecked || r.fair); }

}  // namespace solver
