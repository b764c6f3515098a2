// Starts the game: in its window, or headless from a script.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/options.h"
#include "app/session.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/sdl/window.h"
#include "rooms/framework/hotspots.h"

namespace {

int runHeadless(const Options& options, const std::filesystem::path& dataDir) {
    std::ifstream file;
    if (!options.script.empty()) {
        file.open(options.script);
        if (!file) {
            std::cerr << "nimbleroot: cannot read the script \"" << options.script << "\"\n";
            return 2;
        }
    }
    GameSession session({dataDir, options.platform, options.adsOn});
    session.setScreenshot(engine::sdl::screenshotWriter());
    return session.driver().run(options.script.empty() ? std::cin : file, std::cout, std::cerr);
}

// Holds a session inside the handle type that the window code gets from its factory, so the
// session lives as long as the handle.
struct WindowedGame : engine::sdl::GameHandle {
    explicit WindowedGame(const SessionOptions& options) : session(options) {}
    GameSession session;
};

int runWindow(const Options& options, const std::filesystem::path& dataDir) {
    const SessionOptions session{dataDir, options.platform, options.adsOn};
    // F2 outlines the hotspots of the room on screen, for whoever draws the next room.
    const auto hotspots = []() -> std::unique_ptr<engine::Group> {
        engine::Engine* running = engine::Engine::find();
        return running ? room::hotspotOutlinesNow(*running) : nullptr;
    };
    return engine::sdl::run({.title = "Nimbleroot",
                             .name = "nimbleroot",
                             .overlay = hotspots,
                             .screenshotFolder = dataDir.string()},
                            [&session] { return std::make_unique<WindowedGame>(session); });
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = parseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "nimbleroot: " << parsed.error << "\n";
        return 2;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    if (options.version) {
        std::cout << versionText();
        return 0;
    }
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir)) {
        std::cerr << "nimbleroot: cannot use \"" << dataDir.string()
                  << "\" as the data directory\n";
        return 2;
    }
    if (const std::string note = engine::missingPicturesNote(engine::assetRoots()); !note.empty()) {
        std::cerr << "nimbleroot: " << note << "\n";
    }
    // Texts measure the same headless as in the window.
    if (const std::string why = engine::sdl::useSystemFont(); !why.empty()) {
        std::cerr << "nimbleroot: " << why << "\n";
    }
    if (options.headless) return runHeadless(options, dataDir);
    return runWindow(options, dataDir);
}
