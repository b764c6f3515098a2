// A room's proven solution told as a player's steps, each sentence from the room's plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rooms/rooms.h"
#include "tools/guide/steps.h"
#include "tools/solver/roomplay.h"
#include "tools/solver/search.h"

namespace {

std::vector<std::string> toldSteps(int room) {
    const solver::RoomReport report = solver::solveRoom(room, {});
    EXPECT_TRUE(report.solved) << room;
    solver::RoomPlay play(room, {});
    std::vector<std::string> told;
    for (const guide::SolutionStep& step : guide::playSteps(play, report.solution)) {
        told.push_back(step.told());
    }
    EXPECT_EQ(play.where(), solver::Where::NextRoom) << room;
    return told;
}

// A code typed key by key is one step, a panel's fields set one after another one step, a
// drag one step, the two pictures of a pair one step; an answer says where it comes from
// and is written out, and a step that brings a clue into view says what it shows.
TEST(GuideSteps, EachStepIsToldByThePlansLabelsAndClues) {
    struct Case {
        int room;
        std::vector<std::string> steps;
    } cases[] = {
        {1,
         {"Open the keypad.",
          "Three of the five bulbs are lit. Type 3 on the number pad and press enter.",
          "Go through the open door."}},
        {7,
         {"Open the closet.", "Take the three books.",
          "Select the book with the UAE flag in the bar. Look: the book with the same flag reads "
          "UAE.",
          "Tap the book with the UAE flag in the bar again to put it down. Open the panel.",
          "The flag on the screen; the book with the same flag reads UAE. The answer is U, A, "
          "E. Set the first letter to U: tap it 21 times. Set the second letter to A: tap it "
          "once. Set the third letter to E: tap it 5 times.",
          "Press OK. Go through the open door."}},
        {14,
         {"The posters of East Asia and Arabia. Drag Thailand to the left.",
          "Drag Saudi Arabia to the right.", "Drag Oman to the right.", "Drag China to the left.",
          "Go through the open door."}},
        {26,
         {"The old things on the THEN board and the new on the NOW board. Match the horse with "
          "the car.",
          "Match the old pen with the laptop.", "Match the hand fan with the fan.",
          "Match the letter with the phone.", "Go through the open door."}},
    };
    for (const Case& c : cases) EXPECT_EQ(toldSteps(c.room), c.steps) << "room " << c.room;
}

// No step is told without the place it acts on: every step of every room names it, and a
// step that taps rings where.
TEST(GuideSteps, EveryStepNamesAndRingsItsPlace) {
    for (const rooms::Entry& e : rooms::table()) {
        const solver::RoomReport report = solver::solveRoom(e.number, {});
        ASSERT_TRUE(solver::proven(report)) << solver::reportLine(report);
        solver::RoomPlay play(e.number, {});
        for (const guide::SolutionStep& step : guide::playSteps(play, report.solution)) {
            const std::string told = step.told();
            EXPECT_EQ(told.find("marked"), std::string::npos) << e.number << ": " << told;
            EXPECT_EQ(told.find("nothing happens"), std::string::npos) << e.number << ": " << told;
            EXPECT_EQ(told.find("field "), std::string::npos) << e.number << ": " << told;
            if (step.action.kind != guide::Action::Kind::Alert) {
                EXPECT_FALSE(step.places.empty()) << e.number << ": " << told;
            }
        }
    }
}

// A place tapped again and again is one step told by its count of taps: a place on a panel
// that is no field of its own by the panel's name, after the clue that gives the count; a
// row by its label, with what each tap brings into view.
TEST(GuideSteps, RunsOfTapsAreCounted) {
    const std::vector<std::string> lamps = toldSteps(38);
    ASSERT_FALSE(lamps.empty());
    EXPECT_EQ(lamps.front(),
              "Light the next lamp 5 times. Look: the first dot lights by red lamp 1; the second "
              "by blue lamp 2; the third by green lamp 3; the fourth by red lamp 1; the fifth by "
              "green lamp 3.");
    const std::vector<std::string> told = toldSteps(47);
    EXPECT_NE(std::find(told.begin(), told.end(),
                        "The painting's clock: the green hand on 12, the pink hand on 7. The "
                        "answer is 12:35. Tap the clock 7 times to set it the same way."),
              told.end());
}

// The items a step names in the bar: "Select the X in the bar", "Use the X on the Y in
// the bar", "Tap the X in the bar again".
std::vector<std::string> itemsNamed(const std::string& told) {
    std::vector<std::string> out;
    for (size_t bar = told.find(" in the bar"); bar != std::string::npos;
         bar = told.find(" in the bar", bar + 1)) {
        size_t from = std::string::npos;
        for (const char* verb : {"Select the ", "Tap the ", "Use the "}) {
            const size_t at = told.rfind(verb, bar);
            if (at != std::string::npos && (from == std::string::npos || at > from))
                from = at + std::string(verb).size();
        }
        if (from == std::string::npos) continue;
        const std::string named = told.substr(from, bar - from);
        const size_t on = named.find(" on the ");
        out.push_back(named.substr(0, on));
        if (on != std::string::npos) out.push_back(named.substr(on + 8));
    }
    return out;
}

bool plainWords(const std::string& s) {
    if (s.empty() || s.front() == ' ' || s.back() == ' ') return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool letter = s[i] >= 'a' && s[i] <= 'z';
        if (!letter && (s[i] != ' ' || s[i - 1] == ' ')) return false;
    }
    return true;
}

