// The table of rooms and the plans it lists: every room from the first to the last, and
// answers, flags and names the builder checks against what the room has.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/session.h"
#include "numpad_keys.h"
#include "play.h"
#include "rooms/rooms.h"

namespace {

using namespace room;

// Room N is the table's Nth line, and each room's scene is the one registered under its name.
TEST(RoomPlan, TheTableListsEveryRoomInOrder) {
    const auto table = rooms::table();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(roomCount(), static_cast<int>(table.size())) << "the count the game was given";
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].number, static_cast<int>(i) + 1);
        EXPECT_NE(engine::SceneRegistry::global().find(sceneName(table[i].number)), nullptr)
            << table[i].number;
    }
    EXPECT_THROW(rooms::planOf(0), std::out_of_range);
    EXPECT_THROW(rooms::planOf(static_cast<int>(table.size()) + 1), std::out_of_range);
}

// Every panel of every plan takes the answers written for it, and has a layer.
TEST(RoomPlan, EveryPanelTakesItsAnswers) {
    for (const rooms::Entry& e : rooms::table()) {
        const RoomPlan plan = e.plan();
        for (size_t i = 0; i < plan.panels.size(); ++i) {
            PuzzleArt art = plan.panels[i].getPuzzle();
            const engine::Status answered = art.panel->setAnswers(plan.panels[i].answers);
            EXPECT_TRUE(answered) << (answered ? "" : answered.error()) << "room " << e.number
                                  << ", panel " << i + 1;
            const bool layered =
                std::any_of(plan.layers.begin(), plan.layers.end(), [i](const Layer& l) {
                    return l.kind == Layer::Kind::Panel && l.panel == static_cast<int>(i);
                });
            EXPECT_TRUE(layered) << "room " << e.number << ", panel " << i + 1;
        }
    }
}

// Labels, where a plan gives them, name one part each: a label for every answer, drag or
// pair, none left over or missing, and none empty.
TEST(RoomPlan, LabelsMatchThePartsTheyName) {
    const auto check = [](int room, const std::string& what, const std::vector<std::string>& labels,
                          size_t parts) {
        if (labels.empty()) return;
        EXPECT_EQ(labels.size(), parts) << "room " << room << ", " << what;
        for (const std::string& l : labels)
            EXPECT_FALSE(l.empty()) << "room " << room << ", " << what;
    };
    for (const rooms::Entry& e : rooms::table()) {
        const RoomPlan plan = e.plan();
        for (size_t i = 0; i < plan.panels.size(); ++i) {
            check(e.number, "panel " + std::to_string(i + 1), plan.panels[i].labels,
                  plan.panels[i].answers.size());
        }
        if (plan.sorting) check(e.number, "drags", plan.sorting->labels, 4);
        if (plan.matching) check(e.number, "pairs", plan.matching->labels, 4);
        if (!plan.padLabel.empty()) EXPECT_TRUE(plan.padCode) << "room " << e.number;
    }
}

