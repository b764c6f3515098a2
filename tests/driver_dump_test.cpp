// The driver's dump: its members, and what counts as on screen.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/session.h"
#include "app/sfx.h"
#include "engine/headless/driver.h"
#include "tests/app_testing.h"
#include "tests/engine_board.h"

using apptest::look;
using apptest::play;
using apptest::readJson;
using apptest::TempDir;
using nlohmann::json;

// Every member the driver's contract lists, as the game stands right after a start.
TEST(DriverDump, MembersAfterAStart) {
    TempDir dir;
    GameSession session({dir.path(), "android", false});
    const std::string out = play(session, "dump");
    // Both checks are fatal because parsing makes sense only after them. The first newline found
    // must also be the last character, so the output holds exactly one line and ends with it.
    ASSERT_EQ(out.back(), '\n');
    ASSERT_EQ(out.find('\n'), out.size() - 1) << "one line of JSON";
    const json d = json::parse(out);

    EXPECT_EQ(d["time"], 0);
    EXPECT_EQ(d["scene"], "menu");
    // A null member and a missing one mean different things to a reader of the dump, so presence
    // is checked apart from the value. The const json also needs the key to exist before
    // operator[] may read it.
    EXPECT_TRUE(d.contains("levelInPlay"));
    EXPECT_TRUE(d["levelInPlay"].is_null());
    EXPECT_EQ(d["settings"], readJson(dir / "settings.json"));
    EXPECT_EQ(d["alerts"], json::array());
    EXPECT_EQ(d["interstitial"], false);
    EXPECT_EQ(d["music"], true);
    EXPECT_EQ(d["touchSounds"], 0);
    EXPECT_EQ(d["opened"], json::array());
    EXPECT_TRUE(d["images"].is_array());
    EXPECT_TRUE(d["texts"].is_array());
    for (const json& i : d["images"]) EXPECT_TRUE(i.is_string()) << i;
    for (const json& t : d["texts"]) EXPECT_TRUE(t.is_string()) << t;
}

// The game's members follow the game: the room in play, the settings as they would be
// saved, the music and the touch sounds.
TEST(DriverDump, TheGameState) {
    TempDir dir;
    GameSession session({dir.path(), "android", false});
    globals().levelInPlay = 17;
    // A key the game has no setting for; it must come through toJson() and the dump as the array
    // [1,2].
    gamesettings().others["later"] = {1, 2};
    sfx::playTouchSound();
    sfx::playTouchSound();
    // The switch goes off between the second and third calls, so the count of touch sounds must
    // stop at 2: a sound that is not played is not counted.
    gamesettings().soundOn = false;
    sfx::playTouchSound();  // silent
    session.engine().audio().stop(sfx::musicChannel);
    // At 1/30 s a frame, 250 ms is 7.5 frames. The time expected below is still exactly 250, not
    // the 233.3 or 266.7 of a whole frame.
    play(session, "wait 250");
    const json d = look(session);
    EXPECT_EQ(d["time"], 250);
    EXPECT_EQ(d["levelInPlay"], 17);
    EXPECT_EQ(d["settings"], gamesettings().toJson());
    EXPECT_EQ(d["settings"]["later"], json({1, 2}));
    EXPECT_EQ(d["settings"]["soundOn"], false);
    EXPECT_EQ(d["music"], false);
    EXPECT_EQ(d["touchSounds"], 2);
}

// Open alerts bottom to top, and every link and popup opened, in order, each with the
// members of its kind and no others.
TEST(DriverDump, AlertsAndWhatWasOpened) {
    TempDir dir;
    GameSession session({dir.path(), "ios", false});
    engine::Native& n = session.engine().native();
    n.showAlert("Hint", "Count the bulbs.", {"OK"});
    // Opened second, so it lies above the hint and comes last in the dumped array.
    n.showAlert("Main Menu", "Would you like to go back to main menu?", {"No, Thanks", "Yes"});
    n.openURL("https://example.com/walkthrough");
    n.showMailPopup("friend@example.com", "Game Recommendation", "Try it: link");
    n.showSmsPopup("Try it: link");
    n.showStorePopup("604418266", "com.example.sequel");
    const std::string out = play(session, "dump");
    // ordered_json keeps members as they were written, where plain json sorts them by key.
    // Comparing the text of the array therefore pins the order title, message, buttons as well as
    // the values.
    const auto d = nlohmann::ordered_json::parse(out);
    EXPECT_EQ(d["alerts"].dump(),
              R"([{"title":"Hint","message":"Count the bulbs.","buttons":["OK"]},)"
              R"({"title":"Main Menu","message":"Would you like to go back to main menu?",)"
              R"("buttons":["No, Thanks","Yes"]}])");
    // Searching the raw text leaves no room for an extra member in any entry, and the closing
    // bracket shows that nothing follows the store entry. That entry carries both store ids
    // although the session runs as "ios".
    EXPECT_NE(out.find(R"("opened":[{"kind":"url","url":"https://example.com/walkthrough"},)"
                       R"({"kind":"mail","to":"friend@example.com",)"
                       R"("subject":"Game Recommendation","body":"Try it: link"},)"
                       R"({"kind":"sms","body":"Try it: link"},)"
                       R"({"kind":"store","ios":"604418266","android":"com.example.sequel"}])"),
              std::string::npos)
        << out;

    // The answer closes only the upper alert; the hint beneath must stay listed, unchanged.
    play(session, "alert 2");
    EXPECT_EQ(nlohmann::ordered_json::parse(play(session, "dump"))["alerts"].dump(),
              R"([{"title":"Hint","message":"Count the bulbs.","buttons":["OK"]}])");
}

