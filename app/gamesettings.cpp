#include "app/gamesettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "app/gamerooms.h"
#include "engine/quote.h"
#include "engine/store.h"

namespace {
GameSettings shared;
engine::JsonStore* currentStore = nullptr;

template <class T>
void copyIf(const nlohmann::json& object, const char* key, T& field, int64_t max = INT32_MAX) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        // Ranges are checked before any conversion: a number beyond them keeps the default.
        if (it->is_number_unsigned()) {
            const auto v = it->get<uint64_t>();
            if (v <= static_cast<uint64_t>(max)) field = static_cast<int>(v);
        } else if (it->is_number_integer()) {
            const auto v = it->get<int64_t>();
            if (v >= INT32_MIN && v <= max) field = static_cast<int>(v);
        } else if (it->is_number_float()) {
            const double d = it->get<double>();
            if (d >= INT32_MIN && d <= static_cast<double>(max) && d == std::floor(d)) {
                field = static_cast<int>(d);
            }
        }
    } else {
        if (it->is_string()) field = it->get<std::string>();
    }
}

void warn(const std::string& line) { std::fprintf(stderr, "nimbleroot: %s\n", line.c_str()); }

constexpr const char* knownMembers[] = {"soundOn", "lastLevelOpened", "latesthighlight",
                                        "ratedUsOnAppStore", "ratedUsCount"};
}  // namespace

GameSettings& gamesettings() { return shared; }

nlohmann::json GameSettings::toJson() const {
    nlohmann::json out = others;
    out["soundOn"] = soundOn;
    out["lastLevelOpened"] = lastLevelOpened;
    out["latesthighlight"] = latesthighlight;
    out["ratedUsOnAppStore"] = ratedUsOnAppStore;
    out["ratedUsCount"] = ratedUsCount;
    return out;
}

GameSettings GameSettings::fromJson(const nlohmann::json& object) {
    GameSettings s;
    copyIf(object, "soundOn", s.soundOn);
    copyIf(object, "lastLevelOpened", s.lastLevelOpened);
    copyIf(object, "latesthighlight", s.latesthighlight);
    copyIf(object, "ratedUsOnAppStore", s.ratedUsOnAppStore);
    copyIf(object, "ratedUsCount", s.ratedUsCount);
    // Only rooms 1 to the last exist; a value outside them would lock every room or none.
    s.lastLevelOpened = std::clamp(s.lastLevelOpened, 1, std::max(1, roomCount()));
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* k : knownMembers) known = known || it.key() == k;
        if (!known) s.others[it.key()] = it.value();
    }
    return s;
}

namespace settingsfile {

void useStore(engine::JsonStore* store) { currentStore = store; }

void loadOrCreate(engine::JsonStore& store) {
    currentStore = &store;
    const engine::StoredFile file = store.read(fileName);
    if (file.status == engine::StoredFile::Status::Record && file.record.is_object()) {
        shared = GameSettings::fromJson(file.record);
        return;
    }
    shared = GameSettings{};
    if (file.status == engine::StoredFile::Status::Absent) {
        save();
        return;
    }
    // A file that is there is the player's progress, read or not: it is never written
    // over before a copy of it is safe.
    const std::string where = engine::quotedPath((store.directory() / fileName).string());
    if (file.status == engine::StoredFile::Status::Unopenable) {
        store.setSaving(false);
        warn("cannot read " + where + " (" + file.reason +
             "); playing on without saving, the file is left as it is");
        return;
    }
    const std::string why = file.status == engine::StoredFile::Status::Record
                                ? std::string("not a JSON object")
                                : file.reason;
    std::string error;
    if (const auto copy = store.keepAside(fileName, error)) {
        warn(where + " could not be read (" + why + "); it is kept as " +
             engine::quotedPath(copy->string()) + " and the game starts afresh");
        save();
        return;
    }
    store.setSaving(false);
    warn(where + " could not be read (" + why + ") nor copied aside (" + error +
         "); playing on without saving, the file is left as it is");
}

void takeNewer() {
    if (!currentStore) return;
    const engine::StoredFile file = currentStore->read(fileName);
    // Not a record: this copy's next save writes its own again.
    if (file.status != engine::StoredFile::Status::Record || !file.record.is_object()) return;
    GameSettings newer = GameSettings::fromJson(file.record);
    newer.lastLevelOpened = std::max(newer.lastLevelOpened, shared.lastLevelOpened);
    shared = std::move(newer);
    if (shared.toJson() != file.record) save();
}

bool save() { return currentStore && currentStore->save(fileName, shared.toJson()); }

}  // namespace settingsfile
