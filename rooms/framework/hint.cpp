#include "rooms/framework/hint.h"

#include <array>

namespace hint {
namespace {

const std::array<std::string, roomCount> hints = {
    "Look closely at everything in this room.",  // 1
    "Look closely at everything in this room.",  // 2
    "Look closely at everything in this room.",  // 3
    "Look closely at everything in this room.",  // 4
    "Look closely at everything in this room.",  // 5
    "Look closely at everything in this room.",  // 6
    "Look closely at everything in this room.",  // 7
    "Look closely at everything in this room.",  // 8
    "Look closely at everything in this room.",  // 9
    "Look closely at everything in this room.",  // 10
    "Look closely at everything in this room.",  // 11
    "Look closely at everything in this room.",  // 12
    "Look closely at everything in this room.",  // 13
    "Look closely at everything in this room.",  // 14
    "Look closely at everything in this room.",  // 15
    "Look closely at everything in this room.",  // 16
    "Look closely at everything in this room.",  // 17
    "Look closely at everything in this room.",  // 18
    "Look closely at everything in this room.",  // 19
    "Look closely at everything in this room.",  // 20
    "Look closely at everything in this room.",  // 21
    "Look closely at everything in this room.",  // 22
    "Look closely at everything in this room.",  // 23
    "Look closely at everything in this room.",  // 24
    "Look closely at everything in this room.",  // 25
    "Look closely at everything in this room.",  // 26
    "Look closely at everything in this room.",  // 27
    "Look closely at everything in this room.",  // 28
    "Look closely at everything in this room.",  // 29
    "Look closely at everything in this room.",  // 30
    "Look closely at everything in this room.",  // 31
    "Look closely at everything in this room.",  // 32
    "Look closely at everything in this room.",  // 33
    "Look closely at everything in this room.",  // 34
    "Look closely at everything in this room.",  // 35
    "Look closely at everything in this room.",  // 36
    "Look closely at everything in this room.",  // 37
    "Look closely at everything in this room.",  // 38
    "Look closely at everything in this room.",  // 39
    "Look closely at everything in this room.",  // 40
    "Look closely at everything in this room.",  // 41
    "Look closely at everything in this room.",  // 42
    "Look closely at everything in this room.",  // 43
    "Look closely at everything in this room.",  // 44
    "Look closely at everything in this room.",  // 45
    "Look closely at everything in this room.",  // 46
    "Look closely at everything in this room.",  // 47
    "Look closely at everything in this room.",  // 48
    "Look closely at everything in this room.",  // 49
    "Look closely at everything in this room.",  // 50
};

}  // namespace

const std::string& forRoom(int room) {
    static const std::string none;
    if (room < 1 || room > roomCount) return none;
    return hints[static_cast<size_t>(room - 1)];
}

}  // namespace hint
