#pragma once

// Plays the screens around the rooms through the headless game, as a person would: taps,
// drags, the back key, waits and alert buttons, and what is on screen afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/gamerooms.h"
#include "app/session.h"
#include "driver_lines.h"
#include "engine/engine.h"
#include "engine/headless/script.h"
#include "engine/store.h"
#include "rooms/framework/roomkeys.h"
#include "screens/artassets.h"

namespace screens_test {

// Rooms not written yet are stood in for by a room that shows only the home key and, like
// every room, destroys the hidden scenes once on screen.
class StandInRoom : public engine::Scene {
  public:
    void willShow() override {
        view().clear();
        view().insert(artassets::getHomeKey());
    }
    void didShow() override { engine::Engine::current().scenes().removeHidden(); }
};

inline engine::SceneRegistry scenesWithEveryRoom() {
    engine::SceneRegistry scenes = engine::SceneRegistry::global();
    for (int n = 1; n <= roomCount(); ++n) {
        const std::string name = "level" + std::to_string(n);
        if (!scenes.find(name)) scenes.add(name, [] { return std::make_unique<StandInRoom>(); });
    }
    return scenes;
}

struct Start {
    std::string platform = "android";
    bool ads = false;
    // The settings file an earlier run left, if any.
    std::optional<nlohmann::json> settings;
    // What the backend offers as the bundled guide; none by default.
    std::string bundledGuide;
};

class Game {
  public:
    explicit Game(const Start& start = {}) : scenes_(scenesWithEveryRoom()) {
        static int runs = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("nimbleroot-screens-" + std::string(test ? test->name() : "run") + "-" +
                std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        if (start.settings)
            static_cast<void>(engine::JsonStore(dir_).save("settings.json", *start.settings));
        session_ = std::make_unique<GameSession>(
            SessionOptions{dir_, start.platform, start.ads, &scenes_, nullptr, start.bundledGuide});
    }
    ~Game() {
        session_.reset();
        std::filesystem::remove_all(dir_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Engine& engine() { return session_->engine(); }

    // Runs driver commands, one a line; a driver error fails the test.
    void run(const std::string& script) { play::runDriverLines(session_->driver(), script); }
    void tap(double x, double y) { run("tap " + num(x) + " " + num(y)); }
    void tap(engine::Point p) { tap(p.x, p.y); }
    void drag(double x1, double y1, double x2, double y2) {
        run("drag " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2));
    }
    void wait(double ms) { run("wait " + num(ms)); }
    void alert(int button) { run("alert " + std::to_string(button)); }
    void back() { run("key back"); }

    nlohmann::ordered_json dump() const { return session_->driver().dump(); }
    std::string scene() const { return dump()["scene"].get<std::string>(); }
    std::vector<std::string> images() const { return dump()["images"]; }
    std::vector<std::string> texts() const { return dump()["texts"]; }
    // Titles of the open alerts, bottom to top.
    std::vector<std::string> alertTitles() const {
        std::vector<std::string> out;
        const auto state = dump();
        for (const auto& a : state["alerts"]) out.push_back(a["title"]);
        return out;
    }
    std::string alertMessage() const {
        const auto alerts = dump()["alerts"];
        return alerts.empty() ? "" : alerts.back()["message"].get<std::string>();
    }
    nlohmann::ordered_json opened() const { return dump()["opened"]; }
    nlohmann::ordered_json settings() const { return dump()["settings"]; }
    // What "settings.json" holds now.
    nlohmann::json savedSettings() const {
        std::ifstream file(dir_ / "settings.json");
        return nlohmann::json::parse(file);
    }

    // The objects of the scene on screen that are visible with every group above them,
    // bottom to top.
    std::vector<engine::DisplayObject*> visibleObjects() {
        std::vector<engine::DisplayObject*> out;
        if (engine::Scene* current = engine().scenes().current()) collect(current->view(), out);
        return out;
    }
    // The first visible image or text showing this path or text.
    engine::DisplayObject* find(const std::string& pathOrText) {
        for (engine::DisplayObject* o : visibleObjects()) {
            if ((o->kind() == engine::Kind::Image &&
                 static_cast<engine::Image*>(o)->path == pathOrText) ||
                (o->kind() == engine::Kind::Text &&
                 static_cast<engine::Text*>(o)->text == pathOrText)) {
                return o;
            }
        }
        return nullptr;
    }
    // Where an object's centre is on the screen.
    engine::Point onScreen(const engine::DisplayObject& o) const {
        return o.contentTransform().apply({0, 0});
    }
    engine::Point where(const std::string& pathOrText) {
        engine::DisplayObject* o = find(pathOrText);
        EXPECT_NE(o, nullptr) << pathOrText;
        return o ? onScreen(*o) : engine::Point{-1, -1};
    }

    // Goes from the menu to the level select and back: one more visit to the menu.
    void revisitMenu() {
        tap(160, 240);
        tap(50, 50);
    }

  private:
    static std::string num(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    static void collect(engine::Group& group, std::vector<engine::DisplayObject*>& out) {
        if (!group.isVisible) return;
        for (const auto& child : group.children()) {
            if (!child->isVisible) continue;
            out.push_back(child.get());
            if (child->kind() == engine::Kind::Group) {
                collect(static_cast<engine::Group&>(*child), out);
            }
        }
    }

    std::filesystem::path dir_;
    engine::SceneRegistry scenes_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace screens_test
