// The desktop keys and the mouse wheel: Escape and Enter on alerts, Escape as the back
// key, the wheel on a scroll area.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/desktopkeys.h"
#include "engine/scrollview.h"
#include "tests/engine_board.h"

using namespace engine;

// Escape presses the button that leaves things as they are, Enter the only or the first.
TEST(DesktopKeys, TheButtonAKeyPresses) {
    struct Case {
        std::vector<std::string> buttons;
        int escape, enter;
    } cases[] = {
        {{"OK"}, 1, 1},
        {{"Sure", "Later", "Never"}, 2, 1},
        {{"Email", "SMS", "Later"}, 3, 1},
        {{"Yes, Sure", "No, Thanks"}, 2, 1},
        {{"Yes, sure", "Later"}, 2, 1},
        {{"No, Thanks", "Yes"}, 1, 1},
        {{"Email", "No, Thanks"}, 2, 1},
        {{"Delete", "Keep going"}, 0, 1},  // nothing to say which one changes nothing
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        const Alert alert{"Title", "Message", c.buttons, {}};
        std::string trace;
        for (const auto& b : c.buttons) trace += "[" + b + "]";
        EXPECT_EQ(alertButtonForKey(alert, "escape"), c.escape) << trace;
        EXPECT_EQ(alertButtonForKey(alert, "enter"), c.enter) << trace;
        EXPECT_EQ(alertButtonForKey(alert, "back"), 0) << trace;
        EXPECT_EQ(alertButtonForKey(alert, "5"), 0) << trace;
    }
}

TEST(DesktopKeys, KeyNames) {
    for (const char* name :
         {"back", "escape", "enter", "backspace", "pageup", "pagedown", "0", "5", "9"}) {
        EXPECT_TRUE(isKeyName(name)) << name;
    }
    for (const char* name : {"", "home", "Escape", "10", "a", "f12", " 1"}) {
        EXPECT_FALSE(isKeyName(name)) << name;
    }
}

namespace {

// A board whose key listener writes down what reaches the screen, with an alert open.
struct AlertBoard {
    enginetest::Board board;
    std::vector<std::string> log;

    explicit AlertBoard(std::vector<std::string> buttons) {
        board.engine().addKeyListener([this](const KeyEvent& e) {
            log.push_back(e.keyName + (e.down ? " down" : " up"));
            return true;
        });
        board.engine().native().showAlert("Hint", "A message", std::move(buttons), [this](int b) {
            log.push_back("button " + std::to_string(b));
        });
        board.engine().settle();
    }
    void press(const std::string& key) {
        board.engine().key(key, true);
        board.engine().key(key, false);
    }
};

}  // namespace

// A key that answers an alert is gone with it: its release does not reach the screen
// beneath, where Escape would be the back key. With no alert open, Escape is the back key.
TEST(DesktopKeys, AlertKeysStopAtTheAlert) {
    struct Case {
        std::vector<std::string> buttons;
        std::vector<std::string> keys;
        std::vector<std::string> log;
        bool open;  // an alert is still up at the end
    } cases[] = {
        {{"OK"}, {"escape"}, {"button 1"}, false},
        {{"OK"}, {"enter"}, {"button 1"}, false},
        {{"Sure", "Later", "Never"}, {"escape"}, {"button 2"}, false},
        {{"Sure", "Later", "Never"}, {"enter"}, {"button 1"}, false},
        {{"Delete", "Keep going"}, {"escape"}, {}, true},
        {{"OK"}, {"5", "backspace", "pagedown", "back"}, {}, true},
        {{"OK"}, {"escape", "escape"}, {"button 1", "back down", "back up"}, false},
        {{"OK"}, {"enter", "enter"}, {"button 1", "enter down", "enter up"}, false},
    };
    for (const Case& c : cases) {
        AlertBoard b(c.buttons);
        std::string trace;
        for (const auto& k : c.keys) {
            b.press(k);
            trace += k + " ";
        }
        EXPECT_EQ(b.log, c.log) << trace;
        EXPECT_EQ(b.board.engine().native().alertOpen(), c.open) << trace;
    }
}

// Escape on a screen that does not handle the back key ends the app, as the back key does.
TEST(DesktopKeys, EscapeWithoutAHandlerEndsTheApp) {
    enginetest::Board board;
    board.engine().key("escape", true);
    EXPECT_TRUE(board.engine().quitRequested());
}

// One notch drags the content under the pointer 40 units, within its ends; the wheel
// elsewhere, or with an alert up, moves nothing.
TEST(DesktopKeys, TheWheelScrollsTheAreaUnderThePointer) {
    struct Case {
        double x, y;
        std::vector<double> notches;
        bool alert;
        double scrollY;
    } cases[] = {
        {160, 200, {-1}, false, 40},
        {160, 200, {-2.5}, false, 100},
        {160, 200, {-1, -1, 1}, false, 40},
        {160, 200, {-100}, false, 245},  // the content's end: 600 - 355
        {160, 200, {3}, false, 0},
        {160, 200, {-5, 1}, false, 160},
        {160, 40, {-1}, false, 0},   // above the area
        {160, 460, {-1}, false, 0},  // below it
        {160, 200, {-1}, true, 0},
    };
    for (const Case& c : cases) {
        enginetest::Board board;
        auto* area = board.view().insert(std::make_unique<ScrollView>(0, 80, 320, 355, 320, 600));
        auto tile = newRect(160, 100, 50, 50);  // a child with a handler of its own
        tile->onTouch = [](const TouchEvent&) { return true; };
        area->content().insert(std::move(tile));
        if (c.alert) board.engine().native().showAlert("A", "B", {"OK"});
        for (double n : c.notches) board.engine().wheel(c.x, c.y, n);
        EXPECT_DOUBLE_EQ(area->scrollY(), c.scrollY) << c.x << "," << c.y << " " << c.notches[0];
    }
}
