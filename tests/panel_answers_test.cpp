// A panel's answers are written as the player enters them; the panel finds where each
// lies in its field's list, and refuses one the field cannot show.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/gamefields.h"
#include "rooms/framework/panel.h"

namespace {

using namespace room;

// This list has no blank mark: black is expected at position 1 and green at 2, whereas in the
// letters A comes second.
const Palette twoColours = {{"black", {0, 0, 0, 1}}, {"green", {0, 1, 0, 1}}};

// Each call makes three new images and gives the caller ownership of them. The function itself,
// not its result, goes into the PictureCell below, so the panels built here share no image.
std::array<std::unique_ptr<engine::Image>, 3> threePictures() {
    return {engine::newImage("a.png", 50, 50), engine::newImage("b.png", 50, 50),
            engine::newImage("c.png", 50, 50)};
}

// The panel holds this part alone, so setAnswers wants exactly one answer and checkedFields() has
// one entry.
PuzzleArt panelOf(const PanelPart& part) {
    return buildPanel({.width = 320, .height = 188, .y = 220, .ok = {160, 260}, .parts = {part}});
}

// An arrow switch built at `rotation` degrees.
PuzzleArt switchAt(double rotation) {
    // The outline's tip is at (20, 5), right of its base at x 0, so rotation 0 points right and
    // -90 points up. The single switch is called "1", which a refusal reports as "switch 1".
    return buildSwitches({.arrow = {{0, 0}, {20, 5}, {0, 10}},
                          .rotation = rotation,
                          .switches = {{"1", {1, 0, 0, 1}, {100, 100}, {100, 100}, 30, 50}}});
}

// Keeps the way to build a field rather than a built panel: make gives a new one for each case, so
// answers set in one cannot carry over to the next. The text in what labels failures.
struct Made {
    std::string what;
    std::function<PuzzleArt()> make;
};
const Made letters{"letters", [] {
                       return panelOf(TextField{"text1", 100, 200, TextList::Letters});
                   }};
// The list stops at I, position 10 after the blank mark and A to H, so J is refused.
const Made lettersToI{"letters to I", [] {
                          return panelOf(TextField{"text1", 100, 200, TextList::LettersToI});
                      }};
const Made digits0{"digits from 0", [] {
                       return panelOf(TextField{"text1", 100, 200, TextList::Digits0to9});
                   }};
const Made digits1{"digits from 1", [] {
                       return panelOf(TextField{"text1", 100, 200, TextList::Digits1to9});
                   }};
const Made colours{"colours", [] {
                       return panelOf(ColorCell{"colorRect1", 100, 200, twoColours});
                   }};
const Made pictures{
    "pictures", [] {
        // The names follow one another from position 2: bird is expected there and dog, two names
        // later, at 4.
        return panelOf(PictureCell{"colorRect1", 100, 200, threePictures, {"bird", "cat", "dog"}});
    }};
// Positions count clockwise quarter turns from the direction the arrow is built in. Built up,
// right is one turn away, at 2; built right, up is three turns away, at 4.
const Made arrowUp{"an arrow built up", [] { return switchAt(-90); }};
const Made arrowRight{"an arrow built right", [] { return switchAt(0); }};

// The position an answer gives the field is where the field shows it.
TEST(PanelAnswers, EachAnswerIsThePositionThatShowsIt) {
    const struct {
        const Made& field;
        std::string answer;
        int position;
    } cases[] = {
        {letters, "A", 2},     {letters, "U", 22},       {letters, "Z", 27},
        {lettersToI, "I", 10}, {digits0, "0", 2},        {digits0, "7", 9},
        {digits1, "1", 2},     {digits1, "9", 10},       {colours, "black", 1},
        {colours, "green", 2}, {pictures, "bird", 2},    {pictures, "dog", 4},
        {arrowUp, "up", 1},    {arrowUp, "right", 2},    {arrowUp, "down", 3},
        {arrowUp, "left", 4},  {arrowRight, "right", 1}, {arrowRight, "up", 4},
    };
    for (const auto& c : cases) {
        PuzzleArt art = c.field.make();
        ASSERT_TRUE(art.panel->setAnswers({c.answer}));
        ASSERT_EQ(art.panel->checkedFields().size(), 1u) << c.field.what;
        EXPECT_EQ(art.panel->checkedFields()[0].second, c.position)
            << c.field.what << " \"" << c.answer << "\"";
    }
}

// Entering the answer sets the flag; the panel is not solved before.
TEST(PanelAnswers, EnteringTheAnswerSolvesThePanel) {
    globals().puzzleFlags["level4puzzle1Completed"].reset();
    PuzzleArt art = panelOf(TextField{"text1", 100, 200, TextList::Letters});
    art.panel->setFlag("level4puzzle1Completed");
    ASSERT_TRUE(art.panel->setAnswers({"C"}));
    engine::DisplayObject& field = *art.panel->checkedFields()[0].first;
    const std::vector<bool> afterEachTap = {false, false, true, false};  // A, B, C, D
    for (bool expected : afterEachTap) {
        art.panel->advance(field, 27, [](int) {});
        EXPECT_EQ(art.panel->solved(), expected) << gameFields(field).listPos;
    }
}

// An answer the field cannot show, or a wrong number of answers, is refused with the
// field's name.
TEST(PanelAnswers, AnAnswerThatCannotBeEnteredNamesTheField) {
    const struct {
        const Made& field;
        std::vector<std::string> answers;
        std::string message;
    } cases[] = {
        {letters, {"u"}, "field text1: \"u\" cannot be entered there"},
        {letters, {"*"}, ""},  // the blank mark is a position of the list: allowed
        {lettersToI, {"J"}, "field text1: \"J\" cannot be entered there"},
        {digits1, {"0"}, "field text1: \"0\" cannot be entered there"},
        {digits0, {"10"}, "field text1: \"10\" cannot be entered there"},
        {colours, {"purple"}, "field colorRect1: \"purple\" cannot be entered there"},
        {pictures, {""}, "field colorRect1: \"\" cannot be entered there"},
        {pictures, {"fish"}, "field colorRect1: \"fish\" cannot be entered there"},
        {arrowUp, {"north"}, "field switch 1: \"north\" cannot be entered there"},
        {letters, {}, "answers wanted: 1, given: 0"},
        {letters, {"A", "B"}, "answers wanted: 1, given: 2"},
    };
    for (const auto& c : cases) {
        PuzzleArt art = c.field.make();
        const engine::Status answered = art.panel->setAnswers(c.answers);
        EXPECT_EQ(answered ? "" : answered.error(), c.message) << c.field.what;
    }
}

}  // namespace
