#pragma once

// The saved settings: one record, kept in memory and saved whole as "settings.json"
// after every change.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class JsonStore;
}

struct GameSettings {
    bool soundOn = true;
    int lastLevelOpened = 1;
    std::string latesthighlight = "#RoomEscape : Find the way out";
    std::string ratedUsOnAppStore = "No";
    int ratedUsCount = 1;
    // Members of the file that the game does not know, written back unchanged.
    nlohmann::json others = nlohmann::json::object();

    nlohmann::json toJson() const;
    // Copies every member of a loaded object; a known member of the wrong type keeps
    // its default.
    static GameSettings fromJson(const nlohmann::json& object);
};

GameSettings& gamesettings();

namespace settingsfile {
inline constexpr const char* fileName = "settings.json";
// Loads the record into gamesettings(), or writes the defaults when there is none.
void loadOrCreate(engine::JsonStore& store);
// Takes the record another copy saved in the store's file (another tab of the page):
// its members replace the ones in memory, except that lastLevelOpened never goes down.
// When that leaves the record different from the file, it is saved.
void takeNewer();
// Saves gamesettings() whole; a failure keeps the in-memory record and is not reported.
bool save();
void useStore(engine::JsonStore* store);
}  // namespace settingsfile
