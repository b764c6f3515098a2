#pragma once

// One room played in-process: entered as the level select enters it, driven by driver
// commands, and entered afresh as often as the search needs.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/session.h"
#include "engine/scene.h"

namespace solver {

struct PlayOptions {
    std::string platform = "android";
    // The scenes to play; the game's own when null. Must outlive the play.
    const engine::SceneRegistry* scenes = nullptr;
};

// Where the last command left the player.
enum class Where { InRoom, NextRoom, Elsewhere };

class RoomPlay {
  public:
    // Starts the game on an empty data directory of its own and enters the room.
    RoomPlay(int room, PlayOptions options);
    ~RoomPlay();
    RoomPlay(const RoomPlay&) = delete;
    RoomPlay& operator=(const RoomPlay&) = delete;

    int room() const { return room_; }
    // The scene a solved room leads to: the next room, or the end screen after the last.
    std::string nextScene() const;
    // The scene on screen.
    std::string scene() const;

    // Enters the room afresh and runs the commands; false when one of them failed or the
    // player left the room before the last one.
    bool replay(const std::vector<std::string>& commands);
    // Runs one driver command; throws std::runtime_error when the driver refuses it.
    void run(const std::string& command);
    Where where() const;

    engine::Engine& engine() { return session_->engine(); }
    GameSession& session() { return *session_; }
    // The room's scene while it is on screen, else null.
    engine::Scene* roomScene();

    // How many times the room was entered (a measure of the search's work).
    long entries() const { return entries_; }

  private:
    void startGame();
    void enter();

    int room_;
    PlayOptions options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<GameSession> session_;
    // Start-up's shared state and settings, as they were when the room was first entered.
    Globals globalsAtEntry_;
    GameSettings settingsAtEntry_;
    long entries_ = 0;
};

// The driver command for a tap, a drag (with its number of moves) or a wait.
std::string tapCommand(double x, double y);
std::string dragCommand(double x1, double y1, double x2, double y2, int moves);
std::string waitCommand(double ms);
bool isWait(const std::string& command);

}  // namespace solver
