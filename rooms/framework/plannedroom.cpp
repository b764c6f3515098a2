/*
 * Turns a plan into a playable room. build() makes the standard art, lets keep() record it, then
 * walks the plan's layers in order and moves their pictures into the view, so plan order is
 * drawing order. Counters, rows, reactions and touches are set up once the layers stand. The pad,
 * sorting and matching report back through mechanismReports(), and a tap on the door ends in
 * openDoor(). A missing code, picture set or panel layer stops the build with an exception that
 * names the scene.
 */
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

void PlannedRoom::checkPadCode() const {
    const std::string where = sceneName() + ", pad: ";
    if (!plan_.padCode) throw std::invalid_argument(where + "no code in the plan");
    const std::string& code = *plan_.padCode;
    // all_of is true for an empty string, so emptiness is tested on its own: "407" passes, while
    // "" and "4a7" throw.
    const bool digitsOnly = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digitsOnly) throw std::invalid_argument(where + "\"" + code + "\" cannot be entered");
}

Reports PlannedRoom::mechanismReports() {
    return {.solved =
                [this] {
                    if (engine::Image* d = doorOpen()) d->isVisible = true;
                },
            .failed = [this] { startOver(); }};
}

void PlannedRoom::build() {
    sorting_ = nullptr;
    RoomArt art = roomArt(plan_.art);
    // keep() must run before any layer empties art: it notes raw pointers to the pictures and
    // builds the inventoryGroup that the Inventory layer inserts.
    keep(art, plan_.doorIsExitPicture);
    for (const auto& [stateName, state] : plan_.namedStates) name(stateName, statePicture(state));

    // Filled by place in the plan, not by layer order; an entry still null after the loop is a
    // panel that no layer showed.
    std::vector<Panel*> panels(plan_.panels.size(), nullptr);
    for (const Layer& l : plan_.layers) {
        switch (l.kind) {
            case Layer::Kind::States:
                layerStates(art);
                break;
            case Layer::Kind::Keys:
            case Layer::Kind::KeysHintFirst: {
                Keys keys = makeKeys();
                if (l.kind == Layer::Kind::KeysHintFirst) {
                    layer(std::move(keys.hint));
                    layer(std::move(keys.home));
                } else {
                    layer(std::move(keys.home));
                    layer(std::move(keys.hint));
                }
                break;
            }
            case Layer::Kind::Inventory:
                // The group leaves art here, so a plan lists this layer once; a second one would
                // pass a null pointer to layer().
                layer(std::move(art.inventoryGroup));
                break;
            case Layer::Kind::Pad:
                checkPadCode();
                setNumPad(layer(numpad::getNumPad("*", *plan_.padCode, mechanismReports())));
                break;
            case Layer::Kind::Panel: {
                // at() throws std::out_of_range for a bad index; a negative one becomes a huge
                // size_t and throws too.
                const PanelPlan& p = plan_.panels.at(static_cast<size_t>(l.panel));
                Panel* panel = layerPanel(p.getPuzzle());
                panel->setFlag(p.flag);
                try {
                    panel->setAnswers(p.answers);
                } catch (const std::invalid_argument& e) {
                    // Rethrown with the scene and the panel counted from 1, so index 0 reads as
                    // "panel 1".
                    throw std::invalid_argument(sceneName() + ", panel " +
                                                std::to_string(l.panel + 1) + ": " + e.what());
                }
                if (!p.name.empty()) name(p.name, panel);
                panels[static_cast<size_t>(l.panel)] = panel;
                break;
            }
            case Layer::Kind::Pictures: {
                PictureList made = l.make();
                // Names are matched to pictures by position, so the counts must agree before the
                // loop indexes l.names.
                if (made.size() != l.names.size()) {
                    throw std::invalid_argument(sceneName() + ": a pictures layer makes " +
                                                std::to_string(made.size()) + " pictures for " +
                                                std::to_string(l.names.size()) + " names");
                }
                for (size_t i = 0; i < made.size(); ++i) {
                    engine::DisplayObject* o = layer(std::move(made[i]));
                    if (!l.names[i].name.empty()) name(l.names[i].name, o);
                    if (l.names[i].hiddenAtDoor) hideAtDoor(o);
                }
                break;
            }
            case Layer::Kind::Sorting: {
                if (!plan_.sorting) {
                    throw std::invalid_argument(sceneName() + ": no sorting pictures in the plan");
                }
                const SortingPlan& s = *plan_.sorting;
                SortingArt made =
                    draggableObjects(s.dir, s.pictures, s.zones, s.dropY, mechanismReports());
                for (auto& o : made.pictures) layer(std::move(o));
                sorting_ = made.progress;
                break;
            }
            case Layer::Kind::Matching: {
                if (!plan_.matching) {
                    throw std::invalid_argument(sceneName() + ": no matching pictures in the plan");
                }
                const MatchingPlan& m = *plan_.matching;
                MatchingArt objects = matchingObjects(m.dir, m.pictures, m.pairs, leftColumn,
                                                      rightColumn, mechanismReports());
                for (auto& p : objects.pictures) layer(std::move(p));
                for (auto& line : objects.lines) layer(std::move(line));
                break;
            }
            case Layer::Kind::Door:
                // doorOpen() points at this picture; without a Door layer it would be destroyed
                // with art when build() returns.
                layer(std::move(art.doorOpen));
                break;
        }
    }

    for (const auto& [counterName, value] : plan_.counters) counter(counterName) = value;
    for (const std::string& item : plan_.itemsHiddenAtDoor) hideAtDoor(&itemNamed(item));
    if (!plan_.steps.empty()) useSteps(plan_.steps);
    useItemReactions(plan_.reactions);
    for (const auto& [object, effect] : plan_.touches) useTouches(object, effect);
    for (size_t i = 0; i < panels.size(); ++i) {
        // With two panels in the plan and only panelLayer(0) among the layers, panels[1] is null
        // and the message names panel 2.
        if (!panels[i]) {
            throw std::invalid_argument(sceneName() + ", panel " + std::to_string(i + 1) +
                                        ": no layer in the plan");
        }
        if (panels[i]->okButton()) useOkButton(*panels[i], plan_.panels[i].onSolved);
    }
    onDeselectAll = plan_.onDeselectAll;
}

}  // namespace room
