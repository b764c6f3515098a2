// A room's proven solution told as a player's steps, each sentence from the room's plan.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A code typed key by key is one step, a panel field tapped round its list one step per
// field, a drag one step, the two pictures of a pair one step.
TEST(GuideSteps, EachStepIsToldByThePlansLabel) {
    struct Case {
        int room;
        std::vector<std::string> steps;
    } cases[] = {
        {1, {"Open the keypad.", "Type 3, the lit bulbs.", "Go through the open door."}},
        {7,
         {"Open the panel.", "Set the first letter to U.", "Set the second letter to A.",
          "Set the third letter to E.", "Press OK.", "Go through the open door."}},
        {14,
         {"Drag Thailand to the left.", "Drag Saudi Arabia to the right.",
          "Drag Oman to the right.", "Drag China to the left.", "Go through the open door."}},
        {26,
         {"Match the horse with the car.", "Match the old pen with the laptop.",
          "Match the hand fan with the fan.", "Match the letter with the phone.",
          "Go through the open door."}},
    };
    for (const Case& c : cases) EXPECT_EQ(toldSteps(c.room), c.steps) << "room " << c.room;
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
