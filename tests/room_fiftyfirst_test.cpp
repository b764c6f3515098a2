// A 51st room added the way docs/architecture.md tells: its plan (room 7's, under a new
// namespace, its art reused) and one more line of the table, here registered by the test
// alone. The builder builds it, the solver proves it, the guide tells its steps, room 50's
// door leads to it, its own door to the end screen, and the level select shows its tile.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/session.h"
#include "play.h"
#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"
#include "rooms/rooms.h"
#include "screens_play.h"
#include "tools/guide/steps.h"
#include "tools/solver/roomplay.h"
#include "tools/solver/search.h"

// Room 7's art, as rooms/level7.cpp defines it.
namespace level7art {
room::Inventory getBriefcase();
std::vector<std::unique_ptr<engine::Image>> getMainRoom();
std::unique_ptr<engine::Image> getDoorOpen();
std::vector<std::unique_ptr<engine::Image>> getBooks();
room::PuzzleArt getPuzzle();
}  // namespace level7art

// rooms/level51.cpp, as a new developer would write it (here of this file alone).
namespace {
namespace level51 {
using namespace room;

const HitRect panelSpot{100, 230, 70, 260};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {250, 320, 75, 275}, always, toStateWithSound(2), "open the closet"},
    {1, panelSpot, always, openPanel(), "open the panel"},
    {2,
     {250, 310, 130, 220},
     always,
     pickUp(3, {"book1", "book2", "book3"}),
     "take the three books"},
    {2, panelSpot, always, openPanel(), "open the panel"},
    {3, panelSpot, always, openPanel(), "open the panel"},
};

const std::string books[] = {"book1", "book2", "book3"};
std::string closeUpOf(const std::string& book) { return book + "CloseUp"; }

Effect readBook(const std::string& book) {
    Effect e = deselect();
    for (const std::string& other : books) e = e + hide(closeUpOf(other));
    return e + show(closeUpOf(book)) + selectItem(book);
}
Effect closeBook(const std::string& book) { return hide(closeUpOf(book)) + deselect(); }

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inState(1, {116, 220, 86, 150}), "the flag on the screen"},
    {panelAnswer(), inItemCloseUp("book1CloseUp"), "the book with the same flag reads UAE"},
};

RoomPlan plan() {
    return {
        .hint = "The books in the closet spell a word of three letters.",
        .art = {level7art::getMainRoom, level7art::getDoorOpen, level7art::getBriefcase},
        .flags = {"level51puzzle1Completed"},
        .layers = {States, panelLayer(),
                   closeUps(level7art::getBooks,
                            {closeUpOf("book1"), closeUpOf("book2"), closeUpOf("book3")}),
                   Keys, InventoryBar, Door},
        .steps = steps,
        .reactions = {{"book1", readBook("book1"), closeBook("book1")},
                      {"book2", readBook("book2"), closeBook("book2")},
                      {"book3", readBook("book3"), closeBook("book3")}},
        .panels = {{.getPuzzle = level7art::getPuzzle,
                    .answers = {"U", "A", "E"},
                    .labels = {"set the first letter to U", "set the second letter to A",
                               "set the third letter to E"},
                    .flag = "level51puzzle1Completed",
                    .onSolved = hideState(3) + showDoor()}},
        .spoken = rooms::planOf(7).spoken,  // the same books
        .clues = clues,
    };
}
}  // namespace level51

using nlohmann::json;

// The game's table with the new room's line at its end, in use for the test's life; the
// game's own table again afterwards. In the game of 50 rooms the new one is room 51.
class FiftyFirstRoom : public ::testing::Test {
  protected:
    FiftyFirstRoom() : table(rooms::table().begin(), rooms::table().end()) {
        table.push_back({added, level51::plan});
        rooms::useRooms(table, scenes);
    }
    ~FiftyFirstRoom() override {
        engine::SceneRegistry unused;
        rooms::useRooms(rooms::table(), unused);
    }

    solver::SearchOptions search() const { return {.play = {.scenes = &scenes}}; }
    std::unique_ptr<GameSession> start(int lastLevelOpened) {
        auto session = std::make_unique<GameSession>(
            SessionOptions{play::freshDataDir("room51"), "android", false, &scenes});
        gamesettings().lastLevelOpened = lastLevelOpened;
        return session;
    }

    const int last = static_cast<int>(rooms::table().size());  // the game's last room
    const int added = last + 1;
    const std::string addedScene = room::sceneName(added);
    std::vector<rooms::Entry> table;
    engine::SceneRegistry scenes = engine::SceneRegistry::global();
};

