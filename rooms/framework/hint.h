#pragma once

// One short hint per room, for the hint key.

#include <string>

namespace hint {
inline constexpr int roomCount = 50;
// The hint of room 1 to 50; an empty text for any other number.
const std::string& forRoom(int room);
}  // namespace hint
