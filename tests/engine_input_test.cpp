// Touch and tap delivery: who is offered an event, in what order, and when it stops.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drawlist.h"
#include "tests/engine_board.h"

using namespace engine;
using enginetest::num;
using enginetest::phaseName;

namespace {

// A stack of handlers on the board, bottom to top:
//   "bottom" covers x 0..200, y 0..200; "middle" x 50..150, y 50..150;
//   "top" x 100..140, y 80..120, inside the group "box";
//   "sheet", the whole screen, without a handler; "lid" over the middle, hidden.
// Every handler writes "name phase" to the log; the one named in `handles` reports the
// touch handled; the one named in `actor` does its action once, when it receives the end
// of a touch.
struct Stack {
    enginetest::Board board;
    std::vector<std::string> log;
    std::map<std::string, DisplayObject*> objects;
    std::string handles, tapHandles;
    std::string actor, action, subject;

    Stack() {
        Group& v = board.view();
        add(v, "bottom", 100, 100, 200, 200);
        add(v, "middle", 100, 100, 100, 100);
        Group* box = v.insert(newGroup());
        box->name = "box";
        objects["box"] = box;
        add(*box, "top", 120, 100, 40, 40);
        auto sheet = newRect(160, 240, 320, 480);
        sheet->alpha = 0.2;
        objects["sheet"] = v.insert(std::move(sheet));
        add(v, "lid", 100, 100, 100, 100)->isVisible = false;
    }

    Rect* add(Group& into, const std::string& name, double x, double y, double w, double h) {
        auto r = newRect(x, y, w, h);
        r->name = name;
        r->onTouch = [this, name](const TouchEvent& e) {
            log.push_back(name + " " + phaseName(e.phase));
            if (e.phase == Phase::Ended && name == actor) {
                actor.clear();
                act();
            }
            return name == handles;
        };
        Rect* raw = into.insert(std::move(r));
        objects[name] = raw;
        return raw;
    }

    // Gives an object a tap handler that writes "name tap" to the log.
    void listenForTaps(const std::string& name) {
        objects[name]->onTap = [this, name](const TapEvent&) {
            log.push_back(name + " tap");
            return name == tapHandles;
        };
    }

    // Arranges the stack as a phrase says: "hide top", "fade top" (opacity 0.01),
    // "middle handles", "top taps" (the tap is handled there), or what a handler does
    // when it receives a touch's end: "top shows lid", "top hides middle",
    // "top removes middle", "top goes elsewhere".
    void arrange(const std::string& phrase) {
        std::istringstream words(phrase);
        std::string first, verb, object;
        words >> first >> verb >> object;
        if (first == "hide") objects[verb]->isVisible = false;
        if (first == "fade") objects[verb]->alpha = 0.01;
        if (verb == "handles") handles = first;
        if (verb == "taps") tapHandles = first;
        if (verb == "shows" || verb == "hides" || verb == "removes" || verb == "goes") {
            actor = first;
            action = verb;
            subject = object;
        }
    }

    void act() {
        if (action == "shows") objects[subject]->isVisible = true;
        if (action == "hides") objects[subject]->isVisible = false;
        if (action == "removes") {
            objects[subject]->removeSelf();
            objects[subject] = nullptr;
        }
        if (action == "goes") board.engine().scenes().gotoScene(subject);
    }

    // The log of one tap at (x, y), then cleared.
    std::vector<std::string> tap(double x, double y) {
        log.clear();
        board.tap(x, y);
        return log;
    }
};

// Only the entries of one phase, without it: {"top ended", "bottom began"} -> {"top"}.
std::vector<std::string> only(const std::vector<std::string>& log, const std::string& phase) {
    std::vector<std::string> out;
    for (const std::string& entry : log) {
        const auto space = entry.find(' ');
        if (entry.substr(space + 1) == phase) out.push_back(entry.substr(0, space));
    }
    return out;
}

}  // namespace

