#pragma once

// What the app layer knows of the rooms, without knowing any: how many there are (room 1
// to roomCount(), the last one's door leading to the end screen) and the puzzle flags
// their plans declare. The table of rooms gives both when it registers the rooms' scenes.

#include <functional>
#include <string>
#include <vector>

int roomCount();
void setRoomCount(int count);

// Every puzzle-solved flag the rooms declare, by name ("level6puzzle1Completed"): read
// from the source once, when first asked for.
const std::vector<std::string>& puzzleFlagNames();
void setPuzzleFlagSource(std::function<std::vector<std::string>()> source);