// The room builds from its plan: room 7's pictures, its own number on the home key, its own
// hint, and its flag among those the menu clears.
TEST_F(FiftyFirstRoom, BuildsFromItsPlan) {
    EXPECT_EQ(roomCount(), added);
    auto session = start(added);
    globals().levelInPlay = added;
    session->engine().scenes().gotoScene(addedScene);
    session->engine().settle();
    const json d = session->driver().dump();
    ASSERT_EQ(d["scene"], addedScene);
    EXPECT_EQ(d["images"][0], "assets/doors/door7/1_door7.jpg");
    EXPECT_EQ(d["texts"], json({std::to_string(added)}));
    play::runDriverLines(session->driver(), "tap 235 410");
    EXPECT_EQ(session->driver().dump()["alerts"][0]["message"],
              "The books in the closet spell a word of three letters.");
    const std::vector<std::string>& flags = puzzleFlagNames();
    EXPECT_NE(std::find(flags.begin(), flags.end(), "level51puzzle1Completed"), flags.end());
}

// The solver proves it as it proves room 7, and the guide tells the same steps; room 50's
// door now leads to room 51, and room 51's to the end screen.
TEST_F(FiftyFirstRoom, TheSolverAndTheGuideTakeItFromTheTable) {
    EXPECT_EQ(solver::RoomPlay(last, search().play).nextScene(), addedScene);
    EXPECT_EQ(solver::RoomPlay(added, search().play).nextScene(), "postgameselfpromo");
    const solver::RoomReport before = solver::solveRoom(last, search());
    EXPECT_TRUE(before.solved) << solver::reportLine(before);
    const solver::RoomReport room51 = solver::solveRoom(added, search());
    ASSERT_TRUE(room51.solved) << solver::reportLine(room51);
    const solver::RoomReport room7 = solver::solveRoom(7, search());
    EXPECT_EQ(room51.solution, room7.solution);

    const auto told = [this](int room, const std::vector<std::string>& solution) {
        solver::RoomPlay play(room, search().play);
        std::vector<std::string> out;
        for (const guide::SolutionStep& s : guide::playSteps(play, solution)) {
            out.push_back(s.told());
        }
        EXPECT_EQ(play.where(), solver::Where::NextRoom) << room;
        return out;
    };
    EXPECT_EQ(told(added, room51.solution), told(7, room7.solution));
}

// A door that leads somewhere else than the table says is named by the solver: the scene it
// reached and the one it should have.
TEST_F(FiftyFirstRoom, TheSolverNamesTheSceneADoorLedToInstead) {
    scenes.add(addedScene, [n = added] {
        room::RoomPlan plan = level51::plan();
        plan.door = [](room::PlannedRoom&) {
            engine::Engine::current().scenes().gotoScene("levels");
        };
        return std::make_unique<room::PlannedRoom>(n, std::move(plan));
    });
    const solver::RoomReport report = solver::solveRoom(added, search());
    EXPECT_FALSE(report.solved);
    EXPECT_NE(solver::reportLine(report).find(
                  "the door led to \"levels\", not to \"postgameselfpromo\" as expected"),
              std::string::npos)
        << solver::reportLine(report);
}

// Played through: room 50's door saves room 51 as reached and enters it; room 51's door
// leads to the end screen with nothing more saved.
TEST_F(FiftyFirstRoom, RoomFiftysDoorLeadsToItAndItsDoorToTheEndScreen) {
    const std::vector<std::string> throughLast = solver::solveRoom(last, search()).solution;
    const std::vector<std::string> throughAdded = solver::solveRoom(added, search()).solution;
    auto session = start(last);
    globals().levelInPlay = last;
    session->engine().scenes().gotoScene(room::sceneName(last));
    session->engine().settle();
    for (const std::string& c : throughLast) play::runDriverLines(session->driver(), c);
    json d = session->driver().dump();
    EXPECT_EQ(d["scene"], addedScene);
    EXPECT_EQ(d["levelInPlay"], added);
    EXPECT_EQ(d["settings"]["lastLevelOpened"], added);
    for (const std::string& c : throughAdded) play::runDriverLines(session->driver(), c);
    d = session->driver().dump();
    EXPECT_EQ(d["scene"], "postgameselfpromo");
    EXPECT_EQ(d["settings"]["lastLevelOpened"], added);
}

// The level select lays out 51 tiles: scrolled to its end, tile 51 shows whole inside the
// scroll area (y 80 to 435) and enters room 51.
TEST_F(FiftyFirstRoom, TheLevelSelectShowsItsTileWhole) {
    screens_test::Game game({.settings = json{{"lastLevelOpened", added}}});
    game.tap(160, 240);
    for (int i = 0; i < 2; ++i) {
        game.drag(160, 420, 160, 100);
        game.wait(1000);
    }
    const engine::Point at = game.where(std::to_string(added));
    EXPECT_DOUBLE_EQ(at.x, 55.0 * ((added - 1) % 5 + 1));
    EXPECT_GE(at.y - 25, 80);
    EXPECT_LE(at.y + 25, 435);
    game.tap(at.x, at.y + 24);
    EXPECT_EQ(game.scene(), addedScene);
}

}  // namespace