// Which objects a touch's end is offered to, and in what order: the visible ones with a
// handler under the point, topmost first, settled when the event arrives.
TEST(TouchDelivery, ReceiversOfATouch) {
    using Names = std::vector<std::string>;
    const Names all{"top", "middle", "bottom"};
    struct Case {
        const char* what;
        double x, y;
        const char* setup;  // see Stack::arrange
        Names receivers;    // of this touch's end, in order
        Names next;         // of the next touch's end at the same point
    } cases[] = {
        // clang-format off
        {"topmost first, past an object without a handler", 110, 100, "", all, all},
        {"only what lies under the point", 60, 100, "", {"middle", "bottom"}, {"middle", "bottom"}},
        {"an empty spot reaches nobody", 300, 400, "", {}, {}},
        {"a handled touch goes no further", 110, 100, "middle handles", {"top", "middle"}, {"top", "middle"}},
        {"handled by the topmost", 110, 100, "top handles", {"top"}, {"top"}},
        {"a hidden object gets nothing", 110, 100, "hide top", {"middle", "bottom"}, {"middle", "bottom"}},
        {"nor does anything in a hidden group", 110, 100, "hide box", {"middle", "bottom"}, {"middle", "bottom"}},
        {"opacity 0.01 still gets touches", 110, 100, "fade top", all, all},
        {"shown during the delivery: not this touch, the next", 110, 100, "top shows lid", all, {"lid", "top", "middle", "bottom"}},
        {"hidden during the delivery: this touch still, not the next", 110, 100, "top hides middle", all, {"top", "bottom"}},
        {"a group hidden during the delivery", 110, 100, "top hides box", all, {"middle", "bottom"}},
        {"removed during the delivery: passed over", 110, 100, "top removes middle", {"top", "bottom"}, {"top", "bottom"}},
        {"hidden by a lower handler after it was offered", 110, 100, "bottom hides top", all, {"middle", "bottom"}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stack s;
        s.arrange(c.setup);
        EXPECT_EQ(only(s.tap(c.x, c.y), "ended"), c.receivers);
        EXPECT_EQ(only(s.tap(c.x, c.y), "ended"), c.next);
    }
}

// Every phase is offered to what lies under the finger when that phase arrives.
TEST(TouchDelivery, EachPhaseFollowsTheFinger) {
    struct Step {
        char kind;  // 'd'own, 'm'ove, 'u'p
        double x, y;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> log;
    } cases[] = {
        {"down on the stack, lifted where only the bottom lies",
         {{'d', 110, 100}, {'m', 180, 180}, {'u', 180, 180}},
         {"top began", "middle began", "bottom began", "bottom moved", "bottom ended"}},
        {"down on the bottom, slid onto the top",
         {{'d', 180, 180}, {'m', 110, 100}, {'u', 110, 100}},
         {"bottom began", "top moved", "middle moved", "bottom moved", "top ended", "middle ended",
          "bottom ended"}},
        {"down on nothing, lifted on the middle",
         {{'d', 300, 400}, {'m', 60, 100}, {'u', 60, 100}},
         {"middle moved", "bottom moved", "middle ended", "bottom ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stack s;
        Engine& e = s.board.engine();
        for (const Step& st : c.steps) {
            if (st.kind == 'd') e.touchDown(st.x, st.y);
            if (st.kind == 'm') e.touchMove(st.x, st.y);
            if (st.kind == 'u') e.touchUp(st.x, st.y);
        }
        EXPECT_EQ(s.log, c.log);
    }
}

// The end of a touch says where it ended and where it began.
TEST(TouchDelivery, TheEndKnowsWhereTheTouchBegan) {
    enginetest::Board board;
    std::vector<TouchEvent> seen;
    auto pad = newRect(160, 240, 320, 480);
    pad->onTouch = [&](const TouchEvent& e) {
        seen.push_back(e);
        return false;
    };
    DisplayObject* padObject = board.view().insert(std::move(pad));
    board.engine().touchDown(30, 40);
    board.engine().touchMove(60, 70);
    board.engine().touchUp(90, 100.5);
    ASSERT_FALSE(seen.empty());
    const TouchEvent& end = seen.back();
    EXPECT_EQ(end.phase, Phase::Ended);
    EXPECT_EQ(end.x, 90);
    EXPECT_EQ(end.y, 100.5);
    EXPECT_EQ(end.xStart, 30);
    EXPECT_EQ(end.yStart, 40);
    EXPECT_EQ(end.target, padObject);
}

// Once an object takes the focus, the rest of that touch goes to it alone, wherever the
// finger goes; the next touch is delivered as usual again.
TEST(TouchDelivery, FocusSendsTheRestOfTheTouchToItsOwner) {
    Stack s;
    Engine& e = s.board.engine();
    DisplayObject* middle = s.objects["middle"];
    auto usual = middle->onTouch;
    middle->onTouch = [&, usual](const TouchEvent& ev) {
        usual(ev);
        if (ev.phase == Phase::Moved) {
            e.setFocus(middle);
            return true;
        }
        return false;
    };
    e.touchDown(110, 100);
    e.touchMove(60, 100);
    e.touchMove(180, 180);  // over the bottom only
    e.touchUp(300, 400);    // over nothing
    EXPECT_EQ(s.log, (std::vector<std::string>{"top began", "middle began", "bottom began",
                                               "middle moved", "middle moved", "middle ended"}));
    EXPECT_EQ(only(s.tap(110, 100), "ended"),
              (std::vector<std::string>{"top", "middle", "bottom"}));
}

// A focus owner that is destroyed during the touch ends it quietly.
TEST(TouchDelivery, FocusOnAnObjectThatIsGone) {
    Stack s;
    Engine& e = s.board.engine();
    e.touchDown(60, 100);
    e.setFocus(s.objects["middle"]);
    s.objects["middle"]->removeSelf();
    s.log.clear();
    e.touchMove(110, 100);
    e.touchUp(110, 100);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(only(s.tap(110, 100), "ended"), (std::vector<std::string>{"top", "bottom"}));
}

// A tap follows the end of a touch only when the finger stayed within 5 units of where
// it went down, in x and in y, for the whole touch.
TEST(TapDelivery, FollowsOnlyAShortTouch) {
    struct Case {
        std::vector<std::pair<double, double>> moves;  // offsets from the start
        bool tap;
    } cases[] = {
        {{}, true},          {{{5, 0}}, true},           {{{0, -5}}, true},    {{{5, 5}}, true},
        {{{-5, 5}}, true},   {{{3, 4}, {-2, 1}}, true},  {{{5.01, 0}}, false}, {{{0, 6}}, false},
        {{{-6, -6}}, false}, {{{20, 0}, {0, 0}}, false},  // out and back to the start
    };
    for (const Case& c : cases) {
        Stack s;
        s.listenForTaps("bottom");
        Engine& e = s.board.engine();
        e.touchDown(100, 100);
        double x = 100, y = 100;
        for (auto [dx, dy] : c.moves) {
            x = 100 + dx;
            y = 100 + dy;
            e.touchMove(x, y);
        }
        e.touchUp(x, y);
        std::string path;
        for (auto [dx, dy] : c.moves) path += "(" + num(dx) + "," + num(dy) + ")";
        EXPECT_EQ(only(s.log, "tap") == std::vector<std::string>{"bottom"}, c.tap) << path;
    }
}

// The tap is an event of its own: its receivers are settled after the end of the touch
// has been delivered, so what the end changed is what the tap finds.
TEST(TapDelivery, ReceiversAreSettledAfterTheEnd) {
    struct Case {
        const char* what;
        std::vector<std::string> listeners;  // objects with a tap handler
        const char* setup;                   // see Stack::arrange
        std::vector<std::string> taps;       // receivers of the tap, in order
    } cases[] = {
        // clang-format off
        {"topmost first", {"bottom", "top"}, "", {"top", "bottom"}},
        {"a handled tap goes no further", {"bottom", "top"}, "top taps", {"top"}},
        {"shown by the end: gets the tap", {"bottom", "lid"}, "top shows lid", {"lid", "bottom"}},
        {"hidden by the end: gets no tap", {"bottom", "middle"}, "top hides middle", {"bottom"}},
        {"the end went to another scene: no tap", {"bottom"}, "top goes elsewhere", {}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stack s;
        for (const std::string& l : c.listeners) s.listenForTaps(l);
        s.arrange(c.setup);
        EXPECT_EQ(only(s.tap(110, 100), "tap"), c.taps);
    }
}

namespace {

// The centre of a button label of the open alert, as drawn by the engine.
Point alertButton(Engine& e, const std::string& label) {
    Point found{-1, -1};
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& o) {
        if (!o.visibleInTree()) return;
        if (o.kind() == Kind::Text && static_cast<const Text&>(o).text == label) {
            found = o.contentTransform().apply({0, 0});
        }
        if (o.kind() == Kind::Group) {
            for (const auto& c : static_cast<const Group&>(o).children()) walk(*c);
        }
    };
    walk(e.stage());
    return found;
}

}  // namespace

// While an alert is open it takes every touch: the scene gets nothing, and a tap on a
// button presses it.
TEST(Overlays, AnOpenAlertTakesEveryTouch) {
    struct Case {
        const char* tapOn;  // a button label, or "" for a spot off the buttons
        int pressed;        // button passed to the callback; 0 for none
    } cases[] = {{"No, Thanks", 1}, {"Yes", 2}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapOn);
        Stack s;
        s.listenForTaps("bottom");
        Engine& e = s.board.engine();
        int pressed = 0;
        e.native().showAlert("Main Menu", "Would you like to go back to main menu?",
                             {"No, Thanks", "Yes"}, [&](int b) { pressed = b; });
        e.settle();
        Point p{110, 100};
        if (*c.tapOn) p = alertButton(e, c.tapOn);
        ASSERT_GE(p.x, 0) << "no button " << c.tapOn << " on screen";
        EXPECT_TRUE(s.tap(p.x, p.y).empty());
        EXPECT_TRUE(s.tap(110, 100).empty() == (c.pressed == 0));
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(e.native().alertOpen(), c.pressed == 0);
    }
}

// Alerts stack: a press answers the topmost; the one beneath then takes the touches.
TEST(Overlays, StackedAlertsAnswerTopmostFirst) {
    Stack s;
    Engine& e = s.board.engine();
    std::vector<std::string> answers;
    e.native().showAlert("Lower", "", {"A", "B"},
                         [&](int b) { answers.push_back("lower " + num(b)); });
    e.native().showAlert("Upper", "", {"C"}, [&](int b) { answers.push_back("upper " + num(b)); });
    e.settle();
    Point c = alertButton(e, "C");
    s.tap(c.x, c.y);
    EXPECT_TRUE(alertButton(e, "C").x < 0);
    Point b = alertButton(e, "B");
    ASSERT_GE(b.x, 0);
    EXPECT_TRUE(s.tap(110, 100).empty());
    s.tap(b.x, b.y);
    EXPECT_EQ(answers, (std::vector<std::string>{"upper 1", "lower 2"}));
    EXPECT_FALSE(e.native().alertOpen());
    EXPECT_FALSE(s.tap(110, 100).empty());
}

// The interstitial takes every touch; only a tap within 24 units of its close button
// (296, 24) closes it; a tap on its call-to-action (x 90 to 230, y 405 to 450) acts and
// leaves it up.
TEST(Overlays, TheInterstitialTakesEveryTouch) {
    struct Case {
        double x, y;
        bool closes, acts;
    } cases[] = {
        {296, 24, true, false},   {300, 30, true, false},    {296, 0, true, false},
        {272, 24, true, false},   {296, 48.5, false, false}, {271, 24, false, false},
        {110, 100, false, false}, {160, 240, false, false},  {160, 427, false, true},
        {91, 406, false, true},   {89, 427, false, false},   {160, 451, false, false},
    };
    for (const Case& c : cases) {
        Stack s;
        s.listenForTaps("bottom");
        Engine& e = s.board.engine();
        bool closed = false;
        int acted = 0;
        e.interstitial().show([&] { closed = true; }, [&] { ++acted; });
        EXPECT_TRUE(s.tap(c.x, c.y).empty()) << c.x << "," << c.y;
        EXPECT_EQ(acted, c.acts ? 1 : 0) << c.x << "," << c.y;
        EXPECT_TRUE(s.tap(110, 100).empty() == !c.closes) << c.x << "," << c.y;
        EXPECT_EQ(closed, c.closes) << c.x << "," << c.y;
        EXPECT_EQ(e.interstitial().isUp(), !c.closes) << c.x << "," << c.y;
    }
}

// Where an object is in the drawing of the whole stage, bottom first; -1 when not drawn.
int drawnAt(Engine& e, const std::function<bool(const DisplayObject&)>& is) {
    const auto items = buildDrawList(e.stage());
    for (size_t i = items.size(); i-- > 0;) {
        if (is(*items[i].object)) return static_cast<int>(i);
    }
    return -1;
}

// The overlays take touches in the order they are drawn, topmost first: an open alert above
// the interstitial above the scene. A touch on an alert button answers the alert and leaves
// the interstitial up behind it; the interstitial's close button works once no alert is
// drawn over it.
TEST(Overlays, TakeTouchesInTheOrderTheyAreDrawn) {
    struct Case {
        bool alert, interstitial;
        const char* tapOn;  // an alert button's label, or "close" for the interstitial's
        int pressed;        // 0 for none
        bool alertAfter, interstitialAfter;
    } cases[] = {
        {true, true, "Later", 2, false, true},   {true, true, "Sure", 1, false, true},
        {true, true, "close", 0, true, true},    {true, false, "Later", 2, false, false},
        {false, true, "close", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.alert ? "alert " : "") +
                     (c.interstitial ? "interstitial " : "") + c.tapOn);
        Stack s;
        s.listenForTaps("bottom");
        Engine& e = s.board.engine();
        int pressed = 0;
        if (c.interstitial) e.interstitial().show([] {});
        if (c.alert) {
            e.native().showAlert("Rate our game", "", {"Sure", "Later", "Never"},
                                 [&](int b) { pressed = b; });
        }
        e.settle();
        if (c.alert && c.interstitial) {
            const int picture = drawnAt(e, [](const DisplayObject& o) {
                return o.kind() == Kind::Image &&
                       static_cast<const Image&>(o).path == Interstitial::picture;
            });
            const int label = drawnAt(e, [](const DisplayObject& o) {
                return o.kind() == Kind::Text && static_cast<const Text&>(o).text == "Later";
            });
            ASSERT_GE(picture, 0);
            EXPECT_GT(label, picture) << "the alert is drawn above the interstitial";
        }
        const Point p =
            std::string(c.tapOn) == "close" ? Interstitial::closeCentre : alertButton(e, c.tapOn);
        ASSERT_GE(p.x, 0) << "no " << c.tapOn << " on screen";
        EXPECT_TRUE(s.tap(p.x, p.y).empty()) << "the scene got the touch";
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(e.native().alertOpen(), c.alertAfter);
        EXPECT_EQ(e.interstitial().isUp(), c.interstitialAfter);
    }
}

// The back key closes the interstitial when it is released, as on phones; under an open
// alert it is kept from everything. Where an overlay is up it never ends the app.
TEST(Overlays, TheBackKeyClosesTheInterstitialUnlessAnAlertIsAbove) {
    struct Case {
        bool alert, interstitial;
        bool quits, alertAfter, interstitialAfter;
    } cases[] = {
        {false, true, false, false, false},
        {true, true, false, true, true},
        {true, false, false, true, false},
        {false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.alert ? "alert " : "") + (c.interstitial ? "interstitial" : ""));
        enginetest::Board board;
        Engine& e = board.engine();
        bool closed = false;
        if (c.interstitial) e.interstitial().show([&] { closed = true; });
        if (c.alert) e.native().showAlert("Main Menu", "", {"No, Thanks", "Yes"});
        e.settle();
        e.key("back", true);
        EXPECT_EQ(e.interstitial().isUp(), c.interstitial) << "closed by the press";
        e.key("back", false);
        EXPECT_EQ(e.quitRequested(), c.quits);
        EXPECT_EQ(e.native().alertOpen(), c.alertAfter);
        EXPECT_EQ(e.interstitial().isUp(), c.interstitialAfter);
        EXPECT_EQ(closed, c.interstitial && !c.interstitialAfter);
    }
}

