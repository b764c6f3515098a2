#pragma once

// The saved settings: one record, kept in memory and saved whole as "settings.json"
// after every change.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class DataFolder;
class JsonStore;
}  // namespace engine

struct GameSettings {
    bool soundOn = true;
    int lastLevelOpened = 1;
    std::string latesthighlight = "#RoomEscape : Find the way out";
    std::string ratedUsOnAppStore = "No";
    int ratedUsCount = 1;
    // Members of the file that the game does not know, written back unchanged.
    nlohmann::json others = nlohmann::json::object();

    nlohmann::json toJson() const;
    // Copies every member of a loaded object, as readSettings does.
    static GameSettings fromJson(const nlohmann::json& object);
};

// A loaded object as settings, and what of it the game would not have written: a known
// member of another type or out of range. Where its meaning is plain ("7" or 7.0 for 7,
// 0 and 1 for false and true, a room beyond the last for the last) it is read as meant;
// otherwise the member keeps its default. Each note says which, in a few words.
struct ReadSettings {
    GameSettings settings;
    std::vector<std::string> notes;
};
ReadSettings readSettings(const nlohmann::json& object);

GameSettings& gamesettings();

namespace settingsfile {
inline constexpr const char* fileName = "settings.json";
// Loads the record into gamesettings(), or writes the defaults when there is none. A
// record the game would not have written is kept aside first. With a folder, every save
// first makes sure the folder is still the one this copy holds (folder.h).
void loadOrCreate(engine::JsonStore& store, engine::DataFolder* folder = nullptr);
// Takes the record another copy saved in the store's file (another tab of the page):
// its members replace the ones in memory, except that lastLevelOpened never goes down.
// When that leaves the record different from the file, it is saved.
void takeNewer();
// Saves gamesettings() whole, keeping the highest lastLevelOpened of memory and file. A
// save that fails keeps the record in memory, says so once on standard error and to the
// player, and is tried again at the next save.
bool save();
// Saves once more when the last save failed; for the end of the run.
void saveIfBehind();
// Where saves go from now on; nowhere when null.
void useStore(engine::JsonStore* store, engine::DataFolder* folder = nullptr);
}  // namespace settingsfile
