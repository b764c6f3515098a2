#include "tools/guide/steps.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "app/gamefields.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "rooms/framework/numpad.h"
#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"
#include "tools/solver/clues.h"

namespace guide {
namespace {

using engine::DisplayObject;
using Kind = Action::Kind;

// A blank command gives an empty list, which actionOf tests before it reads the first word.
std::vector<std::string> words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Null when the scene is not a planned room; the callers then use wording that needs no plan.
const room::PlannedRoom* plannedRoom(solver::RoomPlay& play) {
    return dynamic_cast<const room::PlannedRoom*>(play.roomScene());
}

// A label of the room's plan, with the names its table speaks otherwise.
std::string spokenLabel(const room::StateRoom& r, const std::string& label) {
    const auto* planned = dynamic_cast<const room::PlannedRoom*>(&r);
    return planned ? spokenText(planned->plan(), label) : label;
}

// The part of an object's bounds on screen, as a rectangle to ring.
room::HitRect placeOf(const DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    const engine::Bounds c = engine::contentArea();
    return {std::max(b.xMin, c.xMin), std::min(b.xMax, c.xMax), std::max(b.yMin, c.yMin),
            std::min(b.yMax, c.yMax)};
}

// 1 to 4 for the left pictures of a matching room, 5 to 8 for the right; 0 for others.
int matchingRowOf(const room::PlannedRoom& r, const DisplayObject& o) {
    // Pictures are recognised by their file path, and the row is the place in the plan's list plus
    // one: index 0 gives 1, index 4 gives 5, the first on the right. The kind is tested before the
    // path is read, as the cast to Image is unchecked.
    const auto& matching = r.plan().matching;
    if (!matching || o.kind() != engine::Kind::Image) return 0;
    const std::string& path = static_cast<const engine::Image&>(o).path;
    for (size_t i = 0; i < matching->pictures.size(); ++i) {
        if (path == matching->dir + matching->pictures[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

// A list may be shorter than what it labels; an index past its end counts as having no label.
std::string labelAt(const std::vector<std::string>& labels, size_t i) {
    return i < labels.size() ? labels[i] : std::string();
}

// A panel's OK button, which lies beside its panel rather than in it.
bool isOkButton(const DisplayObject& o) {
    return o.kind() == engine::Kind::Image &&
           static_cast<const engine::Image&>(o).path == "assets/doors/ok.png";
}

std::vector<int> listPositions(const room::Panel& panel) {
    std::vector<int> out;
    for (const auto& [field, target] : panel.checkedFields())
        out.push_back(gameFields(*field).listPos);
    return out;
}

// A field of a panel told by the plan's label for it, and the answer it takes.
Action fieldAction(const room::PlannedRoom& r, const room::Panel& panel, size_t checked,
                   const DisplayObject& tapped) {
    const int p = solver::panelIndex(r, panel);
    const room::PanelPlan& plan = r.plan().panels.at(static_cast<size_t>(p));
    const std::optional<size_t> answer = panel.answerOf(checked);
    const std::string label = spokenText(r.plan(), labelAt(plan.labels, answer.value_or(checked)));
    const DisplayObject* field = panel.checkedFields()[checked].first;
    // Without a label the step is told by its taps alone ("Tap the clock 7 times.").
    Action a{Kind::PanelField, field, sentence(label)};
    a.place = placeOf(tapped);
    a.answer = answer ? room::fieldAnswer(static_cast<int>(*answer), p) : room::panelAnswer(p);
    return a;
}

Action panelAction(const room::PlannedRoom& r, room::Panel& panel, const DisplayObject& o) {
    Action a{Kind::Ok, &o, "Press OK."};
    a.place = placeOf(o);
    if (isOkButton(o)) return a;
    const auto& fields = panel.checkedFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].first == &o) return fieldAction(r, panel, i, o);
    }
    // Which field this place moves is learnt when the tap is played.
    a.kind = Kind::Panel;
    a.what = &o;
    a.sentence =
        "Tap the " + (o.name.empty() ? std::string("panel") : spokenName(r.plan(), o.name));
    a.answer = room::panelAnswer(solver::panelIndex(r, panel));
    return a;
}

Action rowAction(const room::StateRoom& r, int state, double x, double y) {
    if (r.rows()) {
        for (const room::Step& row : *r.rows()) {
            if (row.state != state || !row.rect.contains(x, y) || !row.when(r)) continue;
            Action a{
                Kind::Row, &row,
                row.label.empty() ? "Tap the room there." : sentence(spokenLabel(r, row.label)),
                state, row.rect};
            const engine::Bounds c = engine::contentArea();
            a.place = room::HitRect{std::max(row.rect.x1, c.xMin), std::min(row.rect.x2, c.xMax),
                                    std::max(row.rect.y1, c.yMin), std::min(row.rect.y2, c.yMax)};
            return a;
        }
    }
    return {Kind::Other, nullptr, "Tap the room, where nothing happens."};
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
    const std::vector<engine::Receiver> underFinger =
        engine::receiversAt(root, x, y, engine::HandlerKind::Touch);
    // A touch goes on through what lies above the open door: going through it is the step.
    for (const engine::Receiver& got : underFinger) {
        if (got.object == r->doorOpen()) {
            Action a{Kind::Door, got.object, "Go through the open door."};
            a.place = placeOf(*got.object);
            return a;
        }
    }
    for (const engine::Receiver& got : underFinger) {
        const DisplayObject& o = *got.object;
        Action a{Kind::Other, &o, ""};
        a.place = placeOf(o);
        if (&o == r->doorOpen()) {
            a.kind = Kind::Door;
            a.sentence = "Go through the open door.";
            return a;
        }
        if (isOkButton(o)) {
            a.kind = Kind::Ok;
            a.sentence = "Press OK.";
            return a;
        }
        if (r->numPad() && o.parent() == r->numPad()) {
            a.kind = Kind::Pad;
            a.what = r->numPad();
            a.sentence = "Type " + r->numPad()->code() + " on the number pad and press enter.";
            a.place = placeOf(o);  // the key
            a.answer = room::padCodeAnswer();
            return a;
        }
        if (room::Panel* panel = room::panelAbove(o)) return panelAction(*r, *panel, o);
        if (const int row = matchingRowOf(*r, o)) {
            a.kind = Kind::Matching;
            a.what = nullptr;
            a.matchingRow = row;
            a.answer = room::matchingAnswer();
            return a;
        }
        const auto& items = r->items();
        if (std::find(items.begin(), items.end(), &o) != items.end()) {
            a.kind = Kind::Item;
            const std::string what = spokenName(r->plan(), o.name);
            if (gameFields(o).selected) {
                a.sentence = "Tap the " + what + " in the bar again to put it down.";
                return a;
            }
            for (const engine::Image* other : items) {
                if (other != &o && other->isVisible && gameFields(*other).selected) {
                    a.sentence = "Use the " + spokenName(r->plan(), other->name) + " on the " +
                                 what + " in the bar.";
                    return a;
                }
            }
            a.sentence = "Select the " + what + " in the bar.";
            return a;
        }
        const auto& states = r->states();
        if (const auto at = std::find(states.begin(), states.end(), &o); at != states.end()) {
            return rowAction(*r, static_cast<int>(at - states.begin()) + 1, x, y);
        }
        // A named object with a touch of its own, by the name the plan gives it.
        std::string name = o.name;
        for (const auto& [touched, effect] : r->plan().touches) {
            if (&r->object(touched) == &o) name = touched;
        }
        if (!name.empty()) {
            a.sentence = "Tap the " + spokenName(r->plan(), name) + ".";
            return a;
        }
    }
    return {Kind::Other, nullptr, "Tap the room, where nothing happens."};
}

Action dragAction(solver::RoomPlay& play, double x, double y, double toX, double toY) {
    const room::PlannedRoom* r = plannedRoom(play);
    const room::SortingProgress* sorting = r ? r->sorting() : nullptr;
    Action a{Kind::Drag, nullptr, "Drag the picture."};
    a.answer = room::sortingAnswer();
    if (!sorting || !r->plan().sorting) return a;
    for (size_t i = 0; i < sorting->pictures.size(); ++i) {
        const engine::Image* p = sorting->pictures[i];
        if (!p || !p->isVisible || !p->contentBounds().contains(x, y)) continue;
        const std::string label = spokenText(r->plan(), labelAt(r->plan().sorting->labels, i));
        a.what = p;
        a.sentence = label.empty() ? "Drag the picture." : "Drag " + label + ".";
        a.place = placeOf(*p);
        break;
    }
    for (const room::HitRect& zone : {sorting->left, sorting->right}) {
        if (zone.contains(toX, toY)) a.rect = zone;
    }
    return a;
}

std::string countOf(int n) {
    return n == 1 ? "once" : n == 2 ? "twice" : std::to_string(n) + " times";
}

std::string withoutStop(std::string s) {
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string joined(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
    return out;
}

// Whether a clue is one of those an answer comes from.
bool cluesAnswer(const room::Answer& clue, const room::Answer& answer) {
    using A = room::Answer::Kind;
    if (answer.kind == A::PanelField) {
        return clue.panel == answer.panel &&
               (clue.kind == A::Panel ||
                (clue.kind == A::PanelField && clue.field == answer.field));
    }
    if (answer.kind == A::Panel) {
        return (clue.kind == A::Panel || clue.kind == A::PanelField) && clue.panel == answer.panel;
    }
    return clue.kind == answer.kind;
}

// Where a step's answer comes from, the first time each clue is used: "The flag on the
// screen; the book with the same flag reads UAE. The answer is U, A, E."
std::string answerSource(const room::PlannedRoom& r, const room::Answer& answer,
                         std::set<size_t>& told) {
    const room::Clues& clues = r.plan().clues;
    std::vector<std::string> labels;
    bool wholePanel = false;
    for (size_t i = 0; i < clues.size(); ++i) {
        if (told.count(i) || !cluesAnswer(clues[i].answer, answer)) continue;
        // A clue shown once for several fields is told once.
        for (size_t j = 0; j < clues.size(); ++j) {
            if (clues[j].label == clues[i].label) told.insert(j);
        }
        labels.push_back(spokenText(r.plan(), clues[i].label));
        wholePanel = wholePanel || clues[i].answer.kind == room::Answer::Kind::Panel;
    }
    if (labels.empty()) return "";
    std::string from = sentence(joined(labels, "; "));
    const bool panel =
        answer.kind == room::Answer::Kind::Panel || answer.kind == room::Answer::Kind::PanelField;
    if (wholePanel && panel) {
        const room::PanelPlan& p = r.plan().panels.at(static_cast<size_t>(answer.panel));
        const std::string said = p.told.empty() ? joined(p.answers, ", ") : p.told;
        if (!said.empty()) from += " The answer is " + said + ".";
    }
    return from;
}

// "book1" -> "book 1", "cardZoom" -> "card zoom": a name as it reads.
std::string nameAsRead(const std::string& name) {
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
    if (const size_t at = out.find(" close up"); at != std::string::npos) out[at + 6] = '-';
    return out;
}

bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::string spokenName(const room::RoomPlan& plan, const std::string& name) {
    const auto at = plan.spoken.find(name);
    return at != plan.spoken.end() ? at->second : nameAsRead(name);
}

std::string spokenText(const room::RoomPlan& plan, const std::string& text) {
    if (plan.spoken.empty()) return text;
    // Each name as it reads, the longest first, so that "glue open" is not taken for "glue".
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& [name, said] : plan.spoken) names.emplace_back(nameAsRead(name), said);
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const bool wordStart = i == 0 || !wordChar(text[i - 1]);
        const auto found = std::find_if(names.begin(), names.end(), [&](const auto& n) {
            const size_t end = i + n.first.size();
            return wordStart && text.compare(i, n.first.size(), n.first) == 0 &&
                   (end == text.size() || !wordChar(text[end]));
        });
        if (found == names.end()) {
            out += text[i++];
            continue;
        }
        out += found->second;
        i += found->first.size();
    }
    return out;
}

std::string sentence(const std::string& label) {
    // An empty label goes back at once, as back() is undefined on an empty string.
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
    if (w[0] == "drag" && w.size() >= 5) {
        return dragAction(play, std::stod(w[1]), std::stod(w[2]), std::stod(w[3]), std::stod(w[4]));
    }
    return {};
}

bool continues(const Action& step, int commandsInStep, const Action& next) {
    switch (next.kind) {
        case Kind::Pad:
        case Kind::PanelField:
        case Kind::Panel:
            return step.kind == next.kind && step.what == next.what;
        case Kind::Row:
            // The same place tapped again for the same thing (the next lamp, and the next).
            return step.kind == Kind::Row && step.sentence == next.sentence &&
                   step.rect.x1 == next.rect.x1 && step.rect.x2 == next.rect.x2 &&
                   step.rect.y1 == next.rect.y1 && step.rect.y2 == next.rect.y2;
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
                if (!label.empty()) return "Match " + spokenText(r->plan(), label) + ".";
            }
        }
    }
    return "Match picture " + std::to_string(left) + " on the left with picture " +
           std::to_string(right) + " on the right.";
}

