// Starts the game in a browser page.

#include <memory>

#include "app/session.h"
#include "engine/web/page.h"

namespace {

struct PageGame : engine::web::GameHandle {
    explicit PageGame(const SessionOptions& options) : session(options) {}
    GameSession session;
};

PageGame* game = nullptr;

}  // namespace

int main() {
    engine::web::run(
        {.name = "nimbleroot",
         .documents = "/documents",
         .state = [] { return game ? game->session.driver().dump().dump() : std::string("{}"); }},
        [](const std::filesystem::path& documents) {
            auto g = std::make_unique<PageGame>(SessionOptions{documents, "android", true});
            game = g.get();
            return g;
        });
    return 0;
}
