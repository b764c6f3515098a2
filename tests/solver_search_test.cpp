#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/gamefields.h"
#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/session.h"
#include "engine/engine.h"
#include "engine/headless/script.h"
#include "play.h"
#include "rooms/framework/numpad.h"
#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"
#include "rooms/framework/sorting.h"
#include "rooms/framework/stateroom.h"
#include "tools/solver/scripts.h"
#include "tools/solver/search.h"

namespace {

using namespace room;

// A small room standing in for room 1, built by the case's own function.
class Fixture : public StateRoom {
  public:
    using Build = std::function<void(Fixture&)>;
    explicit Fixture(Build build) : StateRoom(1), build_(std::move(build)) {}

    using StateRoom::keep;
    using StateRoom::layer;
    using StateRoom::layerKeys;
    using StateRoom::layerPanel;
    using StateRoom::layerStates;
    using StateRoom::useOkButton;
    using StateRoom::useSteps;

    Steps rows;
    std::function<void(Fixture&)> atDoor;  // instead of going straight on

    // A solved mechanism shows the door.
    Reports doorReports() {
        return {.solved = [this] { doorOpen()->isVisible = true; }};
    }

    // The room's art: `states` state pictures, the bar and the keys, `overlay` (a pad, a
    // panel) and the door on top; the rows run on the state pictures.
    void standard(int states, const std::function<void(Fixture&)>& overlay = {}) {
        std::vector<std::string> files;
        for (int s = 1; s <= states; ++s) files.push_back(std::to_string(s) + ".png");
        RoomArt art =
            roomArt(statePictures("fixture/", files), doorPicture("fixture/door.png"), inventory());
        keep(art);
        layerStates(art);
        layerKeys();
        layer(std::move(art.inventoryGroup));
        if (overlay) overlay(*this);
        layer(std::move(art.doorOpen));
        useSteps(rows);
    }