// An item is named as the player sees it: by the name its room's plan gives it, or by an
// id that reads as plain words; never "wbottle", "book 1" or "rope 2".
TEST(GuideSteps, ItemsAreNamedAsThePlayerSeesThem) {
    for (const rooms::Entry& e : rooms::table()) {
        const room::RoomPlan plan = rooms::planOf(e.number);
        const auto given = [&plan](const std::string& name) {
            return std::any_of(plan.spoken.begin(), plan.spoken.end(),
                               [&name](const auto& s) { return s.second == name; });
        };
        for (const std::string& told : toldSteps(e.number)) {
            EXPECT_EQ(told.find("wbottle"), std::string::npos) << e.number << ": " << told;
            for (const std::string& item : itemsNamed(told)) {
                EXPECT_TRUE(given(item) || plainWords(item))
                    << "room " << e.number << " names \"" << item << "\": " << told;
            }
        }
    }
    EXPECT_EQ(itemsNamed("Use the rope 2 on the rope 1 in the bar."),
              (std::vector<std::string>{"rope 2", "rope 1"}));
}

// The plan's names replace whole names in its labels, the longest first, each once.
TEST(GuideSteps, LabelsSpeakThePlansNames) {
    room::RoomPlan plan;
    plan.spoken = {{"glue", "glue tube"},
                   {"glueOpen", "open glue tube"},
                   {"screw", "screwdriver"},
                   {"key1", "handle half of the key"}};
    struct Case {
        const char* label;
        const char* told;
    } cases[] = {
        {"take the glue", "take the glue tube"},
        {"use the glue open on the glue", "use the open glue tube on the glue tube"},
        {"free the bar with the screw", "free the bar with the screwdriver"},
        {"take the screwdriver and unscrew it", "take the screwdriver and unscrew it"},
        {"the key 1 and the key 10", "the handle half of the key and the key 10"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(guide::spokenText(plan, c.label), c.told) << c.label;
    EXPECT_EQ(guide::spokenName(plan, "glueOpen"), "open glue tube");
    EXPECT_EQ(guide::spokenName(plan, "basketBall"), "basket ball");
}

TEST(GuideSteps, LabelsBecomeSentences) {
    struct Case {
        const char* label;
        const char* sentence;
    } cases[] = {
        {"open the closet", "Open the closet."},
        {"type 3, the lit bulbs", "Type 3, the lit bulbs."},
        {"Already a sentence.", "Already a sentence."},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(guide::sentence(c.label), c.sentence) << c.label;
}

}  // namespace
