#include "app/gamerooms.h"

#include <optional>
#include <utility>

namespace {
int rooms = 0;
struct Flags {
    std::function<std::vector<std::string>()> source;
    std::optional<std::vector<std::string>> names;
};
Flags& flags() {
    static Flags f;
    return f;
}
}  // namespace

int roomCount() { return rooms; }

void setRoomCount(int count) { rooms = count; }

const std::vector<std::string>& puzzleFlagNames() {
    Flags& f = flags();
    if (!f.names) f.names = f.source ? f.source() : std::vector<std::string>{};
    return *f.names;
}

void setPuzzleFlagSource(std::function<std::vector<std::string>()> source) {
    flags() = {std::move(source), std::nullopt};
}
