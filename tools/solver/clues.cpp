#include "tools/solver/clues.h"

#include <stdexcept>

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace solver {
namespace {

using Kind = room::CluePlace::Kind;

bool shownWithParents(const engine::DisplayObject& o) {
    for (const engine::DisplayObject* at = &o; at; at = at->parent()) {
        if (!at->isVisible) return false;
    }
    return true;
}

const engine::DisplayObject& clueObject(const room::PlannedRoom& room, const room::Clue& clue) {
    try {
        return room.object(clue.place.object);
    } catch (const std::exception&) {
        throw std::runtime_error("room " + std::to_string(room.number()) + ", clue \"" +
                                 clue.label + "\": the room has no object named " +
                                 clue.place.object +
                                 "; name it in the plan's layers or fix the clue");
    }
}

bool onScreen(const room::PlannedRoom& room, const room::Clue& clue) {
    switch (clue.place.kind) {
        case Kind::State:
            return room.currentState() == clue.place.state;
        case Kind::CloseUp:
        case Kind::Picture:
        case Kind::ItemCloseUp:
        case Kind::PanelPicture:
            return shownWithParents(clueObject(room, clue));
        case Kind::AlwaysOnScreen:
            return true;
        case Kind::NotInRoom:
            return false;
    }
    return false;
}

bool gives(const room::Answer& clue, const room::Answer& answer) {
    using A = room::Answer::Kind;
    if (answer.kind == A::Panel || answer.kind == A::PanelField) {
        return (clue.kind == A::Panel || clue.kind == A::PanelField) && clue.panel == answer.panel;
    }
    return clue.kind == answer.kind;
}

}  // namespace

ClueSet cluesOnScreen(const room::PlannedRoom& room) {
    const room::Clues& clues = room.plan().clues;
    if (clues.size() > 64) {
        throw std::runtime_error("room " + std::to_string(room.number()) +
                                 ": more than 64 clues; merge some");
    }
    ClueSet seen = 0;
    for (size_t i = 0; i < clues.size(); ++i) {
        if (onScreen(room, clues[i])) seen |= ClueSet{1} << i;
    }
    return seen;
}

std::optional<room::HitRect> clueBounds(const room::PlannedRoom& room, const room::Clue& clue) {
    if (clue.place.at) return clue.place.at;
    if (clue.place.object.empty()) return std::nullopt;
    const engine::Bounds b = clueObject(room, clue).contentBounds();
    return room::HitRect{b.xMin, b.xMax, b.yMin, b.yMax};
}

int panelIndex(const room::PlannedRoom& room, const room::Panel& panel) {
    const auto& panels = room.plan().panels;
    for (size_t i = 0; i < panels.size(); ++i) {
        if (!panels[i].flag.empty() && panels[i].flag == panel.flag()) return static_cast<int>(i);
    }
    return 0;
}

std::optional<room::Answer> answerAt(const room::PlannedRoom& room,
                                     const engine::DisplayObject& object) {
    if (const room::Panel* panel = room::panelAbove(object)) {
        return room::panelAnswer(panelIndex(room, *panel));
    }
    const auto& matching = room.plan().matching;
    if (matching && object.kind() == engine::Kind::Image) {
        const std::string& path = static_cast<const engine::Image&>(object).path;
        for (const std::string& p : matching->pictures) {
            if (path == matching->dir + p) return room::matchingAnswer();
        }
    }
    return std::nullopt;
}

ClueSet cluesFor(const room::Clues& clues, const room::Answer& answer) {
    ClueSet need = 0;
    for (size_t i = 0; i < clues.size() && i < 64; ++i) {
        if (gives(clues[i].answer, answer) && clues[i].place.kind != Kind::NotInRoom)
            need |= ClueSet{1} << i;
    }
    return need;
}

std::vector<std::string> closeUpNames(const room::RoomPlan& plan) {
    std::vector<std::string> names;
    for (const room::Layer& l : plan.layers) {
        for (const room::PictureName& n : l.names) {
            if (n.hiddenAtDoor && !n.name.empty()) names.push_back(n.name);
        }
    }
    for (const room::Clue& c : plan.clues) {
        const Kind k = c.place.kind;
        if (k == Kind::CloseUp || k == Kind::ItemCloseUp) names.push_back(c.place.object);
    }
    return names;
}

bool closeUpShown(const room::PlannedRoom& room, const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        try {
            if (shownWithParents(room.object(n))) return true;
        } catch (const std::exception&) {
            throw std::runtime_error("room " + std::to_string(room.number()) +
                                     ": the room has no object named " + n +
                                     "; name it in the plan's layers or fix the clue");
        }
    }
    return false;
}

bool hasClue(const room::Clues& clues, const room::Answer& answer) {
    for (const room::Clue& c : clues) {
        if (gives(c.answer, answer)) return true;
    }
    return false;
}

std::string answerName(const room::Answer& answer) {
    using A = room::Answer::Kind;
    switch (answer.kind) {
        case A::Pad:
            return "the pad's code";
        case A::PanelField:
            return "field " + std::to_string(answer.field + 1) + " of panel " +
                   std::to_string(answer.panel + 1);
        case A::Panel:
            return "panel " + std::to_string(answer.panel + 1);
        case A::Sorting:
            return "the sort";
        case A::Matching:
            return "the pairs";
    }
    return "an answer";
}

std::string placeName(const room::CluePlace& place) {
    switch (place.kind) {
        case Kind::State:
            return "state picture " + std::to_string(place.state);
        case Kind::CloseUp:
            return "the close-up " + place.object;
        case Kind::Picture:
            return "the picture " + place.object;
        case Kind::ItemCloseUp:
            return "the item's close-up " + place.object;
        case Kind::PanelPicture:
            return "the panel " + place.object;
        case Kind::AlwaysOnScreen:
            return "the room itself";
        case Kind::NotInRoom:
            return "nowhere in the room";
    }
    return "";
}

}  // namespace solver
