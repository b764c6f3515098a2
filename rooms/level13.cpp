// The flag room: Europe's flags to the left, Asia's to the right; the maps above the zones tell
// which is which.

#include "rooms/framework/roomplan.h"

namespace level13art {
using namespace room;
const std::string dir = "assets/doors/door13/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door13.jpg"}, 360);
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "2_door_open.jpg", 360); }

// The map hints, hidden above the objects.
std::unique_ptr<engine::Image> mapPicture(const std::string& file) {
    auto map = engine::newImage(dir + file, 256, 264, 160, 240);
    map->isVisible = false;
    return map;
}
std::unique_ptr<engine::Image> getEuropeMap() { return mapPicture("Europe_map.jpg"); }
std::unique_ptr<engine::Image> getAsianMap() { return mapPicture("Asian_map.jpg"); }
}  // namespace level13art

namespace level13 {
using namespace room;

// left zone (x1, x2, y1, y2), right zone (x1, x2, y1, y2)
const Zones zones = {0, 100, 200, 300, 220, 300, 200, 300};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1,
     {0, 100, 150, 199},
     always,
     sound() + show("europeMap"),
     "look at the map of Europe"},  // just above the left zone
    {1,
     {220, 300, 150, 199},
     always,
     sound() + show("asiaMap"),
     "look at the map of Asia"},  // just above the right zone
};
// A touch ending on a visible map; it goes on to the room view as well.
const Effect closeMaps = hide("europeMap") + hide("asiaMap");

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {sortingAnswer(), inCloseUp("europeMap"), "the map of Europe"},
    {sortingAnswer(), inCloseUp("asiaMap"), "the map of Asia"},
};

RoomPlan plan() {
    return {
        .hint =
            "Drag each flag to the continent its country lies in. Tap just above a crate to see "
            "the map of that side.",
        .art = {level13art::getMainRoom, level13art::getDoorOpen, level13art::getBriefcase},
        .layers = {States, KeysHintFirst, InventoryBar, SortingPictures,
                   picture("europeMap", level13art::getEuropeMap),
                   picture("asiaMap", level13art::getAsianMap), Door},
        .steps = steps,
        .touches = {{"europeMap", closeMaps}, {"asiaMap", closeMaps}},
        // picture 1 to 4 of the room's folder with its zone, falling to y 110
        .sorting =
            SortingPlan{
                .dir = level13art::dir,
                .pictures = {{{"FR.jpg", "Left"},
                              {"JP.jpg", "Right"},
                              {"PK.jpg", "Right"},
                              {"UK.jpg", "Left"}}},
                .dropY = 110,
                .zones = zones,
                .labels = {"France to Europe", "Japan to Asia", "Pakistan to Asia",
                           "the United Kingdom to Europe"},
            },
        .cancelsBeforeLeaving = true,
        .clues = clues,
    };
}
}  // namespace level13
