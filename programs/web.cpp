// Starts the game in a browser page.

#include <memory>
#include <string>

#include "app/gamesettings.h"
#include "app/guidelink.h"
#include "app/savenotice.h"
#include "app/session.h"
#include "app/sfx.h"
#include "engine/web/page.h"

namespace {

struct PageGame : engine::web::GameHandle {
    explicit PageGame(const SessionOptions& options) : session(options) {}
    void documentChanged(const std::string& name) override {
        if (name == settingsfile::fileName) settingsfile::takeNewer();
    }
    // The page's own store always takes a save; local storage may not.
    void documentsKept(const engine::Status& kept) override {
        storage.outcome(kept, "the progress");
    }
    GameSession session;
    SaveNotice storage;
};

PageGame* game = nullptr;

// The driver's dump of what is on screen; its time is the page's clock, which runs on
// the browser's frames rather than the driver's waits.
std::string state() {
    if (!game) return "{}";
    nlohmann::ordered_json d = game->session.driver().dump();
    d["time"] = game->session.engine().clock().nowMs();
    return d.dump();
}

// The screens' names in the document's title and for a screen reader.
std::string screenName(const std::string& scene) {
    if (scene == "levels") return "Level select";
    const std::string room = "level";
    if (scene.size() > room.size() && scene.starts_with(room) &&
        scene.find_first_not_of("0123456789", room.size()) == std::string::npos) {
        return "Room " + scene.substr(room.size());
    }
    return "";
}

}  // namespace

int main() {
    engine::web::run(
        {.name = "nimbleroot",
         .documents = "/documents",
         .documentNames = {settingsfile::fileName,
                           std::string(settingsfile::fileName) + engine::JsonStore::asideSuffix},
         .state = state,
         .title = "Nimbleroot",
         .screenName = screenName,
         .soundAsked = [] { return sfx::soundFile("music"); }},
        [](const std::filesystem::path& documents) {
            auto g =
                std::make_unique<PageGame>(SessionOptions{.dataDir = documents,
                                                          // The site's own guide, beside the page.
                                                          .bundledGuide = guideIndex});
            game = g.get();
            return g;
        });
    return 0;
}
