#pragma once

// A room as one value: its art, its layers in drawing order, its rows and item reactions,
// its panels, its pad code and what its door does. One builder (PlannedRoom) builds any
// plan; the solver, the contact sheets and the tests read the same value.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "engine/result.h"
#include "rooms/framework/clues.h"
#include "rooms/framework/matching.h"
#include "rooms/framework/panel.h"
#include "rooms/framework/sorting.h"
#include "rooms/framework/stateroom.h"

namespace room {

class PlannedRoom;

// Pictures a room adds beside its standard art, made by one call of the art module.
using PictureList = std::vector<std::unique_ptr<engine::DisplayObject>>;
using PictureFactory = std::function<PictureList()>;

// How a picture made by a layer is known to the room's rows.
struct PictureName {
    std::string name;  // empty: the picture has no name
    bool hiddenAtDoor = false;
};

// One layer of the room, bottom to top.
struct Layer {
    enum class Kind {
        States,         // the state pictures, the room view first
        Keys,           // the home key, then the hint key
        KeysHintFirst,  // the hint key, then the home key
        Inventory,      // the bar and the items
        Pad,            // the number pad with the plan's code
        Panel,          // one of the plan's panels and its OK button
        Pictures,       // close-ups and other pictures of the room's own
        Sorting,        // the four sorting pictures
        Matching,       // the eight matching pictures, then their lines
        Door,           // the open-door picture
    };
    Kind kind;
    int panel = 0;  // Panel: its place in the plan's panels
    PictureFactory make;
    std::vector<PictureName> names;  // Pictures: one per picture made, in order
};

inline const Layer States{Layer::Kind::States};
inline const Layer Keys{Layer::Kind::Keys};
inline const Layer KeysHintFirst{Layer::Kind::KeysHintFirst};
inline const Layer InventoryBar{Layer::Kind::Inventory};
inline const Layer Pad{Layer::Kind::Pad};
inline const Layer SortingPictures{Layer::Kind::Sorting};
inline const Layer MatchingPictures{Layer::Kind::Matching};
inline const Layer Door{Layer::Kind::Door};
// The plan's panel at `index` (from 0).
Layer panelLayer(int index = 0);

// Adapts an art function that makes one picture, or a list of them, to a PictureFactory.
template <class Make>
PictureFactory pictureFactory(Make make) {
    return [make] {
        PictureList out;
        auto made = make();
        if constexpr (requires { made.begin(); }) {
            for (auto& p : made) out.push_back(std::move(p));
        } else {
            out.push_back(std::move(made));
        }
        return out;
    };
}

// Pictures under the names given, in the order the art function makes them.
template <class Make>
Layer pictures(Make make, std::vector<PictureName> names) {
    return {Layer::Kind::Pictures, 0, pictureFactory(make), std::move(names)};
}
// Close-ups: each known by its name, and hidden when the door is tapped.
template <class Make>
Layer closeUps(Make make, const std::vector<std::string>& names) {
    std::vector<PictureName> named;
    for (const std::string& n : names) named.push_back({n, true});
    return pictures(make, std::move(named));
}
template <class Make>
Layer closeUp(const std::string& name, Make make) {
    return closeUps(make, {name});
}
// A picture known by its name that stays when the door is tapped.
template <class Make>
Layer picture(const std::string& name, Make make) {
    return pictures(make, {{name, false}});
}

// A panel of the room: its art, the answers of its fields as the player enters them
// ("U", "7", "blue", "cat", "down"), the flag its check sets, what OK does once it is
// right, and the name rows use.
struct PanelPlan {
    PuzzleArt (*getPuzzle)();
    std::vector<std::string> answers;
    // What setting each answer field means, in the answers' order ("set the first letter
    // to U"); optional.
    std::vector<std::string> labels;
    std::string flag;  // one of the plan's flags; empty: the check sets none
    Effect onSolved;
    std::string name;  // empty: known only as the room's panel
    // How the guide says the answer when the answers joined do not read as a player would
    // ("12:35" for a clock set minutes first); empty: the answers joined.
    std::string told;
};

// A sorting room's four pictures: files of the room's folder, each with its zone, falling
// to dropY; the zones; what each drag means ("France to Europe", optional).
struct SortingPlan {
    std::string dir;
    std::array<Draggable, 4> pictures;
    double dropY;
    Zones zones;
    std::vector<std::string> labels;
};

// A matching room's eight pictures (files of the room's folder, left rows 1 to 4, then
// right rows 1 to 4), its four pairs, and what each pair means (optional).
struct MatchingPlan {
    std::string dir;
    std::array<std::string, 8> pictures;
    std::array<Pair, 4> pairs;
    std::vector<std::string> labels;
};

// What a tap on the open door does.
using DoorAction = std::function<void(PlannedRoom&)>;

struct RoomPlan {
    // What the hint key says: it points the way, never gives the answer.
    std::string hint;
    ArtModule art;
    // The room's puzzle-solved flags, by name: its panels set them, its rows may read them,
    // and every visit of the menu clears them.
    std::vector<std::string> flags;
    std::vector<Layer> layers;
    Steps steps;
    ItemReactions reactions;
    // Named objects that answer a touch of their own (a close-up that closes on touch).
    std::vector<std::pair<std::string, Effect>> touches;
    std::vector<PanelPlan> panels;
    std::optional<std::string> padCode;    // what the number pad opens the door on
    std::string padLabel;                  // what typing the code means, in a few words
    std::optional<SortingPlan> sorting;    // with a SortingPictures layer
    std::optional<MatchingPlan> matching;  // with a MatchingPictures layer