  private:
    void build() override { build_(*this); }
    void openDoor() override {
        if (atDoor) atDoor(*this);
        leaveToNextRoom();
    }
    Build build_;
};

// Four pictures to sort, sides Left, Right, Right, Left.
std::unique_ptr<engine::Scene> sortingFixture() {
    return std::make_unique<PlannedRoom>(
        1, RoomPlan{
               .art = {[] { return statePictures("fixture/", {"1.png"}, 360); },
                       [] { return doorPicture("fixture/door.png", 360); },
                       [] { return inventory(); }},
               .layers = {States, KeysHintFirst, InventoryBar, SortingPictures, Door},
               .sorting = SortingPlan{.dir = "fixture/",
                                      .pictures = {{{"a.png", "Left"},
                                                    {"b.png", "Right"},
                                                    {"c.png", "Right"},
                                                    {"d.png", "Left"}}},
                                      .dropY = 110,
                                      .zones = {0, 100, 200, 300, 220, 300, 200, 300}},
           });
}

// The game's scenes, with room 1 replaced.
engine::SceneRegistry withRoom1(engine::SceneFactory room1) {
    engine::SceneRegistry scenes = engine::SceneRegistry::global();
    scenes.add("level1", std::move(room1));
    return scenes;
}

engine::SceneFactory fixture(Fixture::Build build) {
    return [build] { return std::make_unique<Fixture>(build); };
}

// Plays the commands from room 1 just entered, as the level select enters it, and
// returns the scene they end on.
std::string play(const engine::SceneRegistry& scenes, const std::vector<std::string>& commands) {
    GameSession session({play::freshDataDir("solver-replay"), "android", false, &scenes});
    gamesettings().lastLevelOpened = 1;
    globals().levelInPlay = 1;
    session.engine().scenes().gotoScene("level1");
    session.engine().settle();
    for (const std::string& c : commands) {
        const auto parsed = engine::headless::parseLine(c, 1);
        EXPECT_TRUE(parsed.command) << c;
        if (!parsed.command) break;
        std::ostringstream out;
        EXPECT_EQ(session.driver().execute(*parsed.command, out), "") << c;
    }
    return session.engine().scenes().currentName();
}

// A panel whose one tap area steps a cell, and the second cell each time the first comes
// round, like the hands of a clock: the cells do not step alone. Both must show 2.
PuzzleArt coupledCells() {
    auto panel = std::make_unique<Panel>("level6puzzle1Completed");
    panel->insert(engine::newImage("assets/screen.png", 280, 188, 160, 200));
    engine::Rect* a = panel->insert(engine::newRect(110, 220, 50, 50));
    engine::Rect* b = panel->insert(engine::newRect(210, 220, 50, 50));
    for (engine::Rect* cell : {a, b}) {
        gameFields(*cell).listPos = 1;
        panel->checkField(cell, 2);
    }
    auto area = engine::newRect(160, 160, 200, 30);
    Panel* p = panel.get();
    area->onTap = [p, a, b](const engine::TapEvent&) {
        gameFields(*a).listPos = gameFields(*a).listPos % 4 + 1;
        if (gameFields(*a).listPos == 1) gameFields(*b).listPos = gameFields(*b).listPos % 4 + 1;
        p->check();
        return false;
    };
    panel->insert(std::move(area));
    auto ok = engine::newImage("assets/doors/ok.png", 40, 40, 160, 290);
    ok->isVisible = false;
    panel->setOkButton(ok.get());
    return {std::move(panel), std::move(ok)};
}

const HitRect corner{0, 60, 0, 60};

// What the search reports for rooms that show one thing each, and that every solution it
// gives plays the room through to the next one.
TEST(SolverSearch, ReportsWhatEachRoomAllows) {
    const struct Case {
        const char* name;
        engine::SceneFactory room;
        bool solved;
        int inputs;
        size_t deadEnds;
        std::string line;  // a part of the report line
        int counterBound = 12;
    } cases[] = {
        {"overlapping rows: only the second rectangle's own part leads on", fixture([](Fixture& f) {
             f.rows = {{1, {0, 250, 0, 250}, always, toStateWithSound(2)},  // state 2 leads nowhere
                       {1, {100, 300, 100, 300}, always, toStateWithSound(3)},
                       {3, anywhere, always, openDoorStep()}};
             f.standard(3);
         }),
         true, 3, 1, "solved in 3 inputs, 4 states, 1 dead ends"},
        {"a code read from the pad", fixture([](Fixture& f) {
             f.rows = {{1, corner, always, keypad()}};
             f.standard(1, [](Fixture& r) {
                 r.setNumPad(r.layer(numpad::getNumPad("*", "4071", r.doorReports())));
             });
         }),
         true, 7, 0, "(the code read from the pad)"},
        {"panel fields that step alone are set one by one", fixture([](Fixture& f) {
             f.rows = {{1, corner, always, openPanel()}};
             f.standard(1, [](Fixture& r) {
                 Panel* p = r.layerPanel(
                     buildPanel({.width = 280,
                                 .height = 188,
                                 .y = 200,
                                 .ok = {160, 260},
                                 .parts = {TextField{"text1", 110, 200, TextList::Letters},
                                           TextField{"text2", 210, 200, TextList::Digits0to9}}}));
                 p->setFlag("level4puzzle1Completed");
                 ASSERT_TRUE(p->setAnswers({"B", "3"}));
                 r.useOkButton(*p, hideState(1) + showDoor());
             });
         }),
         // the corner, "B" in two taps, "3" in four, OK, the door
         true, 9, 0, "(panel fields searched one by one)"},
        {"cells that move together are searched tap by tap", fixture([](Fixture& f) {
             f.rows = {{1, corner, always, openPanel()}};
             f.standard(1, [](Fixture& r) {
                 Panel* p = r.layerPanel(coupledCells());
                 r.useOkButton(*p, hideState(1) + showDoor());
             });
         }),
         // the corner, five taps on the area, OK, the door
         true, 8, 0, "solved in 8 inputs, "},
        {"a wrong drop restarts the room: not a dead end", sortingFixture, true, 5, 0,
         "solved in 5 inputs"},
        {"a door that never opens", fixture([](Fixture& f) {
             f.rows = {{1, anywhere, always, toStateWithSound(2)}};
             f.standard(2);
         }),
         false, 0, 2,
         "room 1: unsolvable: 2 states, 2 dead ends; reached state pictures 1, 2 of 2, the door "
         "never opened"},
        {"a count that runs on without end", fixture([](Fixture& f) {
             f.rows = {{1, {0, 100, 0, 100}, always, addToCounter("n", 1)},
                       {1, {200, 300, 0, 100}, counterIs("n", 2), openDoorStep()}};
             f.standard(1);
         }),
         // past 2 the door stays shut: counts 3 and 4 are dead ends, 5 is not searched
         true, 4, 2, "(counters kept within 4 either way)", 4},
    };
    for (const Case& c : cases) {
        const engine::SceneRegistry scenes = withRoom1(c.room);
        solver::SearchOptions options;
        options.play.scenes = &scenes;
        options.counterBound = c.counterBound;
        const solver::RoomReport report = solver::solveRoom(1, options);
        const std::string line = solver::reportLine(report);
        EXPECT_EQ(report.solved, c.solved) << c.name << ": " << line;
        EXPECT_EQ(report.inputs, c.inputs) << c.name << ": " << line;
        EXPECT_EQ(report.deadEnds, c.deadEnds) << c.name << ": " << line;
        EXPECT_NE(line.find(c.line), std::string::npos) << c.name << ": " << line;
        if (report.solved) EXPECT_EQ(play(scenes, report.solution), "level2") << c.name;
    }
}

// The pad's code is typed on its keys once it has slid in, and the script says so.
TEST(SolverSearch, TypesTheCodeOnceThePadIsIn) {
    const engine::SceneRegistry scenes = withRoom1(fixture([](Fixture& f) {
        f.rows = {{1, corner, always, keypad()}};
        f.standard(1, [](Fixture& r) {
            r.setNumPad(r.layer(numpad::getNumPad("*", "4071", r.doorReports())));
        });
    }));
    solver::SearchOptions options;
    options.play.scenes = &scenes;
    const solver::RoomReport report = solver::solveRoom(1, options);
    const std::vector<std::string> expected = {"tap 30 30",   "wait 1000",   "tap 235 195",
                                               "tap 185 301", "tap 185 249", "tap 85 195",
                                               "tap 207 355", "tap 160 190"};
    EXPECT_EQ(report.solution, expected);
    EXPECT_EQ(
        solver::roomScript(report),
        "# Room 1 from the moment it is entered to the tap on its open door: 7 inputs, the "
        "fewest that open it.\n" +
            [&] {
                std::string s;
                for (const std::string& c : expected) s += c + "\n";
                return s;
            }());
}

// An alert the door leaves up is closed by the button that opens nothing.
TEST(SolverSearch, FindsTheButtonThatOnlyClosesTheDoorsAlert) {
    const struct {
        std::vector<std::string> buttons;
        int closing;
    } cases[] = {{{"Email", "SMS", "Later"}, 3}, {{"OK"}, 1}, {{"Later", "Email"}, 1}};
    for (const auto& c : cases) {
        const engine::SceneRegistry scenes = withRoom1(fixture([c](Fixture& f) {
            f.rows = {{1, anywhere, always, openDoorStep()}};
            f.atDoor = [c](Fixture&) {
                engine::Engine::current().native().showAlert(
                    "Share", "Tell a friend", c.buttons, [c](int button) {
                        const std::string& pressed = c.buttons[static_cast<size_t>(button - 1)];
                        if (pressed != "Later" && pressed != "OK") {
                            engine::Engine::current().native().showMailPopup("", "", "");
                        }
                    });
            };
            f.standard(1);
        }));
        solver::SearchOptions options;
        options.play.scenes = &scenes;
        const solver::RoomReport report = solver::solveRoom(1, options);
        ASSERT_TRUE(report.solved);
        const solver::DoorAlert alert = solver::doorAlert(report, options.play);
        EXPECT_EQ(alert.button, c.closing) << c.buttons.front();
        EXPECT_EQ(alert.title, "Share");
    }
}

// A planned room standing in for room 1: a panel of one letter (B) opened at the corner,
// a note shown by a tap at the top right and closed by a tap on it, and the plan's clues.
RoomPlan noteRoom(Clues clues, bool noteCanBeShown = true) {
    Steps steps = {{1, corner, always, openPanel(), "open the panel"}};
    if (noteCanBeShown) steps.push_back({1, {200, 300, 0, 100}, always, show("note"), "read"});
    return {
        .art = {[] { return statePictures("fixture/", {"1.png"}); },
                [] { return doorPicture("fixture/door.png"); }, [] { return inventory(); }},
        .flags = {"level6puzzle1Completed"},
        .layers = {States, closeUp("note", [] { return closeUp("fixture/note.png", 200, 200); }),
                   panelLayer(), Door},
        .steps = steps,
        .touches = {{"note", hide("note")}},
        .panels = {{.getPuzzle =
                        [] {
                            return buildPanel(
                                {.width = 320,
                                 .height = 188,
                                 .y = 260,
                                 .ok = {160, 320},
                                 .parts = {TextField{"text1", 160, 260, TextList::Letters}}});
                        },
                    .answers = {"B"},
                    .flag = "level6puzzle1Completed",
                    .onSolved = hideState(1) + showDoor()}},
        .clues = std::move(clues)};
}

// The solution a room gives is its discovery path: each answer's clue on screen before the
// answer is entered, close-ups closed first; a room whose clue never shows, or whose
// answer has none, is not proven.
TEST(SolverSearch, AnswersWaitForTheirClues) {
    const Clue note{panelAnswer(), inCloseUp("note"), "the note reads B"};
    const struct Case {
        const char* name;
        RoomPlan plan;
        bool fair;
        int inputs;        // of the solution given
        std::string line;  // a part of the report line
    } cases[] = {
        // the note, the note closed, the corner, B in two taps, OK, the door
        {"the clue is read first", noteRoom({note}), true, 7,
         "every clue seen before its answer (the shortest way out takes 5)"},
        {"a clue always on screen costs nothing",
         noteRoom({{panelAnswer(), alwaysOnScreen(corner), "the letter on the wall"}}), true, 5,
         "every clue seen before its answer"},
        {"a clue that never shows", noteRoom({note}, false), false, 5,
         "NOT FAIR, an answer can only be entered blind:\n  panel 1: its clue \"the note "
         "reads B\" (the close-up note) is never on screen"},
        {"an answer without a clue", noteRoom({}), false, 5, "has no clue in the plan"},
    };
    for (const Case& c : cases) {
        const RoomPlan plan = c.plan;
        const engine::SceneRegistry scenes =
            withRoom1([plan] { return std::make_unique<PlannedRoom>(1, plan); });
        solver::SearchOptions options;
        options.play.scenes = &scenes;
        const solver::RoomReport report = solver::solveRoom(1, options);
        const std::string line = solver::reportLine(report);
        EXPECT_TRUE(report.solved) << c.name << ": " << line;
        EXPECT_EQ(report.fair, c.fair) << c.name << ": " << line;
        EXPECT_EQ(solver::proven(report), c.fair) << c.name << ": " << line;
        EXPECT_EQ(report.inputs, c.inputs) << c.name << ": " << line;
        EXPECT_NE(line.find(c.line), std::string::npos) << c.name << ": " << line;
        EXPECT_EQ(play(scenes, report.solution), "level2") << c.name;
    }
}

}  // namespace
