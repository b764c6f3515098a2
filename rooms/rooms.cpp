#include "rooms/rooms.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "rooms/framework/roomkeys.h"

// Each room's plan, defined in its own file.
// clang-format off
namespace level1 { room::RoomPlan plan(); }
namespace level2 { room::RoomPlan plan(); }
namespace level3 { room::RoomPlan plan(); }
namespace level4 { room::RoomPlan plan(); }
namespace level5 { room::RoomPlan plan(); }
namespace level6 { room::RoomPlan plan(); }
namespace level7 { room::RoomPlan plan(); }
namespace level8 { room::RoomPlan plan(); }
namespace level9 { room::RoomPlan plan(); }
namespace level10 { room::RoomPlan plan(); }
namespace level11 { room::RoomPlan plan(); }
namespace level12 { room::RoomPlan plan(); }
namespace level13 { room::RoomPlan plan(); }
namespace level14 { room::RoomPlan plan(); }
namespace level15 { room::RoomPlan plan(); }
namespace level16 { room::RoomPlan plan(); }
namespace level17 { room::RoomPlan plan(); }
namespace level18 { room::RoomPlan plan(); }
namespace level19 { room::RoomPlan plan(); }
namespace level20 { room::RoomPlan plan(); }
namespace level21 { room::RoomPlan plan(); }
namespace level22 { room::RoomPlan plan(); }
namespace level23 { room::RoomPlan plan(); }
namespace level24 { room::RoomPlan plan(); }
namespace level25 { room::RoomPlan plan(); }
namespace level26 { room::RoomPlan plan(); }
namespace level27 { room::RoomPlan plan(); }
namespace level28 { room::RoomPlan plan(); }
namespace level29 { room::RoomPlan plan(); }
namespace level30 { room::RoomPlan plan(); }
namespace level31 { room::RoomPlan plan(); }
namespace level32 { room::RoomPlan plan(); }
namespace level33 { room::RoomPlan plan(); }
namespace level34 { room::RoomPlan plan(); }
namespace level35 { room::RoomPlan plan(); }
namespace level36 { room::RoomPlan plan(); }
namespace level37 { room::RoomPlan plan(); }
namespace level38 { room::RoomPlan plan(); }
namespace level39 { room::RoomPlan plan(); }
namespace level40 { room::RoomPlan plan(); }
namespace level41 { room::RoomPlan plan(); }
namespace level42 { room::RoomPlan plan(); }
namespace level43 { room::RoomPlan plan(); }
namespace level44 { room::RoomPlan plan(); }
namespace level45 { room::RoomPlan plan(); }
namespace level46 { room::RoomPlan plan(); }
namespace level47 { room::RoomPlan plan(); }
namespace level48 { room::RoomPlan plan(); }
namespace level49 { room::RoomPlan plan(); }
namespace level50 { room::RoomPlan plan(); }
// clang-format on

namespace rooms {
namespace {

// clang-format off
const Entry entries[] = {
    {1, level1::plan},  // the bulb room
    {2, level2::plan},  // the gallery
    {3, level3::plan},  // the lever room
    {4, level4::plan},  // the lion room
    {5, level5::plan},  // the fish room
    {6, level6::plan},  // the letter room
    {7, level7::plan},  // the book room
    {8, level8::plan},  // the colour room
    {9, level9::plan},  // the painting room
    {10, level10::plan},  // the fridge room
    {11, level11::plan},  // the paper room
    {12, level12::plan},  // the wheel room
    {13, level13::plan},  // the flag room
    {14, level14::plan},  // the second flag room
    {15, level15::plan},  // the materials room
    {16, level16::plan},  // the pages room
    {17, level17::plan},  // the picture room
    {18, level18::plan},  // the rusted lock room
    {19, level19::plan},  // the prime room
    {20, level20::plan},  // the upside-down room
    {21, level21::plan},  // the tank room
    {22, level22::plan},  // the mirror room
    {23, level23::plan},  // the tile room
    {24, level24::plan},  // the pantry
    {25, level25::plan},  // the science room
    {26, level26::plan},  // Then and now
    {27, level27::plan},  // the parrot room
    {28, level28::plan},  // Pairs across the world
    {29, level29::plan},  // the kitchen
    {30, level30::plan},  // the cellar
    {31, level31::plan},  // the glasses room
    {32, level32::plan},  // the machine room
    {33, level33::plan},  // the broken key room
    {34, level34::plan},  // the water room
    {35, level35::plan},  // the flag room
    {36, level36::plan},  // the animal room
    {37, level37::plan},  // the television room
    {38, level38::plan},  // the lights room
    {39, level39::plan},  // the block room
    {40, level40::plan},  // the television room
    {41, level41::plan},  // the rope room
    {42, level42::plan},  // Days and seasons
    {43, level43::plan},  // the lever room
    {44, level44::plan},  // the poster room
    {45, level45::plan},  // the basketball room
    {46, level46::plan},  // the holiday room
    {47, level47::plan},  // the clock room
    {48, level48::plan},  // the rope room
    {49, level49::plan},  // the party room
    {50, level50::plan},  // the tissue box room
};
// clang-format on

// The game's own rooms, in every program that links them.
struct Registration {
    Registration() { useRooms(entries, engine::SceneRegistry::global()); }
};
const Registration registration;

}  // namespace

std::span<const Entry> table() { return entries; }

void useRooms(std::span<const Entry> rooms, engine::SceneRegistry& scenes) {
    for (const Entry& e : rooms) {
        scenes.add(room::sceneName(e.number),
                   [e] { return std::make_unique<room::PlannedRoom>(e.number, e.plan()); });
    }
    setRoomCount(static_cast<int>(rooms.size()));
    // Read from the plans when first needed: the plans are not made before the program runs.
    const std::vector<Entry> list(rooms.begin(), rooms.end());
    setPuzzleFlagSource([list] {
        std::vector<std::string> names;
        for (const Entry& e : list) {
            const room::RoomPlan plan = e.plan();
            names.insert(names.end(), plan.flags.begin(), plan.flags.end());
        }
        return names;
    });
    room::useHints([list](int number) {
        for (const Entry& e : list) {
            if (e.number == number) return e.plan().hint;
        }
        return std::string();
    });
}

room::RoomPlan planOf(int number) {
    for (const Entry& e : entries) {
        if (e.number == number) return e.plan();
    }
    throw std::out_of_range("no room " + std::to_string(number));
}

}  // namespace rooms
