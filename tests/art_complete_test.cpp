// Every picture the game names is in the build's assets folder, at both resolutions: on
// every screen and in every room, hidden pictures too, and on screen all through a
// play-through of the whole game, drawn from its file rather than as a grey box.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/session.h"
#include "engine/drawlist.h"
#include "engine/headless/script.h"
#include "engine/overlays.h"
#include "engine/sdl/renderer.h"
#include "play.h"
#include "rooms/framework/roomscene.h"

namespace fs = std::filesystem;

namespace {

const fs::path assetRoot = NIMBLEROOT_ASSET_ROOT;

// The file the game names and its double-resolution twin: "a/b.png" and "a/b@2x.png".
std::vector<std::string> filesOf(const std::string& path) {
    const fs::path p(path);
    const fs::path twin = p.parent_path() / (p.stem().string() + "@2x" + p.extension().string());
    return {path, twin.string()};
}

// Every image of the tree, shown or hidden, whatever its parents' visibility.
void collectImages(const engine::DisplayObject& object, std::set<std::string>& out) {
    if (object.kind() == engine::Kind::Image) {
        out.insert(static_cast<const engine::Image&>(object).path);
    } else if (object.kind() == engine::Kind::Group) {
        for (const auto& child : static_cast<const engine::Group&>(object).children()) {
            collectImages(*child, out);
        }
    }
}

// The files among the pictures that are not in the assets folder, each with what names it.
class MissingFiles {
  public:
    void check(const std::set<std::string>& paths, const std::string& where) {
        for (const std::string& path : paths) {
            if (path.empty()) {
                missing_ << "  an image without a file, in " << where << "\n";
                continue;
            }
            for (const std::string& file : filesOf(path)) {
                if (!fs::is_regular_file(assetRoot / file)) {
                    missing_ << "  " << file << ", named in " << where << "\n";
                }
            }
        }
    }
    std::string report() const { return missing_.str(); }

  private:
    std::ostringstream missing_;
};

// Lets the scene's tweens and timers run, as a player who looks a moment.
void look(play::Player& player) {
    player.engine().scenes().settle();
    player.wait(2000);
}

}  // namespace

TEST(ArtComplete, EveryScreenAndRoomNamesOnlyPicturesThatExist) {
    ASSERT_TRUE(fs::is_directory(assetRoot / "assets")) << "no pictures drawn in " << assetRoot;
    play::Player player("art-complete");
    MissingFiles missing;

    std::set<std::string> overlays;
    for (const auto& layer : player.engine().stage().children()) {
        if (layer.get() != &player.engine().sceneLayer()) collectImages(*layer, overlays);
    }
    EXPECT_TRUE(overlays.contains(engine::Interstitial::picture));
    missing.check(overlays, "the engine's overlays");

    for (const std::string screen : {"menu", "levels", "postgameselfpromo"}) {
        player.engine().scenes().gotoScene(screen);
        look(player);
        ASSERT_EQ(player.scene(), screen);
        std::set<std::string> named;
        collectImages(player.engine().scenes().current()->view(), named);
        EXPECT_FALSE(named.empty()) << screen << " shows no picture";
        missing.check(named, screen);
    }

    for (int n = 1; n <= roomCount(); ++n) {
        const std::string scene = "level" + std::to_string(n);
        player.enterRoom(n);
        look(player);
        ASSERT_EQ(player.scene(), scene);
        auto* room = dynamic_cast<room::RoomScene*>(player.engine().scenes().current());
        ASSERT_NE(room, nullptr) << scene;
        std::set<std::string> named;
        collectImages(room->view(), named);
        // The walk reaches the room's own pictures, hidden ones included.
        for (const engine::Image* picture : room->states()) {
            EXPECT_TRUE(named.contains(picture->path)) << scene << ": " << picture->path;
        }
        ASSERT_NE(room->doorOpen(), nullptr) << scene;
        EXPECT_TRUE(named.contains(room->doorOpen()->path)) << scene;
        missing.check(named, scene);
        player.engine().scenes().gotoScene("menu");
        player.engine().scenes().settle();
        player.engine().scenes().removeHidden();
    }
    EXPECT_TRUE(missing.report().empty()) << "missing from " << (assetRoot / "assets") << ":\n"
                                          << missing.report();
}

namespace {

// A software renderer on a surface of its own, finding pictures in the build's folder.
struct Canvas {
    Canvas()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        if (renderer) {
            painter = std::make_unique<engine::sdl::Renderer>(renderer, nullptr,
                                                              std::vector<fs::path>{assetRoot});
        }
    }
    ~Canvas() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<engine::sdl::Renderer> painter;
};

// The options a driver script's "#! args" line starts the game with.
SessionOptions scriptOptions(const std::vector<std::string>& lines, const fs::path& dataDir) {
    SessionOptions options{dataDir};
    for (const std::string& line : lines) {
        if (line.rfind("#! args ", 0) != 0) continue;
        std::istringstream words(line.substr(8));
        for (std::string word, value; words >> word;) {
            if (word == "--platform" && words >> value) options.platform = value;
            if (word == "--ads" && words >> value) options.adsOn = value == "on";
        }
    }
    return options;
}

}  // namespace

TEST(ArtComplete, WholeGamePlayThroughNeverDrawsAPlaceholder) {
    const fs::path script = fs::path(NIMBLEROOT_SCRIPTS) / "whole_game.txt";
    if (!fs::exists(script)) {
        GTEST_SKIP() << "no whole-game script at " << script
                     << " (nimbleroot-solve --whole-game writes it)";
    }
    std::ifstream in(script);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    GameSession session(scriptOptions(lines, play::freshDataDir("art-whole-game")));
    Canvas canvas;
    ASSERT_NE(canvas.painter, nullptr) << SDL_GetError();

    // Each picture the renderer drew as a grey box, with the first line that showed it.
    std::map<std::string, std::string> placeholders;
    std::set<std::string> scenes;
    const auto drawAndCheck = [&](const std::string& after) {
        engine::Group& stage = session.engine().stage();
        canvas.painter->draw(stage, engine::Viewport{});
        scenes.insert(session.engine().scenes().currentName());
        for (const engine::DrawItem& item : engine::buildDrawList(stage)) {
            if (item.object->kind() != engine::Kind::Image || !engine::onScreen(item)) continue;
            const std::string& path = static_cast<const engine::Image*>(item.object)->path;
            if (canvas.painter->fileOf(path).empty()) placeholders.emplace(path, after);
        }
    };
    drawAndCheck("the start");
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto parsed = engine::headless::parseLine(lines[i], static_cast<int>(i) + 1);
        ASSERT_TRUE(parsed.error.empty()) << lines[i] << ": " << parsed.error;
        if (!parsed.command || parsed.command->name == "dump") continue;
        if (parsed.command->name == "quit") break;
        std::ostringstream out;
        const std::string error = session.driver().execute(*parsed.command, out);
        ASSERT_TRUE(error.empty()) << "line " << i + 1 << ": " << lines[i] << ": " << error;
        drawAndCheck("line " + std::to_string(i + 1) + " (" + lines[i] + ") in " +
                     session.engine().scenes().currentName());
    }
    // The play-through went everywhere: every room and the end screen.
    for (int n = 1; n <= roomCount(); ++n)
        EXPECT_TRUE(scenes.contains("level" + std::to_string(n))) << n;
    EXPECT_TRUE(scenes.contains("postgameselfpromo"));

    std::ostringstream report;
    for (const auto& [path, after] : placeholders)
        report << "  " << path << ", after " << after << "\n";
    EXPECT_TRUE(report.str().empty()) << "drawn as placeholders:\n" << report.str();
}