namespace {

// An overlay drawn as one rectangle while up, telling what it was offered.
class Sheet : public Overlay {
  public:
    Sheet(Group& group, const std::string& name, std::string& took)
        : Overlay(group), name_(name), took_(took) {
        group_.insert(newRect(160, 240, 320, 480));
        group_.isVisible = false;
    }
    void setUp(bool up) { group_.isVisible = up; }
    bool isUp() const override { return group_.isVisible; }
    void touchEnded(double, double) override { took_ = name_; }

  private:
    std::string name_;
    std::string& took_;
};

}  // namespace

// The overlay offered a touch is the topmost one drawn of those that are up.
TEST(OverlayStack, TheTopmostDrawnOverlayThatIsUpTakesTheTouch) {
    struct Case {
        bool lowerUp, upperUp;
        const char* taker;  // "" for none
    } cases[] = {
        {true, true, "upper"},
        {true, false, "lower"},
        {false, true, "upper"},
        {false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lowerUp ? "lower " : "") + (c.upperUp ? "upper" : ""));
        auto layer = newGroup();
        OverlayStack stack(*layer);
        std::string took;
        const std::string lowerName = "lower", upperName = "upper";
        Sheet& lower = stack.push<Sheet>(lowerName, took);
        Sheet& upper = stack.push<Sheet>(upperName, took);
        lower.setUp(c.lowerUp);
        upper.setUp(c.upperUp);
        Overlay* top = stack.topmost();
        if (top) top->touchEnded(160, 240);
        EXPECT_EQ(took, c.taker);
        const auto drawn = buildDrawList(*layer);
        if (!top) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back().object->parent(), &top->group()) << "drawn on top";
    }
}
