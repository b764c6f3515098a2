#pragma once

// The game's fifty rooms, in order: each room's number and the plan it is built from.

#include <span>

#include "rooms/framework/roomplan.h"

namespace rooms {

struct Entry {
    int number;
    room::PlanMaker plan;
};

// Room 1 to room 50, in order.
std::span<const Entry> table();

// The plan of room `number`; throws std::out_of_range for a number that is no room.
room::RoomPlan planOf(int number);

}  // namespace rooms
