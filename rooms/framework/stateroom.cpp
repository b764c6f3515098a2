#include "rooms/framework/stateroom.h"

#include <stdexcept>

#include "app/gamefields.h"
#include "app/sfx.h"
#include "rooms/framework/numpad.h"
#include "rooms/framework/panel.h"

namespace room {

Uses operator+(Uses a, const Uses& b) {
    a.items.insert(a.items.end(), b.items.begin(), b.items.end());
    a.objects.insert(a.objects.end(), b.objects.begin(), b.objects.end());
    a.flags.insert(a.flags.end(), b.flags.begin(), b.flags.end());
    return a;
}

Condition operator&&(Condition a, Condition b) {
    return {[a, b](const StateRoom& r) { return a(r) && b(r); }, a.uses + b.uses};
}

Condition operator||(Condition a, Condition b) {
    return {[a, b](const StateRoom& r) { return a(r) || b(r); }, a.uses + b.uses};
}

Condition operator!(Condition a) {
    return {[a](const StateRoom& r) { return !a(r); }, a.uses};
}

Effect operator+(Effect a, Effect b) {
    const Uses uses = a.uses() + b.uses();
    return {[a, b](StateRoom& r, const TouchEnd& t) {
                a(r, t);
                b(r, t);
            },
            uses};
}

const Condition always{};

Condition selected(const std::string& item) {
    return {[item](const StateRoom& r) { return gameFields(r.itemNamed(item)).selected; },
            {.items = {item}}};
}

Condition inBar(const std::string& item) {
    return {[item](const StateRoom& r) { return r.itemNamed(item).isVisible; }, {.items = {item}}};
}

Condition shown(const std::string& object) {
    return {[object](const StateRoom& r) { return r.object(object).isVisible; },
            {.objects = {object}}};
}

Condition hidden(const std::string& object) { return !shown(object); }

Condition flag(const std::string& name) {
    return {[name](const StateRoom&) { return puzzleFlag(name); }, {.flags = {name}}};
}

Condition counterIs(const std::string& counter, int value) {
    return {[counter, value](const StateRoom& r) { return r.counterValue(counter) == value; }};
}

Effect sound() {
    return [](StateRoom&, const TouchEnd&) { sfx::playTouchSound(); };
}

// Hides before showing, so a target equal to the touched state ends up visible. A number without a
// picture is skipped.
Effect toState(int target) {
    return [target](StateRoom& r, const TouchEnd& t) {
        if (engine::Image* from = r.statePicture(t.state)) from->isVisible = false;
        if (engine::Image* to = r.statePicture(target)) to->isVisible = true;
    };
}

Effect showItem(const std::string& item) {
    return {[item](StateRoom& r, const TouchEnd&) { r.itemNamed(item).isVisible = true; },
            {.items = {item}}};
}

Effect hideItem(const std::string& item) {
    return {[item](StateRoom& r, const TouchEnd&) { r.itemNamed(item).isVisible = false; },
            {.items = {item}}};
}

Effect show(const std::string& object) {
    return {[object](StateRoom& r, const TouchEnd&) { r.object(object).isVisible = true; },
            {.objects = {object}}};
}

Effect hide(const std::string& object) {
    return {[object](StateRoom& r, const TouchEnd&) { r.object(object).isVisible = false; },
            {.objects = {object}}};
}

Effect setCounter(const std::string& counter, int value) {
    return [counter, value](StateRoom& r, const TouchEnd&) { r.counter(counter) = value; };
}

Effect addToCounter(const std::string& counter, int delta) {
    return [counter, delta](StateRoom& r, const TouchEnd&) { r.counter(counter) += delta; };
}

Effect toStateWithSound(int target) { return sound() + toState(target); }

Effect pickUp(int target, const std::vector<std::string>& items) {
    Effect e = toStateWithSound(target);
    for (const std::string& i : items) e = e + showItem(i);
    return e;
}

Effect use(int target, const std::string& item) {
    return toStateWithSound(target) + hideItem(item);
}

Effect keypad() {
    return [](StateRoom& r, const TouchEnd&) {
        if (engine::Group* pad = r.numPad()) numpad::openNumPad(*pad);
    };
}

Effect openPanel(bool withSound) {
    return [withSound](StateRoom& r, const TouchEnd&) {
        if (withSound) sfx::playTouchSound();
        if (Panel* p = r.panel()) p->open();
    };
}

Effect selectItem(const std::string& item) {
    return {[item](StateRoom& r, const TouchEnd&) {
                r.deselectAllItems();
                markSelected(r.itemNamed(item));
                sfx::playTouchSound();
            },
            {.items = {item}}};
}

Effect deselect() {
    return [](StateRoom& r, const TouchEnd&) { r.deselectAllItems(); };
}

// The close-up is shown after selectItem, so an onDeselectAll hook that hides close-ups cannot
// hide the one just opened.
ItemReaction closeUpWhileSelected(const std::string& item, const std::string& closeUp) {
    return {item, selectItem(item) + show(closeUp), hide(closeUp) + deselect()};
}

Effect hideState(int state) {
    return [state](StateRoom& r, const TouchEnd&) {
        if (engine::Image* s = r.statePicture(state)) s->isVisible = false;
    };
}

Effect showDoor() {
    return [](StateRoom& r, const TouchEnd&) {
        if (engine::Image* d = r.doorOpen()) d->isVisible = true;
    };
}

Effect openDoorStep() { return toStateWithSound(doorOpenState); }

Effect branch(Condition when, Effect then, Effect otherwise) {
    const Uses uses = when.uses + then.uses() + otherwise.uses();
    return {[when, then, otherwise](StateRoom& r, const TouchEnd& t) {
                const Effect& e = when(r) ? then : otherwise;
                if (e) e(r, t);
            },
            uses};
}

void StateRoom::useOkButton(Panel& panel, Effect onSolved) {
    Panel* p = &panel;
    attach(p->okButton(), onTouchEnd([this, p, onSolved](double x, double y) {
               sfx::playTouchSound();
               // The answer is read before the panel closes, and onSolved runs after it has
               // closed.
               const bool solved = p->solved();
               p->close();
               if (solved && onSolved) onSolved(*this, {currentState(), x, y});
           }));
}

engine::Image* StateRoom::statePicture(int state) const {
    if (state == doorOpenState) return doorOpen();
    if (state < 1 || state > static_cast<int>(states().size())) return nullptr;
    return states()[static_cast<size_t>(state - 1)];
}

int StateRoom::currentState() const {
    for (int s = static_cast<int>(states().size()); s >= 1; --s) {
        if (states()[static_cast<size_t>(s - 1)]->isVisible) return s;
    }
    return doorOpenState;
}

engine::Image& StateRoom::itemNamed(const std::string& name) const {
    for (engine::Image* i : items_) {
        if (i->name == name) return *i;
    }
    throw std::logic_error(sceneName() + " has no item \"" + name + "\"");
}

bool StateRoom::hasItem(const std::string& name) const {
    for (engine::Image* i : items_) {
        if (i->name == name) return true;
    }
    return false;
}

bool StateRoom::hasObject(const std::string& name) const {
    return named_.contains(name) || hasItem(name);
}

// A registered name hides an item of the same name; an unknown name ends in itemNamed's exception.
engine::DisplayObject& StateRoom::object(const std::string& name) const {
    if (auto it = named_.find(name); it != named_.end()) return *it->second;
    return itemNamed(name);
}

void StateRoom::name(const std::string& name, engine::DisplayObject* object) {
    named_[name] = object;
}

// Looks up without inserting, so testing an untouched counter yields 0 and does not add it to
// counters().
int StateRoom::counterValue(const std::string& name) const {
    auto it = counters_.find(name);
    return it == counters_.end() ? 0 : it->second;
}

void StateRoom::deselectAllItems() {
    deselectAll(items_);
    if (onDeselectAll) onDeselectAll(*this);
}

// Resets everything from an earlier run, so names, steps, reactions, the pad, the panel and
// onDeselectAll must be set after this call. items_ holds plain pointers, so the pictures must
// outlive their use here.
void StateRoom::keep(RoomArt& art, bool storeExitPicture) {
    items_.clear();
    named_.clear();
    counters_.clear();
    reactions_.clear();
    steps_ = nullptr;
    numPad_ = nullptr;
    panel_ = nullptr;
    onDeselectAll = nullptr;
    for (auto& i : art.items) items_.push_back(i.get());
    for (engine::Image* i : items_) {
        attach(i, onTouchEnd([this, i](double, double) { reactToItem(*i); }));
    }
    RoomScene::keep(art, storeExitPicture);
}

void StateRoom::layerStates(RoomArt& art) {
    for (auto& s : art.states) layer(std::move(s));
}

Panel* StateRoom::layerPanel(PuzzleArt puzzle) {
    Panel* p = layer(std::move(puzzle.panel));
    setPanel(p);
    hideAtDoor(p);
    if (puzzle.ok) hideAtDoor(layer(std::move(puzzle.ok)));
    return p;
}

// Only the table's address is kept, so it must outlive its use by the room. Each handler captures
// its own state number, which runSteps then matches against the rows.
void StateRoom::useSteps(const Steps& steps) {
    steps_ = &steps;
    for (int s = 1; s <= static_cast<int>(states().size()); ++s) {
        attach(statePicture(s), onTouchEnd([this, s](double x, double y) { runSteps(s, x, y); }));
    }
}

// Reactions are copied and keyed by item, so a later entry for the same item replaces the earlier
// one.
void StateRoom::useItemReactions(const ItemReactions& reactions) {
    for (const ItemReaction& r : reactions) reactions_[r.item] = r;
}

// The name is resolved now and must already be registered or belong to an item; the state is read
// at each touch.
void StateRoom::useTouches(const std::string& name, Effect effect) {
    attach(&object(name), onTouchEnd([this, effect](double x, double y) {
        effect(*this, {currentState(), x, y});
    }));
}

// One touch performs at most one row. In level 10 a touch at (50, 150) in state 1 opens the
// cupboard; the point also lies in state 2's burger rectangle, but the state passed in stays 1 and
// the return ends the search.
void StateRoom::runSteps(int state, double x, double y) {
    if (!steps_) return;
    for (const Step& step : *steps_) {
        if (step.state != state || !step.rect.contains(x, y) || !step.when(*this)) continue;
        step.effect(*this, {state, x, y});
        return;
    }
}

// The tap carries the item's own position, not the touch point. An item with a reaction never
// falls back to plain selection, even if the chosen effect is empty; other items toggle.
void StateRoom::reactToItem(engine::Image& item) {
    const TouchEnd tap{currentState(), item.x, item.y};
    auto it = reactions_.find(item.name);
    if (it != reactions_.end()) {
        const Effect& e =
            gameFields(item).selected ? it->second.whenSelected : it->second.whenNotSelected;
        if (e) e(*this, tap);
        return;
    }
    if (gameFields(item).selected)
        deselect()(*this, tap);
    else
        selectItem(item.name)(*this, tap);
}

}  // namespace room