namespace {

// The action alone, with its count of taps.
std::string actionTold(const SolutionStep& step) {
    const Action& action = step.action;
    const int commands = step.commands;
    std::string act = action.sentence;
    if (action.kind == Kind::PanelField) {
        act = act.empty()
                  ? sentence("tap " + action.tapped + " " + countOf(commands) +
                             (step.from.empty() ? "" : " to set it the same way"))
                  : withoutStop(act) + ": tap " + action.tapped + " " + countOf(commands) + ".";
    } else if (action.kind == Kind::Panel || (action.kind == Kind::Row && commands > 1)) {
        act = withoutStop(act) + " " + countOf(commands) + ".";
    }
    return act;
}

std::string joinedText(std::initializer_list<std::string> parts) {
    std::vector<std::string> kept;
    for (const std::string& s : parts) {
        if (!s.empty()) kept.push_back(s);
    }
    return joined(kept, " ");
}

bool samePanel(const SolutionStep& a, const SolutionStep& b) {
    return a.action.kind == Kind::PanelField && b.action.kind == Kind::PanelField &&
           a.action.answer && b.action.answer && a.action.answer->panel == b.action.answer->panel;
}

// The fields of one panel set one after another are one step: one picture rings them all.
std::vector<SolutionStep> fieldsTogether(std::vector<SolutionStep> steps) {
    std::vector<SolutionStep> out;
    for (SolutionStep& s : steps) {
        if (out.empty() || !samePanel(out.back(), s)) {
            out.push_back(std::move(s));
            continue;
        }
        SolutionStep& into = out.back();
        into.also = joinedText({into.also, s.from, actionTold(s)});
        into.places.insert(into.places.end(), s.places.begin(), s.places.end());
        into.reveals.insert(into.reveals.end(), s.reveals.begin(), s.reveals.end());
        into.looked = joinedText({into.looked, s.looked});
        into.end = s.end;
    }
    return out;
}

// An item selected and then used on a row, an item put down and what follows, OK and the
// door it opens: two actions told in one step, on one picture.
bool goTogether(const SolutionStep& a, const SolutionStep& b) {
    const bool selects = a.action.kind == Kind::Item && a.action.sentence.rfind("Select", 0) == 0;
    const bool putsDown =
        a.action.kind == Kind::Item && a.action.sentence.find("put it down") != std::string::npos;
    return (selects && b.action.kind == Kind::Row) || (putsDown && b.action.kind != Kind::Item) ||
           (a.action.kind == Kind::Ok && b.action.kind == Kind::Door);
}

std::vector<SolutionStep> joinedSteps(std::vector<SolutionStep> steps) {
    std::vector<SolutionStep> out;
    for (SolutionStep& s : steps) {
        if (out.empty() || !out.back().then.empty() || !goTogether(out.back(), s)) {
            out.push_back(std::move(s));
            continue;
        }
        SolutionStep& into = out.back();
        into.then = s.told();
        into.places.insert(into.places.end(), s.places.begin(), s.places.end());
        into.reveals.insert(into.reveals.end(), s.reveals.begin(), s.reveals.end());
        into.end = s.end;
    }
    return out;
}

}  // namespace

