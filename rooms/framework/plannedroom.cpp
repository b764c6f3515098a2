#include <algorithm>
#include <stdexcept>

#include "rooms/framework/numpad.h"
#include "rooms/framework/roomplan.h"

namespace room {

// The index is not checked here; build() looks it up with at(), so a wrong one throws there.
Layer panelLayer(int index) { return {Layer::Kind::Panel, index, {}, {}}; }

void leaveAfterSponsors(PlannedRoom& room) {
    showSponsorsAlertOnAndroid();
    room.leaveToNextRoom();
}

PlannedRoom::PlannedRoom(int number, RoomPlan plan) : StateRoom(number), plan_(std::move(plan)) {}

std::vector<std::string> PlannedRoom::scenesAhead() const {
    return plan_.scenesAhead.empty() ? StateRoom::scenesAhead() : plan_.scenesAhead;
}

void PlannedRoom::openDoor() {
    // A door action replaces the default entirely, so it has to call leaveToNextRoom() itself if
    // the room is to move on, as leaveAfterSponsors() does.
    if (plan_.door)
        plan_.door(*this);
    else
        leaveToNextRoom();
}

engine::Failure PlannedRoom::fault(const std::string& field, const std::string& what) const {
    return {sceneName() + ", " + field + ": " + what};
}

namespace {

bool declared(const RoomPlan& plan, const std::string& flag) {
    return std::find(plan.flags.begin(), plan.flags.end(), flag) != plan.flags.end();
}

// Where a plan uses names: each row, each item's reactions, each touch, each panel's OK.
struct NamesUsed {
    std::string field;
    Uses uses;
};
std::vector<NamesUsed> namesUsed(const RoomPlan& plan) {
    std::vector<NamesUsed> out;
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const Step& s = plan.steps[i];
        out.push_back({"steps, row " + std::to_string(i + 1), s.when.uses + s.effect.uses()});
    }
    for (const ItemReaction& r : plan.reactions) {
        out.push_back({"reactions, " + r.item, r.whenNotSelected.uses() + r.whenSelected.uses()});
    }
    for (const auto& [object, effect] : plan.touches) {
        out.push_back({"touches, " + object, effect.uses()});
    }
    for (size_t i = 0; i < plan.panels.size(); ++i) {
        out.push_back(
            {"panel " + std::to_string(i + 1) + ", onSolved", plan.panels[i].onSolved.uses()});
    }
    return out;
}

}  // namespace

engine::Status PlannedRoom::checkNames(const RoomArt& art) const {
    const auto hasItem = [&art](const std::string& item) {
        return std::any_of(art.items.begin(), art.items.end(),
                           [&item](const auto& i) { return i->name == item; });
    };
    const auto noItem = [this](const std::string& field, const std::string& item) {
        return fault(field,
                     "no item \"" + item + "\" in the briefcase; name one of getBriefcase's items");
    };
    const auto undeclared = [this](const std::string& field, const std::string& flag) {
        return fault(field,
                     "the flag \"" + flag + "\" is not declared in the plan; add it to .flags");
    };
    const int states = static_cast<int>(art.states.size());
    const auto noState = [this, states](const std::string& field, int state) {
        return fault(field, "state " + std::to_string(state) +
                                " has no picture: the room has state pictures 1 to " +
                                std::to_string(states) +
                                "; add it to getMainRoom or mend the plan");
    };
    for (size_t i = 0; i < plan_.panels.size(); ++i) {
        const std::string& f = plan_.panels[i].flag;
        if (!f.empty() && !declared(plan_, f)) {
            return undeclared("panel " + std::to_string(i + 1) + ", flag", f);
        }
    }
    for (size_t i = 0; i < plan_.steps.size(); ++i) {
        const int state = plan_.steps[i].state;
        if (state < 1 || state > states)
            return noState("steps, row " + std::to_string(i + 1), state);
    }
    for (const auto& [name, state] : plan_.namedStates) {
        if (state < 1 || state > states) return noState("namedStates, " + name, state);
    }
    for (const ItemReaction& r : plan_.reactions) {
        if (!hasItem(r.item)) return noItem("reactions", r.item);
    }
    for (const std::string& item : plan_.itemsHiddenAtDoor) {
        if (!hasItem(item)) return noItem("itemsHiddenAtDoor", item);
    }
    for (const NamesUsed& u : namesUsed(plan_)) {
        for (const std::string& f : u.uses.flags) {
            if (!declared(plan_, f)) return undeclared(u.field, f);
        }
        for (const std::string& item : u.uses.items) {
            if (!hasItem(item)) return noItem(u.field, item);
        }
    }
    return {};
}

