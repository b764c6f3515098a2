// The lights room: every tap on the room lights the next lamp; their order is the code.

#include <array>

#include "rooms/framework/roomplan.h"

namespace level38art {
using namespace room;
const std::string dir = "assets/doors/door38/";

Inventory getBriefcase() { return inventory(); }
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir,
                         {"1_door38.jpg", "2_light1_on.jpg", "3_light2_on.jpg", "4_light3_on.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "5_door_open.jpg"); }

// One dot per lit lamp of the cycle, climbing; each in its lamp's colour.
std::vector<std::unique_ptr<engine::Circle>> getColorObjects() {
    const struct {
        double y;
        engine::Color fill;
    } dots[] = {{173, {1, 0, 0, 1}},
                {156, {0, 0, 1, 1}},
                {139, {0, 1, 0, 1}},
                {122, {1, 0, 0, 1}},
                {104, {0, 1, 0, 1}}};
    std::vector<std::unique_ptr<engine::Circle>> out;
    for (const auto& d : dots) {
        auto dot = engine::newCircle(247, d.y, 8);
        dot->fill = d.fill;
        dot->effect = engine::Effect::vignette(0.4);
        dot->isVisible = false;
        out.push_back(std::move(dot));
    }
    out.back()->strokeColor = {0, 0, 0, 1};
    out.back()->strokeWidth = 1;
    return out;
}
}  // namespace level38art

namespace level38 {
using namespace room;

// Each position of the cycle: the state picture and the dot (0: none) it shows. States
// 2 and 4 come twice, so the position is kept rather than read off the picture.
struct Lights {
    int state, dot;
};
constexpr std::array<Lights, 6> cycle = {{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {2, 4}, {4, 5}}};

std::string dotName(int dot) { return "dot" + std::to_string(dot); }

// Moves the cycle on by one position, without a sound.
void advance(StateRoom& r, const TouchEnd&) {
    int& position = r.counter("lightPosition");
    const Lights from = cycle[static_cast<size_t>(position)];
    position = (position + 1) % static_cast<int>(cycle.size());
    const Lights to = cycle[static_cast<size_t>(position)];
    r.statePicture(from.state)->isVisible = false;
    if (from.dot) r.object(dotName(from.dot)).isVisible = false;
    r.statePicture(to.state)->isVisible = true;
    if (to.dot) r.object(dotName(to.dot)).isVisible = true;
}

const HitRect keypadSpot{40, 80, 135, 180};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, keypadSpot, always, keypad(), "open the keypad"},
    {1, wholePicture, always, advance, "light the next lamp"},
    {2, keypadSpot, always, keypad(), "open the keypad"},
    {2, wholePicture, always, advance, "light the next lamp"},
    {3, keypadSpot, always, keypad(), "open the keypad"},
    {3, wholePicture, always, advance, "light the next lamp"},
    {4, keypadSpot, always, keypad(), "open the keypad"},
    {4, wholePicture, always, advance, "light the next lamp"},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), inPicture("dot1"), "the first dot lights by red lamp 1"},
    {padCodeAnswer(), inPicture("dot2"), "the second by blue lamp 2"},
    {padCodeAnswer(), inPicture("dot3"), "the third by green lamp 3"},
    {padCodeAnswer(), inPicture("dot4"), "the fourth by red lamp 1"},
    {padCodeAnswer(), inPicture("dot5"), "the fifth by green lamp 3"},
};

RoomPlan plan() {
    return {
        .hint =
            "Tap the room again and again and note which light comes on each time. One full round "
            "of lights gives the code.",
        .art = {level38art::getMainRoom, level38art::getDoorOpen, level38art::getBriefcase},
        // The dots lie under the open door, which covers them; the door does not hide them.
        .layers = {States, Keys,
                   pictures(level38art::getColorObjects,
                            {{dotName(1)}, {dotName(2)}, {dotName(3)}, {dotName(4)}, {dotName(5)}}),
                   InventoryBar, Pad, Door},
        .steps = steps,
        .padCode = "12313",
        .padLabel = "type 12313, the lamps in order",
        .clues = clues,
    };
}
}  // namespace level38
