#pragma once

// A room that moves through state pictures: one handler per state picture runs the rows
// of that state's table, first match wins; items are selected, picked up and used; named
// close-ups, panels and a number pad take part through the rows' effects.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "rooms/framework/hitrect.h"
#include "rooms/framework/inventory.h"
#include "rooms/framework/numpad.h"
#include "rooms/framework/roomscene.h"

namespace room {

class StateRoom;
class Panel;
struct PuzzleArt;

// The end of the touch that triggered a row: the state whose picture got it, and the
// point where it ended.
struct TouchEnd {
    int state = 0;
    double x = 0, y = 0;
};

// The names a condition or an effect uses: the room's build checks that the plan has them
// (items in the briefcase, objects its layers name, flags it declares).
struct Uses {
    std::vector<std::string> items, objects, flags;
};
Uses operator+(Uses a, const Uses& b);

// A row's condition; conditions combine with &&, || and !.
struct Condition {
    std::function<bool(const StateRoom&)> test;
    Uses uses = {};
    bool operator()(const StateRoom& r) const { return !test || test(r); }
};
Condition operator&&(Condition a, Condition b);
Condition operator||(Condition a, Condition b);
Condition operator!(Condition a);

// A row's effect: what it does, and the names it uses; effects run one after the other
// with +. A room's own function converts to one (its names are not checked).
class Effect {
  public:
    using Run = std::function<void(StateRoom&, const TouchEnd&)>;
    Effect() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Effect> &&
             std::is_invocable_v<F&, StateRoom&, const TouchEnd&>) Effect(F run, Uses uses = {})
        : run_(std::move(run)), uses_(std::move(uses)) {}

    void operator()(StateRoom& r, const TouchEnd& t) const { run_(r, t); }
    explicit operator bool() const { return static_cast<bool>(run_); }
    const Uses& uses() const { return uses_; }

  private:
    Run run_;
    Uses uses_;
};
Effect operator+(Effect a, Effect b);

// The state in which only the open-door picture shows, as the target of a step; not the
// Door layer, which places that picture.
inline constexpr int doorOpenState = 0;
// The whole room area, for rows that act anywhere: strictly inside, so a touch on the
// picture's bottom edge (y 380) is outside.
inline constexpr HitRect anywhere{0, 320, 0, 380};
// All of a room picture, its bottom edge included: the rectangle reaches down over the bar.
inline constexpr HitRect wholePicture{0, 320, 0, 420};

// One branch of a state picture's handler: in state `state`, a touch ending strictly
// inside `rect` while `when` holds performs `effect`. The label says in a few words what
// the player does there ("open the closet"), for guides and hotspot outlines.
struct Step {
    int state;
    HitRect rect;
    Condition when;
    Effect effect;
    std::string label = {};
};
using Steps = std::vector<Step>;

// How an item reacts to a touch that ends on it, by its selection.
struct ItemReaction {
    std::string item;
    Effect whenNotSelected;
    Effect whenSelected;
};
using ItemReactions = std::vector<ItemReaction>;
// An item that is looked at: selecting it also shows its close-up, tapping it again hides
// the close-up as it deselects.
ItemReaction closeUpWhileSelected(const std::string& item, const std::string& closeUp);

// Conditions.
extern const Condition always;
Condition selected(const std::string& item);  // the item is marked selected
Condition inBar(const std::string& item);     // the item is visible in the bar
Condition shown(const std::string& object);   // a named object is visible
Condition hidden(const std::string& object);
Condition flag(const std::string& puzzleFlag);  // a puzzle-solved flag is true
Condition counterIs(const std::string& counter, int value);