// The objects rows show and hide are named by the layers: checked once they are built.
engine::Status PlannedRoom::checkObjects() const {
    const auto noObject = [this](const std::string& field, const std::string& object) {
        return fault(field, "no object named \"" + object + "\"; name it in one of the layers");
    };
    for (const auto& [object, effect] : plan_.touches) {
        if (!hasObject(object)) return noObject("touches", object);
    }
    for (const NamesUsed& u : namesUsed(plan_)) {
        for (const std::string& object : u.uses.objects) {
            if (!hasObject(object)) return noObject(u.field, object);
        }
    }
    return {};
}

engine::Status PlannedRoom::layerPad() {
    if (!plan_.padCode) {
        return fault("padCode", "no code in the plan; give the Pad layer a .padCode");
    }
    const std::string& code = *plan_.padCode;
    const bool digitsOnly = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digitsOnly) {
        return fault("padCode", "\"" + code + "\" cannot be entered; the pad has digit keys alone");
    }
    setNumPad(layer(numpad::getNumPad("*", code, mechanismReports())));
    return {};
}

Reports PlannedRoom::mechanismReports() {
    return {.solved =
                [this] {
                    if (engine::Image* d = doorOpen()) d->isVisible = true;
                },
            .failed = [this] { startOver(); }};
}

void PlannedRoom::layerKeys(Layer::Kind kind) {
    RoomScene::Keys keys = makeKeys();
    if (kind == Layer::Kind::KeysHintFirst) {
        layer(std::move(keys.hint));
        layer(std::move(keys.home));
    } else {
        layer(std::move(keys.home));
        layer(std::move(keys.hint));
    }
}

engine::Result<Panel*> PlannedRoom::layerPlannedPanel(int index) {
    const std::string field = "panel " + std::to_string(index + 1);
    if (index < 0 || static_cast<size_t>(index) >= plan_.panels.size()) {
        return fault(field, "a panel layer for a panel the plan does not have; add it to .panels");
    }
    const PanelPlan& p = plan_.panels[static_cast<size_t>(index)];
    Panel* panel = layerPanel(p.getPuzzle());
    panel->setFlag(p.flag);
    if (engine::Status answered = panel->setAnswers(p.answers); !answered) {
        return fault(field,
                     answered.error() + "; write one answer per field, as the player enters it");
    }
    if (!p.name.empty()) name(p.name, panel);
    return panel;
}

engine::Status PlannedRoom::layerPictures(const Layer& l) {
    PictureList made = l.make();
    if (made.size() != l.names.size()) {
        return fault("layers", "a pictures layer makes " + std::to_string(made.size()) +
                                   " pictures for " + std::to_string(l.names.size()) +
                                   " names; give one name per picture (\"\" for none)");
    }
    for (size_t i = 0; i < made.size(); ++i) {
        engine::DisplayObject* o = layer(std::move(made[i]));
        if (!l.names[i].name.empty()) name(l.names[i].name, o);
        if (l.names[i].hiddenAtDoor) hideAtDoor(o);
    }
    return {};
}