// Every answer a player enters names where the room shows it: each panel (as a whole or
// field by field), the sort, the pairs, and every pad that has a code to type; and every
// clue names an answer the plan has.
TEST(RoomPlan, EveryAnswerHasItsClue) {
    using A = Answer::Kind;
    for (const rooms::Entry& e : rooms::table()) {
        const RoomPlan plan = e.plan();
        const auto clued = [&plan](A kind, int panel, int field) {
            return std::any_of(plan.clues.begin(), plan.clues.end(), [&](const Clue& c) {
                if (c.answer.kind != kind || c.answer.panel != panel) return false;
                return kind != A::PanelField || c.answer.field == field;
            });
        };
        const std::string room = "room " + std::to_string(e.number);
        for (size_t p = 0; p < plan.panels.size(); ++p) {
            const int panel = static_cast<int>(p);
            bool everyField = !plan.panels[p].answers.empty();
            for (size_t f = 0; f < plan.panels[p].answers.size(); ++f)
                everyField = everyField && clued(A::PanelField, panel, static_cast<int>(f));
            EXPECT_TRUE(clued(A::Panel, panel, 0) || everyField) << room << ", panel " << p + 1;
        }
        if (plan.sorting) EXPECT_TRUE(clued(A::Sorting, 0, 0)) << room << ", the sort";
        if (plan.matching) EXPECT_TRUE(clued(A::Matching, 0, 0)) << room << ", the pairs";
        if (!plan.padLabel.empty()) EXPECT_TRUE(clued(A::Pad, 0, 0)) << room << ", the pad";
        for (const Clue& c : plan.clues) {
            EXPECT_FALSE(c.label.empty()) << room;
            const bool panelClue = c.answer.kind == A::Panel || c.answer.kind == A::PanelField;
            if (panelClue) {
                ASSERT_LT(static_cast<size_t>(c.answer.panel), plan.panels.size()) << room;
            }
            if (c.answer.kind == A::PanelField) {
                EXPECT_LT(static_cast<size_t>(c.answer.field),
                          plan.panels[static_cast<size_t>(c.answer.panel)].answers.size())
                    << room << ", " << c.label;
            }
            if (c.answer.kind == A::Pad) EXPECT_TRUE(plan.padCode) << room;
            if (c.answer.kind == A::Sorting) EXPECT_TRUE(plan.sorting) << room;
            if (c.answer.kind == A::Matching) EXPECT_TRUE(plan.matching) << room;
        }
    }
}

PuzzleArt oneLetter() {
    return buildPanel({.width = 320,
                       .height = 188,
                       .y = 220,
                       .ok = {160, 260},
                       .parts = {TextField{"text1", 160, 200, TextList::Letters}}});
}

// A room whose plan gives its panel `answers`, standing in for room 1.
RoomPlan letterRoom(std::vector<std::string> answers, std::vector<Layer> layers) {
    return {.art = {[] { return statePictures("fixture/", {"1.png"}); },
                    [] { return doorPicture("fixture/door.png"); }, [] { return inventory(); }},
            .flags = {"level6puzzle1Completed"},
            .layers = std::move(layers),
            .panels = {{.getPuzzle = oneLetter,
                        .answers = std::move(answers),
                        .flag = "level6puzzle1Completed"}}};
}

