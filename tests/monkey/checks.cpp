#include "tests/monkey/checks.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "app/gamefields.h"
#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/timer_transition_cancellation.h"

namespace monkey {
namespace {

// Hidden views may stay in the layer. A visible view that is not the current scene's is reported
// inside the loop, so the count after it is there to catch a current scene that is itself hidden.
std::string oneSceneOnScreen(engine::Engine& engine) {
    engine::Scene* current = engine.scenes().current();
    if (!current) return "no scene is on screen";
    int visible = 0;
    for (const auto& view : engine.sceneLayer().children()) {
        if (!view->isVisible) continue;
        ++visible;
        if (view.get() != &current->view()) {
            return "a view other than \"" + current->sceneName() + "\"'s is visible";
        }
    }
    if (visible != 1) return std::to_string(visible) + " scene views are visible";
    return "";
}

// Inside a room both stashes may hold entries, so the check ends there. Elsewhere a single
// leftover is a breach, and the message names just the first key.
std::string registryEmptyOutsideRooms(engine::Engine& engine) {
    const std::string scene = engine.scenes().currentName();
    if (roomNumber(scene) != 0) return "";
    if (!transitionStash.empty()) {
        return "transitionStash holds \"" + transitionStash.begin()->first + "\" on \"" + scene +
               "\"";
    }
    if (!timerStash.empty()) {
        return "timerStash holds \"" + timerStash.begin()->first + "\" on \"" + scene + "\"";
    }
    return "";
}

std::string progressKept(int value, int& highest, const char* where) {
    if (value < 1 || value > roomCount()) {
        return std::string("lastLevelOpened ") + where + " is " + std::to_string(value);
    }
    if (value < highest) {
        return std::string("lastLevelOpened ") + where + " fell from " + std::to_string(highest) +
               " to " + std::to_string(value);
    }
    highest = value;
    return "";
}

// The file must hold the whole record with its members' types, and the record in memory:
// every change is saved before the handler that made it returns, unless the save failed.
std::string settingsOnDisk(const std::filesystem::path& file, Progress& progress,
                           bool everySaveLands) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "\"settings.json\" cannot be read";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // With false as the last argument a bad text gives a discarded value instead of an exception,
    // so a torn file becomes a message.
    const nlohmann::json record = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (record.is_discarded()) return "\"settings.json\" is not JSON: " + bytes.str();
    if (!record.is_object()) return "\"settings.json\" is not an object: " + bytes.str();
    struct Member {
        const char* name;
        bool (nlohmann::json::*isRightType)() const noexcept;
    };
    // is_number_integer accepts signed and unsigned whole numbers but not 23.0, so a number saved
    // as a float is reported.
    static const Member members[] = {
        {"soundOn", &nlohmann::json::is_boolean},
        {"lastLevelOpened", &nlohmann::json::is_number_integer},
        {"latesthighlight", &nlohmann::json::is_string},
        {"ratedUsOnAppStore", &nlohmann::json::is_string},
        {"ratedUsCount", &nlohmann::json::is_number_integer},
    };
    for (const Member& m : members) {
        const auto it = record.find(m.name);
        if (it == record.end()) return std::string("\"settings.json\" lacks ") + m.name;
        if (!((*it).*m.isRightType)()) {
            return std::string("\"settings.json\" has ") + m.name + " = " + it->dump();
        }
    }
    // The loop above has shown this member to be a string, so the conversion cannot throw.
    const std::string answer = record["ratedUsOnAppStore"];
    if (answer != "No" && answer != "Yes" && answer != "Never") {
        return "\"settings.json\" has ratedUsOnAppStore = \"" + answer + "\"";
    }
    // The disk has a highest value of its own, because after a failed save it may rightly lag
    // behind memory.
    if (auto e = progressKept(record["lastLevelOpened"].get<int>(), progress.onDisk, "on disk");
        !e.empty()) {
        return e;
    }
    const nlohmann::json inMemory = gamesettings().toJson();
    // A failed save leaves an older record: 12 on disk with 14 in memory passes, 15 on disk does
    // not. The other members may differ freely here.
    if (!everySaveLands) {
        if (record["lastLevelOpened"].get<int>() <= gamesettings().lastLevelOpened) return "";
        return "the record on disk " + record.dump() + " is further on than the one in memory " +
               inMemory.dump();
    }
    if (record != inMemory) {
        return "the record on disk " + record.dump() + " is not the one in memory " +
               inMemory.dump();
    }
    return "";
}

// Items are the named pictures beside the inventory bar, in the group that holds both.
bool isInventoryBar(const engine::DisplayObject& object) {
    // The kind is tested before each static_cast, which checks nothing itself. An empty group is
    // no bar, and one slot with another picture rules the group out.
    if (object.kind() != engine::Kind::Group) return false;
    const auto& slots = static_cast<const engine::Group&>(object).children();
    if (slots.empty()) return false;
    for (const auto& slot : slots) {
        if (slot->kind() != engine::Kind::Image) return false;
        if (static_cast<const engine::Image&>(*slot).path != "assets/briefcase.jpg") return false;
    }
    return true;
}

// The bar may stand after the items among the children, so a first pass looks for it before the
// second judges any picture. The answer counts for this group alone; each nested group works out
// its own.
void countSelectedItems(const engine::Group& group, std::vector<std::string>& selected) {
    bool holdsBar = false;
    for (const auto& child : group.children()) holdsBar = holdsBar || isInventoryBar(*child);
    for (const auto& child : group.children()) {
        if (holdsBar && child->kind() == engine::Kind::Image && !child->name.empty() &&
            gameFields(*child).selected) {
            selected.push_back(child->name);
        }
        if (child->kind() == engine::Kind::Group) {
            countSelectedItems(static_cast<const engine::Group&>(*child), selected);
        }
    }
}

std::string atMostOneItemSelected(engine::Engine& engine) {
    engine::Scene* current = engine.scenes().current();
    if (!current || roomNumber(current->sceneName()) == 0) return "";
    std::vector<std::string> selected;
    countSelectedItems(current->view(), selected);
    if (selected.size() <= 1) return "";
    std::string names;
    for (const auto& n : selected) names += " \"" + n + "\"";
    return "items selected at once:" + names;
}

}  // namespace

int roomNumber(const std::string& sceneName) {
    if (sceneName.size() <= 5 || sceneName.compare(0, 5, "level") != 0) return 0;
    int n = 0;
    const char* end = sceneName.data() + sceneName.size();
    if (std::from_chars(sceneName.data() + 5, end, n).ptr != end) return 0;
    return n >= 1 && n <= roomCount() ? n : 0;
}

std::string checkInvariants(engine::Engine& engine, const std::filesystem::path& dataDir,
                            Progress& progress, bool everySaveLands) {
    const int count = gamesettings().ratedUsCount;
    if (progress.visitCount >= 0 && count < 0) {
        return "the visit count went from " + std::to_string(progress.visitCount) + " to " +
               std::to_string(count);
    }
    // Stored before the other checks can return, so the next call compares with this count even
    // after a breach.
    progress.visitCount = count;
    // Both checks run before the loop looks at either result; the scene's breach is reported
    // first.
    for (const std::string& e : {oneSceneOnScreen(engine), registryEmptyOutsideRooms(engine)}) {
        if (!e.empty()) return e;
    }
    if (auto e = progressKept(gamesettings().lastLevelOpened, progress.inMemory, "in memory");
        !e.empty()) {
        return e;
    }
    if (auto e = settingsOnDisk(dataDir / settingsfile::fileName, progress, everySaveLands);
        !e.empty())
        return e;
    return atMostOneItemSelected(engine);
}

}  // namespace monkey
