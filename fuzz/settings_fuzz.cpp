// Any bytes as "settings.json": the game starts on them without a fault, holds a record
// whose progress is a room, and saves a record that loads back as itself.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "engine/store.h"
#include "fuzz/fuzzdir.h"

namespace {

const std::filesystem::path& directory() {
    static const std::filesystem::path dir = fuzzing::ownDirectory("nimbleroot-fuzz-settings");
    return dir;
}

[[noreturn]] void fail(const char* what, const nlohmann::json& record) {
    std::fprintf(stderr, "fuzz_settings: %s: %s\n", what, record.dump().c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = directory() / settingsfile::fileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::filesystem::path aside =
        directory() / (std::string(settingsfile::fileName) + engine::JsonStore::asideSuffix);
    std::filesystem::remove(aside);
    engine::JsonStore store(directory());
    const std::optional<nlohmann::json> inFile = store.load(settingsfile::fileName);
    settingsfile::loadOrCreate(store);
    const GameSettings& loaded = gamesettings();
    const nlohmann::json record = loaded.toJson();
    if (loaded.lastLevelOpened < 1 || loaded.lastLevelOpened > roomCount()) {
        fail("lastLevelOpened outside the rooms", record);
    }
    if (!record.is_object()) fail("the record is not an object", record);
    if (inFile && inFile->is_object()) {
        // A record the game would not have written is kept aside as it was, and a room
        // it names is never lowered, only brought within the rooms there are.
        const ReadSettings read = readSettings(*inFile);
        if (!read.notes.empty() && !std::filesystem::exists(aside))
            fail("a record with values the game does not write is not kept aside", *inFile);
        if (read.notes.empty() && std::filesystem::exists(aside))
            fail("a record the game writes is kept aside", *inFile);
        const nlohmann::json& room = inFile->value("lastLevelOpened", nlohmann::json());
        if (room.is_number_integer() && room.get<int64_t>() >= 1 &&
            loaded.lastLevelOpened != std::min<int64_t>(room.get<int64_t>(), 50))
            fail("the room reached is not kept", *inFile);
    }

    // What the game saves, it loads back unchanged.
    if (!settingsfile::save()) fail("the record cannot be saved", record);
    const auto back = store.load(settingsfile::fileName);
    if (!back || !back->is_object()) fail("the saved record does not load", record);
    if (GameSettings::fromJson(*back).toJson() != record) fail("the record changed", record);
    settingsfile::useStore(nullptr);
    return 0;
}
