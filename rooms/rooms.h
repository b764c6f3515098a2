#pragma once

// The table of rooms, the only list of them: each room's number, in order, and the plan it
// is built from. Every count of rooms and the last room are taken from it.

#include <span>

#include "engine/scene.h"
#include "rooms/framework/roomplan.h"

namespace rooms {

struct Entry {
    int number;
    room::PlanMaker plan;
};

// Room 1 to the last room, in order.
std::span<const Entry> table();

// Registers each room's scene ("level7"), built from its plan each time it is entered, and
// makes these the game's rooms (roomCount()): the last one's door leads to the end screen.
// The game's own table is used so when the program starts.
void useRooms(std::span<const Entry> rooms, engine::SceneRegistry& scenes);

// The plan of room `number`; throws std::out_of_range for a number that is no room.
room::RoomPlan planOf(int number);

}  // namespace rooms