// A plan the builder cannot build is refused on entering the room, naming the room, the
// panel and what is wrong.
TEST(RoomPlan, APlanThatCannotBeBuiltNamesTheRoomAndTheField) {
    const struct {
        std::vector<std::string> answers;
        std::vector<Layer> layers;
        std::string message;
        std::optional<std::string> padCode = "1";
    } cases[] = {
        {{"A"},
         {States, panelLayer(), Pad, Door},
         "level1, padCode: no code in the plan; give the Pad layer a .padCode",
         std::nullopt},
        {{"A"},
         {States, panelLayer(), Pad, Door},
         "level1, padCode: \"\" cannot be entered; the pad has digit keys alone",
         ""},
        {{"A"},
         {States, panelLayer(), Pad, Door},
         "level1, padCode: \"4O71\" cannot be entered; the pad has digit keys alone",
         "4O71"},
        {{"A"}, {States, panelLayer(), Pad, Door}, "", "0123456789"},
        {{"0"},
         {States, panelLayer(), Door},
         "level1, panel 1: field text1: \"0\" cannot be entered there; write one answer per "
         "field, as the player enters it"},
        {{"A", "B"},
         {States, panelLayer(), Door},
         "level1, panel 1: answers wanted: 1, given: 2; write one answer per field, as the player "
         "enters it"},
        {{"A"},
         {States, Door},
         "level1, panel 1: no layer in the plan; add panelLayer(0) to .layers"},
        {{"A"},
         {States, panelLayer(), SortingPictures, Door},
         "level1, sorting: no sorting pictures in the plan; give the SortingPictures layer a "
         ".sorting"},
        {{"A"},
         {States, panelLayer(), MatchingPictures, Door},
         "level1, matching: no matching pictures in the plan; give the MatchingPictures layer a "
         ".matching"},
        {{"A"},
         {States, panelLayer(), pictures([] { return closeUp("fixture/a.png"); }, {}), Door},
         "level1, layers: a pictures layer makes 1 pictures for 0 names; give one name per "
         "picture (\"\" for none)"},
        {{"A"},
         {States, panelLayer(), closeUps([] { return closeUp("fixture/a.png"); }, {"a", "b"}),
          Door},
         "level1, layers: a pictures layer makes 1 pictures for 2 names; give one name per "
         "picture (\"\" for none)"},
        {{"A"},
         {States, panelLayer(), closeUp("a", [] { return closeUp("fixture/a.png"); }), Door},
         ""},
    };
    for (const auto& c : cases) {
        engine::SceneRegistry scenes = engine::SceneRegistry::global();
        RoomPlan plan = letterRoom(c.answers, c.layers);
        plan.padCode = c.padCode;
        scenes.add("level1", [plan] { return std::make_unique<PlannedRoom>(1, plan); });
        GameSession session({play::freshDataDir("room-plan"), "android", false, &scenes});
        gamesettings().lastLevelOpened = 1;
        globals().levelInPlay = 1;
        std::string message;
        try {
            session.engine().scenes().gotoScene("level1");
            session.engine().settle();
        } catch (const std::invalid_argument& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
    }
}

// The message the first build of room 1 fails with; empty when it builds.
std::string buildFailure(const RoomPlan& plan) {
    engine::SceneRegistry scenes = engine::SceneRegistry::global();
    scenes.add("level1", [plan] { return std::make_unique<PlannedRoom>(1, plan); });
    GameSession session({play::freshDataDir("room-plan-names"), "android", false, &scenes});
    gamesettings().lastLevelOpened = 1;
    globals().levelInPlay = 1;
    try {
        session.engine().scenes().gotoScene("level1");
        session.engine().settle();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

// A flag, a state, an item or an object the plan names and the room does not have stops
// the build at once, before the first touch, naming the field and the remedy.
TEST(RoomPlan, ANameTheRoomDoesNotHaveStopsTheBuild) {
    const struct {
        const char* what;
        std::function<void(RoomPlan&)> change;
        std::string message;
    } cases[] = {
        {"as written", [](RoomPlan&) {}, ""},
        {"a panel's undeclared flag", [](RoomPlan& p) { p.flags.clear(); },
         "level1, panel 1, flag: the flag \"level6puzzle1Completed\" is not declared in the plan; "
         "add it to .flags"},
        {"a row reading an undeclared flag",
         [](RoomPlan& p) {
             p.steps = {{1, {0, 100, 0, 100}, always, openPanel()},
                        {1, {0, 100, 0, 100}, !flag("level7done"), sound()}};
         },
         "level1, steps, row 2: the flag \"level7done\" is not declared in the plan; add it to "
         ".flags"},
        {"a row in a state with no picture",
         [](RoomPlan& p) {
             p.steps = {{2, {0, 100, 0, 100}, always, sound()}};
         },
         "level1, steps, row 1: state 2 has no picture: the room has state pictures 1 to 1; add "
         "it to getMainRoom or mend the plan"},
        {"a named state with no picture",
         [](RoomPlan& p) {
             p.namedStates = {{"shelf", 3}};
         },
         "level1, namedStates, shelf: state 3 has no picture: the room has state pictures 1 to 1; "
         "add it to getMainRoom or mend the plan"},
        {"a reaction of an unknown item",
         [](RoomPlan& p) { p.reactions = {closeUpWhileSelected("key", "keyCloseUp")}; },
         "level1, reactions: no item \"key\" in the briefcase; name one of getBriefcase's items"},
        {"an unknown item hidden at the door", [](RoomPlan& p) { p.itemsHiddenAtDoor = {"rope"}; },
         "level1, itemsHiddenAtDoor: no item \"rope\" in the briefcase; name one of "
         "getBriefcase's items"},
        {"a row picking up an unknown item",
         [](RoomPlan& p) {
             p.steps = {{1, {0, 100, 0, 100}, always, pickUp(1, {"key"})}};
         },
         "level1, steps, row 1: no item \"key\" in the briefcase; name one of getBriefcase's "
         "items"},
        {"a row asking for an unknown item selected",
         [](RoomPlan& p) {
             p.steps = {{1, {0, 100, 0, 100}, selected("oil"), sound()}};
         },
         "level1, steps, row 1: no item \"oil\" in the briefcase; name one of getBriefcase's "
         "items"},
        {"a row showing an unknown close-up",
         [](RoomPlan& p) {
             p.steps = {{1, {0, 100, 0, 100}, always, sound() + show("photo")}};
         },
         "level1, steps, row 1: no object named \"photo\"; name it in one of the layers"},
        {"an OK that hides an unknown object",
         [](RoomPlan& p) { p.panels[0].onSolved = hide("lid") + showDoor(); },
         "level1, panel 1, onSolved: no object named \"lid\"; name it in one of the layers"},
        {"a touch of an unknown close-up",
         [](RoomPlan& p) {
             p.touches = {{"photo", sound()}};
         },
         "level1, touches: no object named \"photo\"; name it in one of the layers"},
        {"a row showing a named panel",
         [](RoomPlan& p) {
             p.panels[0].name = "panel";
             p.steps = {{1, {0, 100, 0, 100}, hidden("panel"), show("panel")}};
         },
         ""},
    };
    for (const auto& c : cases) {
        RoomPlan plan = letterRoom({"A"}, {States, Keys, InventoryBar, panelLayer(), Door});
        c.change(plan);
        EXPECT_EQ(buildFailure(plan), c.message) << c.what;
    }
}

// The right answer, entered, opens the panel's door from the plan's OK.
TEST(RoomPlan, ThePlannedAnswerSolvesThePanel) {
    engine::SceneRegistry scenes = engine::SceneRegistry::global();
    RoomPlan plan = letterRoom({"B"}, {States, Keys, InventoryBar, panelLayer(), Door});
    plan.steps = {{1, {0, 100, 0, 100}, always, openPanel()}};  // the panel's spot
    plan.panels[0].onSolved = hideState(1) + showDoor();
    scenes.add("level1", [plan] { return std::make_unique<PlannedRoom>(1, plan); });
    GameSession session({play::freshDataDir("room-plan-solve"), "android", false, &scenes});
    gamesettings().lastLevelOpened = 1;
    globals().levelInPlay = 1;
    session.engine().scenes().gotoScene("level1");
    session.engine().settle();
    const auto run = [&session](const std::string& lines) {
        play::runDriverLines(session.driver(), lines);
    };
    const auto doorShows = [&session] {
        const auto* room = dynamic_cast<const StateRoom*>(session.engine().scenes().current());
        return room && room->doorOpen()->isVisible;
    };
    run("tap 60 60\ntap 160 200\ntap 160 260");  // A, then OK
    EXPECT_FALSE(doorShows());
    run("tap 60 60\ntap 160 200\ntap 160 260");  // on to B, then OK
    EXPECT_TRUE(doorShows());
}

// The pad reports its code to the room that owns it, which shows its own door: also in a
// room whose door is no exit picture, and whatever the shared exit picture holds.
TEST(RoomPlan, ThePadOpensItsOwnRoomsDoor) {
    for (const bool doorIsExitPicture : {true, false}) {
        engine::SceneRegistry scenes = engine::SceneRegistry::global();
        RoomPlan plan = letterRoom({}, {States, Keys, InventoryBar, Pad, Door});
        plan.panels.clear();
        plan.steps = {{1, {0, 100, 0, 100}, always, keypad()}};
        plan.padCode = "42";
        plan.doorIsExitPicture = doorIsExitPicture;
        scenes.add("level1", [plan] { return std::make_unique<PlannedRoom>(1, plan); });
        GameSession session({play::freshDataDir("room-plan-pad"), "android", false, &scenes});
        gamesettings().lastLevelOpened = 1;
        globals().levelInPlay = 1;
        session.engine().scenes().gotoScene("level1");
        session.engine().settle();
        const auto* room = dynamic_cast<const StateRoom*>(session.engine().scenes().current());
        ASSERT_NE(room, nullptr);
        play::runDriverLines(session.driver(), "tap 60 60\nwait 400");
        for (char key : std::string("42E")) {
            const numpad::Spot at = numpad::keySpot(key);
            play::runDriverLines(session.driver(),
                                 "tap " + std::to_string(at.x) + " " + std::to_string(at.y));
        }
        EXPECT_TRUE(room->doorOpen()->isVisible) << doorIsExitPicture;
    }
}

}  // namespace