// The interstitial member is true exactly while the interstitial is up.
TEST(DriverDump, TheInterstitial) {
    TempDir dir;
    GameSession session({dir.path(), "android", false});
    session.engine().interstitial().show([] {});
    EXPECT_EQ(look(session)["interstitial"], true);
    play(session, "tap 296 24");
    EXPECT_EQ(look(session)["interstitial"], false);
}

// On screen: the object and every group above it are visible and its bounds overlap the
// content area; opacity does not matter. Listed bottom to top.
TEST(DriverDump, WhatIsOnScreen) {
    // x and y are the centre. At x 345 a 50 wide image starts at 320, exactly the right edge, and
    // touching is not overlapping; at x -5 it spans -30 to 20 and counts. The 384 wide one spans
    // -32 to 352, so it has no corner inside the area yet is listed.
    struct Case {
        const char* what;
        double x, y, w, h;
        bool visible, groupVisible;
        double alpha;
        bool listed;
    } cases[] = {
        {"inside", 160, 240, 50, 50, true, true, 1, true},
        {"hidden", 160, 240, 50, 50, false, true, 1, false},
        {"in a hidden group", 160, 240, 50, 50, true, false, 1, false},
        {"transparent", 160, 240, 50, 50, true, true, 0, true},
        {"faint", 160, 240, 50, 50, true, true, 0.01, true},
        {"partly off the left", -5, 240, 50, 50, true, true, 1, true},
        {"partly below", 160, 470, 50, 50, true, true, 1, true},
        {"wholly off the left", -100, 240, 50, 50, true, true, 1, false},
        {"wholly below", 160, 600, 50, 100, true, true, 1, false},
        {"touching the right edge from outside", 345, 240, 50, 50, true, true, 1, false},
        {"larger than the screen", 160, 240, 384, 568, true, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enginetest::Board board;
        engine::headless::Driver driver(board.engine(), {});
        engine::Group* group = board.view().insert(engine::newGroup());
        // The group stays reachable through the pointer insert() returned, while the view owns it.
        // Hiding it leaves the children's own isVisible true, so only a check of the ancestors can
        // drop them.
        group->isVisible = c.groupVisible;
        auto image = engine::newImage("assets/doors/door1/1-room.jpg", c.w, c.h, c.x, c.y);
        image->isVisible = c.visible;
        image->alpha = c.alpha;
        group->insert(std::move(image));
        // The text takes its bounds from its own content and font size, not from w and h. A new
        // case needs a position where image and text get the same verdict, since one flag serves
        // both.
        auto text = engine::newText("Tap", c.x, c.y, 14);
        text->isVisible = c.visible;
        text->alpha = c.alpha;
        group->insert(std::move(text));

        const json d = json::parse(driver.dump().dump());
        // An empty list must appear as [], which a default-constructed json, being null, would not
        // equal.
        const json none = json::array();
        EXPECT_EQ(d["images"], c.listed ? json({"assets/doors/door1/1-room.jpg"}) : none);
        EXPECT_EQ(d["texts"], c.listed ? json({"Tap"}) : none);
    }
}

// Every object is centred on the same point, so position cannot decide the order, and an image
// wholly covered by a later one is still listed. A group's children take the group's place among
// its siblings: b.png comes after a.png and before c.png. Images and texts are separate lists, so
// the dump does not tell how a text lies relative to an image.
TEST(DriverDump, BottomToTop) {
    enginetest::Board board;
    engine::headless::Driver driver(board.engine(), {});
    engine::Group& v = board.view();
    v.insert(engine::newImage("assets/a.png", 50, 50, 100, 100));
    engine::Group* g = v.insert(engine::newGroup());
    g->insert(engine::newImage("assets/b.png", 50, 50, 100, 100));
    g->insert(engine::newText("first", 100, 100, 12));
    v.insert(engine::newText("second", 100, 100, 12));
    v.insert(engine::newImage("assets/c.png", 50, 50, 100, 100));
    const json d = json::parse(driver.dump().dump());
    EXPECT_EQ(d["images"], json({"assets/a.png", "assets/b.png", "assets/c.png"}));
    EXPECT_EQ(d["texts"], json({"first", "second"}));
}