// Effects.
Effect sound();              // the touch sound
Effect toState(int target);  // hides the row's state picture, shows the target
Effect showItem(const std::string& item);
Effect hideItem(const std::string& item);
Effect show(const std::string& object);
Effect hide(const std::string& object);
Effect setCounter(const std::string& counter, int value);
Effect addToCounter(const std::string& counter, int delta);
// The steps of the item mechanism: each plays the touch sound and moves to the target.
Effect toStateWithSound(int target);
Effect pickUp(int target, const std::vector<std::string>& items);
Effect use(int target, const std::string& item);
// The keypad hotspot: slides the room's number pad in, with the touch sound.
Effect keypad();
// Opens the room's panel (and its OK button); the touch sound unless told otherwise.
Effect openPanel(bool withSound = true);
// Selection: deselect all, then select the item with the touch sound; deselect all.
Effect selectItem(const std::string& item);
Effect deselect();
// The door opening from a row or the OK button.
Effect hideState(int state);
Effect showDoor();
// The last step of many rooms: the touch sound, the row's state hidden, the door shown.
Effect openDoorStep();
// Performs `then` while the condition holds at that moment, `otherwise` when not.
Effect branch(Condition when, Effect then, Effect otherwise = {});

class StateRoom : public RoomScene {
  public:
    using RoomScene::RoomScene;

    // State pictures are numbered from 1; doorOpenState (0) is the open-door picture.
    engine::Image* statePicture(int state) const;
    // The visible state picture's number, or doorOpenState when only the open door shows.
    int currentState() const;

    engine::Image& itemNamed(const std::string& name) const;
    bool hasItem(const std::string& name) const;
    const std::vector<engine::Image*>& items() const { return items_; }
    // A named object of the room: an item, a close-up, the panel ...
    engine::DisplayObject& object(const std::string& name) const;
    bool hasObject(const std::string& name) const;
    void name(const std::string& name, engine::DisplayObject* object);

    int& counter(const std::string& name) { return counters_[name]; }
    int counterValue(const std::string& name) const;
    // Every counter the room has touched, by name: for tools that read the room.
    const std::map<std::string, int>& counters() const { return counters_; }

    void setNumPad(numpad::Pad* pad) { numPad_ = pad; }
    // The pad the room's keypad rows slide in; nullptr in a room without one.
    numpad::Pad* numPad() const { return numPad_; }
    void setPanel(Panel* panel) { panel_ = panel; }
    Panel* panel() const { return panel_; }
    // The room's rows, once useSteps has given them; nullptr before.
    const Steps* rows() const { return steps_; }

    void deselectAllItems();
    // Called after every deselect-all of the room: room-specific extras (close-ups).
    std::function<void(StateRoom&)> onDeselectAll;

  protected:
    // Keeps the room's pictures (RoomScene::keep) and learns its items and states; the
    // items react to touches from then on (by plain selection unless told otherwise).
    void keep(RoomArt& art, bool storeExitPicture = true);
    // Inserts the state pictures, bottom to top.
    void layerStates(RoomArt& art);
    // Inserts the panel and then its OK button; the panel becomes the one the rows open,
    // and the door hides both.
    Panel* layerPanel(PuzzleArt puzzle);
    // The room's tables: each state picture runs its state's rows once on screen.
    void useSteps(const Steps& steps);
    // Items with a reaction of their own; the others keep plain selection.
    void useItemReactions(const ItemReactions& reactions);
    // A named object with a handler of its own (a close-up that closes on touch): a touch
    // ending on it performs the effect in the room's current state.
    void useTouches(const std::string& object, Effect effect);
    // The panel's OK button: the touch sound, the panel closed, and onSolved when the
    // panel's flag is true at that moment.
    void useOkButton(Panel& panel, Effect onSolved);

  private:
    void runSteps(int state, double x, double y);
    void reactToItem(engine::Image& item);

    std::vector<engine::Image*> items_;
    std::map<std::string, engine::DisplayObject*> named_;
    std::map<std::string, int> counters_;
    const Steps* steps_ = nullptr;
    std::map<std::string, ItemReaction> reactions_;
    numpad::Pad* numPad_ = nullptr;
    Panel* panel_ = nullptr;
};

}  // namespace room