    // State pictures also known by a name.
    std::vector<std::pair<std::string, int>> namedStates;
    // Counters the room starts with, beyond zero.
    std::map<std::string, int> counters;
    // Items the door hides too.
    std::vector<std::string> itemsHiddenAtDoor;
    // Called after every deselect-all: room-specific extras.
    std::function<void(StateRoom&)> onDeselectAll;

    // False where the room's own last step opens the door, so the door is no exit picture.
    bool doorIsExitPicture = true;
    bool cancelsBeforeLeaving = false;
    DoorAction door;  // empty: on to the next room
    // Where the door leads, when it is not the next room.
    std::vector<std::string> scenesAhead;
    // What a player calls an item or a named picture, where its name does not say it:
    // {"wbottle", "bottle of water"}; names not listed are spoken from the name itself.
    std::map<std::string, std::string> spoken;
    // Where the room shows each of its answers.
    Clues clues;
};

// The door actions the framework knows: on to the next room, after the sponsors' alert
// on Android.
void leaveAfterSponsors(PlannedRoom& room);

class PlannedRoom : public StateRoom {
  public:
    PlannedRoom(int number, RoomPlan plan);

    const RoomPlan& plan() const { return plan_; }
    // How the room's sort stands; nullptr in a room without one.
    const SortingProgress* sorting() const { return sorting_.get(); }
    std::vector<std::string> scenesAhead() const override;

    // What the door actions use.
    using RoomScene::hideRoomPictures;
    using RoomScene::leaveToNextRoom;

  private:
    void build() override;
    // The build, one step per kind of layer; a failure names the room, the plan's field and
    // what to change.
    engine::Status buildFromPlan();
    engine::Status checkNames(const RoomArt& art) const;
    engine::Status checkObjects() const;
    engine::Status layerAll(RoomArt& art, std::vector<Panel*>& panels);
    void layerKeys(Layer::Kind kind);
    engine::Status layerPad();
    engine::Result<Panel*> layerPlannedPanel(int index);
    engine::Status layerPictures(const Layer& layer);
    engine::Status layerSorting();
    engine::Status layerMatching();
    engine::Status attach(const std::vector<Panel*>& panels);
    engine::Failure fault(const std::string& field, const std::string& what) const;
    // What the room's pad, sorting or matching reports: solved shows the door, a failed
    // sort starts the room over.
    Reports mechanismReports();
    bool cancelsBeforeLeaving() const override { return plan_.cancelsBeforeLeaving; }
    void openDoor() override;
    void forget() override { sorting_ = nullptr; }

    RoomPlan plan_;
    std::shared_ptr<const SortingProgress> sorting_;
};

// A room's plan, made afresh for each build of its scene.
using PlanMaker = RoomPlan (*)();

}  // namespace room
