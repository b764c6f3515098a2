#pragma once

// What a mechanism (number pad, sorting, matching) tells the room that owns it; the room
// decides what follows: the door shown, the room started over.

#include <functional>

namespace room {

struct Reports {
    std::function<void()> solved;
    std::function<void()> failed;  // mechanisms that cannot fail never call it
};

}  // namespace room
