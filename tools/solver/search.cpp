#include "tools/solver/search.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <queue>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "rooms/framework/stateroom.h"
#include "tools/solver/state.h"

namespace solver {
namespace {

int countInputs(const std::vector<std::string>& commands) {
    return static_cast<int>(
        std::count_if(commands.begin(), commands.end(), [](const auto& c) { return !isWait(c); }));
}

bool countersBeyond(RoomPlay& play, int bound) {
    const auto* r = dynamic_cast<const room::StateRoom*>(play.roomScene());
    if (!r) return false;
    return std::any_of(r->counters().begin(), r->counters().end(),
                       [bound](const auto& c) { return std::abs(c.second) > bound; });
}

struct Node {
    std::vector<std::string> commands;  // the cheapest way here found so far
    std::set<Input::Kind> kinds;
    int cost = 0;
    bool expanded = false;
    bool opensDoor = false;        // an input from here leads to the next room
    std::vector<size_t> children;  // states one input away
};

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

    std::vector<Node> nodes;
    std::unordered_map<uint64_t, size_t> bySignature;
    using Entry = std::pair<int, size_t>;  // cost, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;

    const auto reach = [&](uint64_t signature, std::vector<std::string> commands,
                           std::set<Input::Kind> kinds) -> size_t {
        const int cost = countInputs(commands);
        auto [it, added] = bySignature.try_emplace(signature, nodes.size());
        if (added) {
            nodes.push_back({std::move(commands), std::move(kinds), cost});
            report.statePictures.insert(statePictureNumber(play.engine()));
            if (options.trace) {
                *options.trace << "room " << room << " state " << it->second << ":";
                for (const std::string& c : nodes.back().commands) *options.trace << " | " << c;
                *options.trace << "\n";
            }
            queue.push({cost, it->second});
        } else if (Node& n = nodes[it->second]; !n.expanded && cost < n.cost) {
            n.commands = std::move(commands);
            n.kinds = std::move(kinds);
            n.cost = cost;
            queue.push({cost, it->second});
        }
        return it->second;
    };

    std::vector<std::string> start;
    waitWhileMoving(play, start);  // pictures that fall or slide in, at rest first
    const uint64_t first = stateSignature(play.engine());
    // Every state is reached by entering the room again and replaying: that only holds if
    // the room comes back the same.
    play.replay(start);
    if (stateSignature(play.engine()) != first) {
        throw std::runtime_error("room " + std::to_string(room) +
                                 " is not the same when it is entered a second time");
    }
    reach(first, start, {});

    int bestCost = 0;
    while (!queue.empty()) {
        const auto [cost, id] = queue.top();
        queue.pop();
        if (nodes[id].expanded || cost != nodes[id].cost) continue;
        if (nodes.size() >= options.maxStates) {
            report.complete = false;
            break;
        }
        nodes[id].expanded = true;
        const std::vector<std::string> here = nodes[id].commands;
        const std::set<Input::Kind> kindsHere = nodes[id].kinds;

        const std::vector<Input> inputs = finder.inputsAt(play, here);
        bool atHere = true;  // inputsAt leaves the play in this state
        for (const Input& input : inputs) {
            if (!atHere && !play.replay(here)) break;
            atHere = false;
            std::vector<std::string> commands = here;
            for (std::string& c : finder.apply(play, input)) commands.push_back(std::move(c));
            std::set<Input::Kind> kinds = kindsHere;
            kinds.insert(input.kind);

            const Where where = play.where();
            if (where == Where::NextRoom) {
                nodes[id].opensDoor = true;
                const int total = countInputs(commands);
                if (!report.solved || total < bestCost) {
                    report.solved = true;
                    bestCost = total;
                    report.solution = std::move(commands);
                    report.kinds = std::move(kinds);
                }
            } else if (where == Where::InRoom) {
                if (countersBeyond(play, options.counterBound)) {
                    report.countersCut = true;
                    continue;
                }
                const size_t child =
                    reach(stateSignature(play.engine()), std::move(commands), std::move(kinds));
                nodes[id].children.push_back(child);
            } else if (const std::string scene = play.scene(); scene != "menu") {
                report.scenesAstray.insert(scene);  // a door that leads astray
            }
        }
    }

    // A state from which no chain of inputs opens the door is a dead end. Where the search
    // stopped early, only states whose every way on was searched count.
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
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!good[i] && !unknown[i]) ++report.deadEnds;
    }

    // The solution, played once more from the room just entered, must still lead on.
    if (report.solved && (!play.replay(report.solution) || play.where() != Where::NextRoom)) {
        throw std::runtime_error("room " + std::to_string(room) +
                                 ": the shortest solution does not open the door when played "
                                 "again");
    }

    report.states = nodes.size();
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
    if (!notes.empty()) {
        line << " (";
        for (size_t i = 0; i < notes.size(); ++i) line << (i ? "; " : "") << notes[i];
        line << ")";
    }
    return line.str();
}

}  // namespace solver