engine::Status PlannedRoom::layerSorting() {
    if (!plan_.sorting) {
        return fault("sorting",
                     "no sorting pictures in the plan; give the SortingPictures layer a .sorting");
    }
    const SortingPlan& s = *plan_.sorting;
    SortingArt made = draggableObjects(s.dir, s.pictures, s.zones, s.dropY, mechanismReports());
    for (auto& o : made.pictures) layer(std::move(o));
    sorting_ = made.progress;
    return {};
}

engine::Status PlannedRoom::layerMatching() {
    if (!plan_.matching) {
        return fault(
            "matching",
            "no matching pictures in the plan; give the MatchingPictures layer a .matching");
    }
    const MatchingPlan& m = *plan_.matching;
    MatchingArt objects =
        matchingObjects(m.dir, m.pictures, m.pairs, leftColumn, rightColumn, mechanismReports());
    for (auto& p : objects.pictures) layer(std::move(p));
    for (auto& line : objects.lines) layer(std::move(line));
    return {};
}

engine::Status PlannedRoom::layerAll(RoomArt& art, std::vector<Panel*>& panels) {
    for (const Layer& l : plan_.layers) {
        engine::Status done;
        switch (l.kind) {
            case Layer::Kind::States:
                layerStates(art);
                break;
            case Layer::Kind::Keys:
            case Layer::Kind::KeysHintFirst:
                layerKeys(l.kind);
                break;
            case Layer::Kind::Inventory:
                layer(std::move(art.inventoryGroup));
                break;
            case Layer::Kind::Pad:
                done = layerPad();
                break;
            case Layer::Kind::Panel: {
                engine::Result<Panel*> panel = layerPlannedPanel(l.panel);
                if (!panel) return engine::Failure{panel.error()};
                panels[static_cast<size_t>(l.panel)] = *panel;
                break;
            }
            case Layer::Kind::Pictures:
                done = layerPictures(l);
                break;
            case Layer::Kind::Sorting:
                done = layerSorting();
                break;
            case Layer::Kind::Matching:
                done = layerMatching();
                break;
            case Layer::Kind::Door:
                layer(std::move(art.doorOpen));
                break;
        }
        if (!done) return done;
    }
    return {};
}

engine::Status PlannedRoom::attach(const std::vector<Panel*>& panels) {
    if (engine::Status named = checkObjects(); !named) return named;
    for (size_t i = 0; i < panels.size(); ++i) {
        if (!panels[i]) {
            return fault("panel " + std::to_string(i + 1), "no layer in the plan; add panelLayer(" +
                                                               std::to_string(i) + ") to .layers");
        }
    }
    for (const auto& [counterName, value] : plan_.counters) counter(counterName) = value;
    for (const std::string& item : plan_.itemsHiddenAtDoor) hideAtDoor(&itemNamed(item));
    if (!plan_.steps.empty()) useSteps(plan_.steps);
    useItemReactions(plan_.reactions);
    for (const auto& [object, effect] : plan_.touches) useTouches(object, effect);
    for (size_t i = 0; i < panels.size(); ++i) {
        if (panels[i]->okButton()) useOkButton(*panels[i], plan_.panels[i].onSolved);
    }
    onDeselectAll = plan_.onDeselectAll;
    return {};
}

engine::Status PlannedRoom::buildFromPlan() {
    sorting_ = nullptr;
    RoomArt art = roomArt(plan_.art);
    if (engine::Status named = checkNames(art); !named) return named;
    keep(art, plan_.doorIsExitPicture);
    for (const auto& [stateName, state] : plan_.namedStates) name(stateName, statePicture(state));
    std::vector<Panel*> panels(plan_.panels.size(), nullptr);
    if (engine::Status layered = layerAll(art, panels); !layered) return layered;
    return attach(panels);
}

// A plan that cannot be built is the room's own fault, found on its first build: nothing
// here can mend it, so it stops the program with what to change.
void PlannedRoom::build() {
    if (engine::Status built = buildFromPlan(); !built) throw std::invalid_argument(built.error());
}

}  // namespace room
