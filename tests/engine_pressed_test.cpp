// A control held down is drawn pressed: which object that is, for how long, and what the
// draw list marks.

#include <gtest/gtest.h>

#include <string>

#include "engine/drawlist.h"
#include "engine/scrollview.h"
#include "tests/engine_board.h"

using namespace engine;

namespace {

struct Controls {
    enginetest::Board board;
    Image* room;    // a room picture: a place to tap, not a control
    Image* key;     // a control with a touch handler, on the room
    Image* field;   // a control with a tap handler only, on the room
    Group* button;  // a button: a group with the handler, a picture and a label in it
    Image* bare;    // a small picture without a handler, over the key's corner

    Controls() {
        auto roomImage = newImage("assets/room.jpg", 384, 402, 160, 240);
        roomImage->onTouch = [](const TouchEvent&) { return false; };
        room = board.view().insert(std::move(roomImage));
        auto keyImage = newImage("assets/key.png", 57, 57, 60, 100);
        keyImage->onTouch = [](const TouchEvent&) { return false; };
        key = board.view().insert(std::move(keyImage));
        auto fieldImage = newImage("assets/field.png", 40, 40, 200, 100);
        fieldImage->onTap = [](const TapEvent&) { return false; };
        field = board.view().insert(std::move(fieldImage));
        auto group = newGroup();
        group->insert(newImage("assets/general-btn.png", 150, 40, 160, 390));
        group->insert(newText("Guide", 160, 390, 23));
        group->onTouch = [](const TouchEvent&) { return false; };
        button = board.view().insert(std::move(group));
        bare = board.view().insert(newImage("assets/corner.png", 10, 10, 85, 125));
    }
};

}  // namespace

// The topmost control under the finger is pressed from the moment it goes down until it
// is lifted, while the finger stays on it; a room picture, bare pictures and the empty
// screen press nothing.
TEST(Pressed, TheControlUnderTheFinger) {
    struct Case {
        double x, y;
        const char* pressed;  // "key", "field", "button" or "" for none
    } cases[] = {
        {60, 100, "key"}, {200, 100, "field"}, {160, 390, "button"}, {100, 390, "button"},
        {160, 250, ""},   {85, 125, "key"},    {300, 20, ""},
    };
    for (const Case& c : cases) {
        Controls s;
        Engine& e = s.board.engine();
        const std::string name = c.pressed;
        const DisplayObject* expected = nullptr;
        if (name == "key") expected = s.key;
        if (name == "field") expected = s.field;
        if (name == "button") expected = s.button;
        EXPECT_EQ(e.pressed(), nullptr);
        e.touchDown(c.x, c.y);
        EXPECT_EQ(e.pressed(), expected) << c.x << "," << c.y;
        e.touchMove(c.x + 2, c.y + 2);  // still on it
        EXPECT_EQ(e.pressed(), expected) << c.x << "," << c.y;
        e.touchUp(c.x + 2, c.y + 2);
        EXPECT_EQ(e.pressed(), nullptr) << c.x << "," << c.y;
    }
}

// The press belongs to the control the finger went down on: moved off it, nothing is
// pressed, not even another control under the finger; back on it, it is pressed again.
TEST(Pressed, OnlyWhileTheFingerStaysOnTheControl) {
    Controls s;
    Engine& e = s.board.engine();
    e.touchDown(60, 100);
    ASSERT_EQ(e.pressed(), s.key);
    e.touchMove(160, 250);  // the room picture
    EXPECT_EQ(e.pressed(), nullptr);
    e.touchMove(200, 100);  // the field, another control
    EXPECT_EQ(e.pressed(), nullptr);
    e.touchMove(70, 110);  // back on the key
    EXPECT_EQ(e.pressed(), s.key);
    e.touchUp(70, 110);
    EXPECT_EQ(e.pressed(), nullptr);
}

// What goes, or comes over it, stops the press: a scroll area taking the touch over, the
// control destroyed while held, an alert open when the finger goes down.
TEST(Pressed, EndsWhenTheTouchIsNoLongerAPress) {
    {
        Controls s;
        s.board.engine().touchDown(60, 100);
        ScrollView area(0, 0, 320, 480, 320, 900);
        s.board.engine().setFocus(&area);
        EXPECT_EQ(s.board.engine().pressed(), nullptr);
        s.board.engine().setFocus(nullptr);
    }
    {
        Controls s;
        s.board.engine().touchDown(60, 100);
        s.key->removeSelf();
        EXPECT_EQ(s.board.engine().pressed(), nullptr);
    }
    {
        Controls s;
        s.board.engine().native().showAlert("Hint", "A message", {"OK"});
        s.board.engine().settle();
        s.board.engine().touchDown(60, 100);
        EXPECT_EQ(s.board.engine().pressed(), nullptr);
    }
}

// The draw list marks the pressed object and everything in it, and nothing else; without a
// pressed object (the driver's screenshots) nothing is marked.
TEST(Pressed, TheDrawListMarksThePressedControl) {
    Controls s;
    const Group& stage = s.board.engine().stage();
    for (const DrawItem& item : buildDrawList(stage)) EXPECT_FALSE(item.pressed);
    const auto plain = drawSignature(buildDrawList(stage));
    std::string marked;
    for (const DrawItem& item : buildDrawList(stage, s.button)) {
        if (!item.pressed) continue;
        marked += item.object->kind() == Kind::Image ? static_cast<const Image*>(item.object)->path
                                                     : static_cast<const Text*>(item.object)->text;
        marked += ";";
    }
    EXPECT_EQ(marked, "assets/general-btn.png;Guide;");
    EXPECT_NE(drawSignature(buildDrawList(stage, s.key)), plain) << "a press is drawn";
}