std::string SolutionStep::told() const {
    return joinedText({from, actionTold(*this), also, looked, then});
}

std::vector<SolutionStep> playSteps(solver::RoomPlay& play,
                                    const std::vector<std::string>& commands) {
    std::vector<SolutionStep> steps;
    std::set<size_t> told;  // clues an answer step has named
    solver::ClueSet seen = 0;
    const auto clues = [&play]() -> solver::ClueSet {
        const room::PlannedRoom* r = plannedRoom(play);
        return r ? solver::cluesOnScreen(*r) : 0;
    };
    const room::PlannedRoom* entered = plannedRoom(play);
    room::Clues planClues = entered ? entered->plan().clues : room::Clues{};
    for (room::Clue& c : planClues) c.label = spokenText(entered->plan(), c.label);
    // The clues the last command brought into view, for the step it belongs to.
    const auto revealed = [&]() {
        std::vector<size_t> out;
        if (play.where() != solver::Where::InRoom) return out;
        const solver::ClueSet now = clues();
        for (size_t i = 0; i < planClues.size(); ++i) {
            const solver::ClueSet bit = solver::ClueSet{1} << i;
            if ((now & bit) && !(seen & bit)) out.push_back(i);
        }
        seen |= now;
        return out;
    };
    seen = clues();

    for (size_t i = 0; i < commands.size(); ++i) {
        const std::string& command = commands[i];
        if (solver::isWait(command)) {
            play.run(command);
            const std::vector<size_t> shown = revealed();
            if (!steps.empty()) {
                steps.back().end = i + 1;
                for (size_t c : shown) steps.back().reveals.push_back(c);
            }
            continue;
        }
        Action action = actionOf(play, command);
        // A tap on a panel that is no field of its own: the field it moves is its step.
        room::Panel* panel = nullptr;
        std::vector<int> before;
        if (action.kind == Kind::Panel) {
            panel = room::panelAbove(*static_cast<const DisplayObject*>(action.what));
            if (panel) before = listPositions(*panel);
        }
        const room::PlannedRoom* r = plannedRoom(play);
        play.run(command);
        const std::vector<size_t> shown = revealed();
        if (action.kind == Kind::Other && action.what && r && plannedRoom(play) == r &&
            !static_cast<const DisplayObject*>(action.what)->isVisible) {
            action.sentence = withoutStop(action.sentence) + " to close it.";
        }
        if (panel && r && plannedRoom(play) == r) {
            const std::vector<int> after = listPositions(*panel);
            for (size_t f = 0; f < after.size() && f < before.size(); ++f) {
                if (after[f] == before[f]) continue;
                const auto* tapped = static_cast<const DisplayObject*>(action.what);
                const std::optional<room::HitRect> place = action.place;
                action = fieldAction(*r, *panel, f, *tapped);
                action.place = place;
                // Tapped on the field itself, or somewhere else on the panel.
                const room::HitRect own = placeOf(*panel->checkedFields()[f].first);
                const auto inside = [](const room::HitRect& a, const room::HitRect& b) {
                    const double x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
                    return x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2;
                };
                const bool same = place && (inside(*place, own) || inside(own, *place));
                if (!same || action.sentence.empty()) {
                    const std::string& name =
                        r->plan()
                            .panels.at(static_cast<size_t>(solver::panelIndex(*r, *panel)))
                            .name;
                    action.tapped = "the " + (name.empty() ? std::string("panel")
                                                           : spokenName(r->plan(), name));
                }
                break;
            }
        }

        if (!steps.empty() && continues(steps.back().action, steps.back().commands, action)) {
            SolutionStep& step = steps.back();
            if (action.kind == Kind::Matching) {
                step.action.sentence =
                    pairSentence(play, step.action.matchingRow, action.matchingRow);
            }
            ++step.commands;
            if (action.place) step.places.push_back(*action.place);
        } else {
            SolutionStep step{action, 1, i, i + 1, {}, {}, {}, {}};
            if (action.place) step.places.push_back(*action.place);
            if (action.kind == Kind::Drag && action.rect.x2 > action.rect.x1)
                step.places.push_back(action.rect);
            if (r && action.answer) step.from = answerSource(*r, *action.answer, told);
            steps.push_back(std::move(step));
        }
        steps.back().end = i + 1;
        for (size_t c : shown) steps.back().reveals.push_back(c);
    }
    // What each step brings into view, each thing once.
    for (SolutionStep& step : steps) {
        std::vector<std::string> labels;
        for (size_t c : step.reveals) {
            if (std::find(labels.begin(), labels.end(), planClues[c].label) == labels.end())
                labels.push_back(planClues[c].label);
        }
        if (!labels.empty()) step.looked = "Look: " + joined(labels, "; ") + ".";
    }
    return joinedSteps(fieldsTogether(std::move(steps)));
}

}  // namespace guide
