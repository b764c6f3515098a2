#include "tools/guide/steps.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "app/gamefields.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "rooms/framework/numpad.h"
#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace guide {
namespace {

using engine::DisplayObject;
using Kind = Action::Kind;

std::vector<std::string> words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "book1" -> "book 1", "cardZoom" -> "card zoom": an item's name as a player says it.
std::string spoken(const std::string& name) {
    std::string out;
    for (char c : name) {
        const bool digitAfterLetter = std::isdigit(static_cast<unsigned char>(c)) && !out.empty() &&
                                      !std::isdigit(static_cast<unsigned char>(out.back()));
        if (digitAfterLetter) out += ' ';
        if (std::isupper(static_cast<unsigned char>(c))) {
            out += ' ';
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            out += c == '_' ? ' ' : c;
        }
    }
    return out;
}

const room::PlannedRoom* plannedRoom(solver::RoomPlay& play) {
    return dynamic_cast<const room::PlannedRoom*>(play.roomScene());
}

// 1 to 4 for the left pictures of a matching room, 5 to 8 for the right; 0 for others.
int matchingRowOf(const room::PlannedRoom& r, const DisplayObject& o) {
    const auto& matching = r.plan().matching;
    if (!matching || o.kind() != engine::Kind::Image) return 0;
    const std::string& path = static_cast<const engine::Image&>(o).path;
    for (size_t i = 0; i < matching->pictures.size(); ++i) {
        if (path == matching->dir + matching->pictures[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string labelAt(const std::vector<std::string>& labels, size_t i) {
    return i < labels.size() ? labels[i] : std::string();
}

// A panel's OK button, which lies beside its panel rather than in it.
bool isOkButton(const DisplayObject& o) {
    return o.kind() == engine::Kind::Image &&
           static_cast<const engine::Image&>(o).path == "assets/doors/ok.png";
}

Action panelAction(const room::PlannedRoom& r, room::Panel& panel, const DisplayObject& o) {
    if (isOkButton(o)) return {Kind::Ok, &o, "Press OK."};
    const auto& fields = panel.checkedFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].first != &o) continue;
        // The plan's panel with this panel's flag, or the room's only one.
        const auto& panels = r.plan().panels;
        std::string label = panels.size() == 1 ? labelAt(panels.front().labels, i) : "";
        for (const room::PanelPlan& p : panels) {
            if (!p.flag.empty() && panel.flag() == p.flag) label = labelAt(p.labels, i);
        }
        return {Kind::PanelField, &o,
                label.empty() ? "Set field " + std::to_string(i + 1) + " of the panel."
                              : sentence(label)};
    }
    return {Kind::Panel, &o, "Tap the marked place on the panel"};
}

Action rowAction(const room::StateRoom& r, int state, double x, double y) {
    const Action none{Kind::Other, nullptr, "Tap the marked place."};
    if (!r.rows()) return none;
    for (const room::Step& row : *r.rows()) {
        if (row.state != state || !row.rect.contains(x, y) || !row.when(r)) continue;
        return {Kind::Row, &row, row.label.empty() ? "Tap the marked place." : sentence(row.label),
                state, row.rect};
    }
    return none;
}

Action tapAction(solver::RoomPlay& play, double x, double y) {
    const room::PlannedRoom* r = plannedRoom(play);
    if (!r) return {};
    const engine::Group& root = play.engine().sceneLayer();
    // Panel fields answer taps; everything else of a room the end of a touch.
    for (const engine::Receiver& got : engine::receiversAt(root, x, y, engine::HandlerKind::Tap)) {
        if (room::Panel* panel = room::panelAbove(*got.object))
            return panelAction(*r, *panel, *got.object);
    }
    for (const engine::Receiver& got :
         engine::receiversAt(root, x, y, engine::HandlerKind::Touch)) {
        const DisplayObject& o = *got.object;
        if (&o == r->doorOpen()) return {Kind::Door, &o, "Go through the open door."};
        if (isOkButton(o)) return {Kind::Ok, &o, "Press OK."};
        if (r->numPad() && o.parent() == r->numPad()) {
            const std::string& label = r->plan().padLabel;
            return {Kind::Pad, r->numPad(),
                    label.empty() ? "Type " + r->numPad()->code() + " on the number pad."
                                  : sentence(label)};
        }
        if (room::Panel* panel = room::panelAbove(o)) return panelAction(*r, *panel, o);
        if (const int row = matchingRowOf(*r, o)) {
            Action a{Kind::Matching, nullptr, ""};
            a.matchingRow = row;
            return a;
        }
        const auto& items = r->items();
        if (std::find(items.begin(), items.end(), &o) != items.end()) {
            const std::string what = spoken(o.name);
            if (gameFields(o).selected) return {Kind::Item, &o, "Tap the " + what + " again."};
            for (const engine::Image* other : items) {
                if (other != &o && other->isVisible && gameFields(*other).selected) {
                    return {Kind::Item, &o,
                            "Use the " + spoken(other->name) + " on the " + what + " in the bar."};
                }
            }
            return {Kind::Item, &o, "Select the " + what + " in the bar."};
        }
        const auto& states = r->states();
        if (const auto at = std::find(states.begin(), states.end(), &o); at != states.end()) {
            return rowAction(*r, static_cast<int>(at - states.begin()) + 1, x, y);
        }
        if (!o.name.empty()) return {Kind::Other, &o, "Tap the " + spoken(o.name) + "."};
    }
    return {Kind::Other, nullptr, "Tap the marked place."};
}

Action dragAction(solver::RoomPlay& play, double x, double y) {
    const room::PlannedRoom* r = plannedRoom(play);
    const room::SortingProgress* sorting = r ? r->sorting() : nullptr;
    if (!sorting || !r->plan().sorting) return {Kind::Drag, nullptr, "Drag the picture."};
    for (size_t i = 0; i < sorting->pictures.size(); ++i) {
        const engine::Image* p = sorting->pictures[i];
        if (!p || !p->isVisible || !p->contentBounds().contains(x, y)) continue;
        const std::string label = labelAt(r->plan().sorting->labels, i);
        return {Kind::Drag, p, label.empty() ? "Drag the picture." : "Drag " + label + "."};
    }
    return {Kind::Drag, nullptr, "Drag the picture."};
}

}  // namespace

std::string sentence(const std::string& label) {
    if (label.empty()) return label;
    std::string out = label;
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    if (out.back() != '.' && out.back() != '!' && out.back() != '?') out += '.';
    return out;
}

Action actionOf(solver::RoomPlay& play, const std::string& command) {
    const std::vector<std::string> w = words(command);
    if (w.empty() || w[0] == "wait") return {};
    if (w[0] == "alert" && w.size() == 2 && play.engine().native().alertOpen()) {
        const auto& buttons = play.engine().native().alerts().back().buttons;
        const size_t b = std::stoul(w[1]);
        const std::string button = b >= 1 && b <= buttons.size() ? buttons[b - 1] : w[1];
        return {Kind::Alert, nullptr, "Answer \"" + button + "\"."};
    }
    if (w[0] == "tap" && w.size() == 3) return tapAction(play, std::stod(w[1]), std::stod(w[2]));
    if (w[0] == "drag" && w.size() >= 5) return dragAction(play, std::stod(w[1]), std::stod(w[2]));
    return {};
}

bool continues(const Action& step, int commandsInStep, const Action& next) {
    switch (next.kind) {
        case Kind::Pad:
        case Kind::PanelField:
        case Kind::Panel:
            return step.kind == next.kind && step.what == next.what;
        case Kind::Matching:
            return step.kind == Kind::Matching && commandsInStep == 1 &&
                   (step.matchingRow <= 4) != (next.matchingRow <= 4);
        default:
            return false;
    }
}

std::string pairSentence(solver::RoomPlay& play, int first, int second) {
    const int left = std::min(first, second), right = std::max(first, second) - 4;
    const room::PlannedRoom* r = plannedRoom(play);
    if (r && r->plan().matching) {
        const auto& m = *r->plan().matching;
        for (size_t i = 0; i < m.pairs.size(); ++i) {
            if (m.pairs[i].left == left && m.pairs[i].right == right) {
                const std::string label = labelAt(m.labels, i);
                if (!label.empty()) return "Match " + label + ".";
            }
        }
    }
    return "Match picture " + std::to_string(left) + " on the left with picture " +
           std::to_string(right) + " on the right.";
}

std::string SolutionStep::told() const {
    if (action.kind != Kind::Panel) return action.sentence;
    return action.sentence + (commands > 1 ? ", " + std::to_string(commands) + " times." : ".");
}

std::vector<SolutionStep> playSteps(solver::RoomPlay& play,
                                    const std::vector<std::string>& commands, const Shown& shown) {
    std::vector<SolutionStep> steps;
    for (const std::string& command : commands) {
        if (!solver::isWait(command)) {
            const Action action = actionOf(play, command);
            if (!steps.empty() && continues(steps.back().action, steps.back().commands, action)) {
                SolutionStep& step = steps.back();
                if (action.kind == Kind::Matching) {
                    step.action.sentence =
                        pairSentence(play, step.action.matchingRow, action.matchingRow);
                }
                ++step.commands;
            } else {
                steps.push_back({action, 1});
                if (shown) shown(steps.size() - 1, true);
            }
        }
        play.run(command);
        if (shown && !steps.empty() && play.where() == solver::Where::InRoom) {
            shown(steps.size() - 1, false);
        }
    }
    return steps;
}

}  // namespace guide
