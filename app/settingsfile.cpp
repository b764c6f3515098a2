// Loading and saving the settings record: settings.json in the data folder.

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/gamesettings.h"
#include "app/savenotice.h"
#include "engine/datafolder.h"
#include "engine/quote.h"
#include "engine/store.h"

namespace settingsfile {
namespace {

engine::JsonStore* currentStore = nullptr;
engine::DataFolder* currentFolder = nullptr;
SaveNotice notice;

void warn(const std::string& line) { std::fprintf(stderr, "nimbleroot: %s\n", line.c_str()); }

std::string where() { return engine::quotedPath((currentStore->directory() / fileName).string()); }

// The folder this copy holds is the data folder still: one removed is made again, one
// replaced is taken anew, and one another copy holds now is left to it.
engine::Status followFolder() {
    if (!currentFolder) return {};
    const engine::Status followed = currentFolder->follow();
    if (currentFolder->inUse()) {
        currentStore->setSaving(false);
        warn("the data folder " + engine::quotedPath(currentFolder->path().string()) +
             " was replaced, and another copy of the game holds the new one; this copy "
             "saves nothing more there");
    }
    return followed;
}

// A save never lowers the highest room: the file may hold a higher one (another copy
// saved it, or the folder was put back).
engine::Status mergeWithFile() {
    const auto file = currentStore->read(fileName);
    if (!file) return engine::Failure{"it cannot be read to keep what it holds: " + file.error()};
    if (*file && **file && (***file).is_object()) {
        GameSettings& s = gamesettings();
        s.lastLevelOpened =
            std::max(s.lastLevelOpened, GameSettings::fromJson(***file).lastLevelOpened);
    }
    return {};
}

std::string joined(const std::vector<std::string>& notes) {
    std::string out;
    for (const std::string& n : notes) out += (out.empty() ? "" : "; ") + n;
    return out;
}

}  // namespace

void useStore(engine::JsonStore* store, engine::DataFolder* folder) {
    currentStore = store;
    currentFolder = folder;
    notice.reset();
}

void loadOrCreate(engine::JsonStore& store, engine::DataFolder* folder) {
    useStore(&store, folder);
    gamesettings() = GameSettings{};
    const std::string file = where();
    const auto read = store.read(fileName);
    // A file that is there is the player's progress, read or not: it is never written
    // over before a copy of it is safe.
    if (!read) {
        store.setSaving(false);
        warn("cannot read " + file + " (" + read.error() +
             "); playing on without saving, the file is left as it is");
        return;
    }
    if (!*read) {
        save();
        return;
    }
    const engine::Parsed& parsed = **read;
    std::string why;
    if (!parsed) {
        why = parsed.error();
    } else if (!parsed->is_object()) {
        why = "not a JSON object";
    } else {
        ReadSettings settings = readSettings(*parsed);
        gamesettings() = std::move(settings.settings);
        if (settings.notes.empty()) return;
        why = joined(settings.notes);
        const auto aside = store.keepAside(fileName);
        if (aside) {
            warn(file + " holds values the game does not write (" + why + "); it is kept as " +
                 engine::quotedPath(aside->string()));
            save();
            return;
        }
        store.setSaving(false);
        warn(file + " holds values the game does not write (" + why +
             ") and cannot be copied aside (" + aside.error() +
             "); playing on without saving, the file is left as it is");
        return;
    }
    const auto aside = store.keepAside(fileName);
    if (aside) {
        warn(file + " could not be read (" + why + "); it is kept as " +
             engine::quotedPath(aside->string()) + " and the game starts afresh");
        save();
        return;
    }
    store.setSaving(false);
    warn(file + " could not be read (" + why + ") nor copied aside (" + aside.error() +
         "); playing on without saving, the file is left as it is");
}

void takeNewer() {
    if (!currentStore) return;
    const auto read = currentStore->read(fileName);
    // Not a record: this copy's next save writes its own again.
    if (!read || !*read || !**read || !(***read).is_object()) return;
    const nlohmann::json& record = ***read;
    GameSettings newer = GameSettings::fromJson(record);
    GameSettings& shared = gamesettings();
    newer.lastLevelOpened = std::max(newer.lastLevelOpened, shared.lastLevelOpened);
    shared = std::move(newer);
    if (shared.toJson() != record) save();
}

bool save() {
    // Saving was stopped, and why was said then.
    if (!currentStore || !currentStore->saving()) return false;
    engine::Status saved = followFolder();
    if (!currentStore->saving()) return false;
    if (saved) saved = mergeWithFile();
    if (saved) saved = currentStore->save(fileName, gamesettings().toJson());
    notice.outcome(saved, where());
    return saved.ok();
}

void saveIfBehind() {
    if (notice.failing()) save();
}

}  // namespace settingsfile
