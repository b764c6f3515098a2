// Starts the game: in its window, or headless from a script.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/datafolder.h"
#include "app/guidelink.h"
#include "app/options.h"
#include "app/session.h"
#include "engine/assets.h"
#include "engine/datafolder.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/headless/lines.h"
#include "engine/quote.h"
#include "engine/sdl/window.h"
#include "rooms/framework/hotspots.h"

namespace {

int runHeadless(const Options& options, engine::DataFolder& folder) {
    int fd = 0;  // standard input when there is no script file
    if (!options.script.empty()) {
        fd = ::open(options.script.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        const int why = fd < 0                  ? errno
                        : ::fstat(fd, &st) != 0 ? errno
                        : S_ISDIR(st.st_mode)   ? EISDIR
                                                : 0;
        if (why != 0) {
            std::cerr << "nimbleroot: cannot read the script " << engine::quotedPath(options.script)
                      << ": " << engine::files::errorText(why) << "\n";
            return 2;
        }
    }
    engine::headless::FdReader reader(fd);
    std::istream script(&reader);
    GameSession session({folder.path(), options.platform, options.adsOn, nullptr, &folder,
                         bundledGuideLink(engine::assetRoots())});
    session.setScreenshot(engine::sdl::screenshotWriter());
    const int status = session.driver().run(script, std::cout, std::cerr);
    if (fd > 0) ::close(fd);
    return status;
}

struct WindowedGame : engine::sdl::GameHandle {
    explicit WindowedGame(const SessionOptions& options) : session(options) {}
    GameSession session;
};

int runWindow(const Options& options, engine::DataFolder& folder) {
    const SessionOptions session{.dataDir = folder.path(),
                                 .platform = options.platform,
                                 .adsOn = options.adsOn,
                                 .folder = &folder,
                                 .bundledGuide = bundledGuideLink(engine::assetRoots())};
    // F2 outlines the hotspots of the room on screen, for whoever draws the next room.
    const auto hotspots = []() -> std::unique_ptr<engine::Group> {
        engine::Engine* running = engine::Engine::find();
        return running ? room::hotspotOutlinesNow(*running) : nullptr;
    };
    return engine::sdl::run({.title = "Nimbleroot",
                             .name = "nimbleroot",
                             .overlay = hotspots,
                             .screenshotFolder = folder.path().string()},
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
    if (dataDir.empty()) {
        std::cerr << "nimbleroot: there is no home folder to keep progress in (HOME is not "
                     "set, nor known to the system); choose a folder with --data-dir DIR\n";
        return 2;
    }
    engine::DataFolder folder(dataDir);
    if (const auto status = takeDataFolder(folder)) return *status;
    if (const std::string note = engine::missingPicturesNote(engine::assetRoots()); !note.empty()) {
        std::cerr << "nimbleroot: " << note << "\n";
    }
    // Texts measure the same headless as in the window.
    for (const std::string& line : engine::sdl::useSystemFont()) {
        std::cerr << "nimbleroot: " << line << "\n";
    }
    if (options.headless) return runHeadless(options, folder);
    return runWindow(options, folder);
}
