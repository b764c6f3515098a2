// The room skeleton, played through a small room of its own: entering, the keys, the
// door, the back key, and what leaving stops.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/globals.h"
#include "app/session.h"
#include "app/sfx.h"
#include "app/timer_transition_cancellation.h"
#include "rooms/framework/hitrect.h"
#include "rooms/framework/roomkeys.h"
#include "rooms/framework/roomscene.h"
#include "tests/app_testing.h"

using nlohmann::json;

namespace {

// Room 60, built on the skeleton. State 1: pull the lever (x 100..200, y 150..250) and
// the room moves on to state 2; state 2: turn the handle (x 150..250, y 200..300) and
// the door opens. The rectangles overlap, so one tap in the overlap must move the room
// on by one state only. A pad slides in from below for three seconds and a bell rings
// after two and a half; both end with a touch sound, so their running on can be heard.
class LeverRoom : public room::RoomScene {
  public:
    using RoomScene::RoomScene;

  protected:
    void build() override {
        const std::string dir = "assets/doors/door" + std::to_string(number()) + "/";
        room::RoomArt art;
        art.states = room::statePictures(dir, {"1-room.jpg", "2-lever_down.jpg"});
        art.doorOpen = room::doorPicture(dir + "3-door_open.jpg");
        art.bar = room::inventoryBar();
        keep(art);
        Keys keys = makeKeys();
        for (auto& s : art.states) {
            attach(layer(std::move(s)), onTouchEnd([this](double x, double y) { touched(x, y); }));
        }
        layer(std::move(keys.home));
        layer(std::move(keys.hint));
        layer(std::move(art.inventoryGroup));
        engine::Image* pad = layer(engine::newImage(dir + "pad.png", 200, 100, 160, 600));
        layer(std::move(art.doorOpen));

        engine::Clock& clock = engine::Engine::current().clock();
        transitionStash["MVN"] = clock.tween(*pad, {.y = 240}, 3000, engine::Easing::Linear,
                                             [] { sfx::playTouchSound(); });
        timerStash["bell"] = clock.timer(2500, [] { sfx::playTouchSound(); });
    }

  private:
    void touched(double x, double y) {
        static constexpr room::HitRect lever{100, 200, 150, 250};
        static constexpr room::HitRect handle{150, 250, 200, 300};
        if (states()[0]->isVisible && lever.contains(x, y)) {
            sfx::playTouchSound();
            states()[0]->isVisible = false;
            states()[1]->isVisible = true;
        } else if (states()[1]->isVisible && handle.contains(x, y)) {
            sfx::playTouchSound();
            globals().exitPicture->isVisible = true;
        }
    }
};

// The room after it: one picture; like every room it removes the hidden scenes once on
// screen.
class Landing : public engine::Scene {
  public:
    void willShow() override {
        if (view().numChildren() == 0) {
            view().insert(room::roomPicture("assets/doors/door61/1-room.jpg"));
        }
    }
    void didShow() override { engine::Engine::current().scenes().removeHidden(); }
};

const engine::SceneRegistration leverRoom{room::sceneName(60),
                                          [] { return std::make_unique<LeverRoom>(60); }};
const engine::SceneRegistration landing{"level61", [] { return std::make_unique<Landing>(); }};

const std::string room60 = "assets/doors/door60/";
const json firstState = {room60 + "1-room.jpg",  "assets/home.png",      "assets/hint.png",
                         "assets/briefcase.jpg", "assets/briefcase.jpg", "assets/briefcase.jpg",
                         "assets/briefcase.jpg"};

class SkeletonRoom : public ::testing::Test {
  protected:
    // Room 60 stands in a game of 61 rooms, so that its door leads on to room 61.
    SkeletonRoom() : session(SessionOptions{dir.path(), "android", false}) { setRoomCount(61); }
    ~SkeletonRoom() override { setRoomCount(gameRooms); }

    // As the level select does: the room in play is set, then its scene is asked for.
    void enter(int levelInPlay) {
        globals().levelInPlay = levelInPlay;
        session.engine().scenes().gotoScene("level60");
        session.engine().settle();
    }
    json look() { return apptest::look(session); }
    void play(const std::string& lines) { apptest::play(session, lines); }
    bool shows(const std::string& image) {
        const json d = look();
        for (const json& i : d["images"]) {
            if (i == image) return true;
        }
        return false;
    }
    int touchSounds() { return look()["touchSounds"]; }

    const int gameRooms = roomCount();
    apptest::TempDir dir;
    GameSession session;
};

}  // namespace

// Entered with levelInPlay set, the room shows its first picture, the home key with the
// room number, the hint key and the empty bar; the screens left behind are destroyed.
TEST_F(SkeletonRoom, EnteringShowsTheRoom) {
    enter(60);
    const json d = look();
    EXPECT_EQ(d["scene"], "level60");
    EXPECT_EQ(d["levelInPlay"], 60);
    EXPECT_EQ(d["images"], firstState);
    EXPECT_EQ(d["texts"], json({"60"}));
    EXPECT_FALSE(session.engine().scenes().isBuilt("menu"));
}

// The hint key shows the hint of the room in play, read when the key is tapped; its one
// button only closes it.
TEST_F(SkeletonRoom, TheHintKeyShowsTheHintOfTheRoomInPlay) {
    for (int n : {1, 17, 26, 50}) {
        SCOPED_TRACE(n);
        enter(n);
        EXPECT_EQ(look()["texts"], json({std::to_string(n)}));
        play("tap 235 410");
        const json expected = {
            {{"title", "Hint"}, {"message", room::hintOf(n)}, {"buttons", {"OK"}}}};
        EXPECT_EQ(look()["alerts"], expected);
        EXPECT_NE(room::hintOf(n), "");
        play("alert 1");
        EXPECT_EQ(look()["alerts"], json::array());
        EXPECT_EQ(look()["images"], firstState);
        play("key back");  // out again, for the next room
    }
    enter(17);
    globals().levelInPlay = 18;
    play("tap 235 410");
    EXPECT_EQ(look()["alerts"][0]["message"], room::hintOf(18));
}

// Solving the room: an edge of a rectangle does nothing, one tap moves the room on by one
// state, the open door lies over everything; a tap on it raises lastLevelOpened (never
// lowering it), saves, and goes to the next room.
TEST_F(SkeletonRoom, TheOpenDoorLeadsOnAndSavesProgress) {
    struct Case {
        int before, after;
    } cases[] = {{1, 61}, {61, 61}, {75, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        gamesettings().lastLevelOpened = c.before;
        enter(60);
        const int sounds = touchSounds();
        play("tap 100 200\ntap 300 100");  // on the lever's edge; where the door will be
        EXPECT_EQ(look()["images"], firstState);
        EXPECT_EQ(touchSounds(), sounds);

        play("tap 175 225");  // in both rectangles
        EXPECT_TRUE(shows(room60 + "2-lever_down.jpg"));
        EXPECT_FALSE(shows(room60 + "1-room.jpg"));
        EXPECT_FALSE(shows(room60 + "3-door_open.jpg"));
        EXPECT_EQ(touchSounds(), sounds + 1);

        play("tap 175 225");
        EXPECT_EQ(look()["images"].back(), room60 + "3-door_open.jpg");
        EXPECT_EQ(look()["scene"], "level60");

        play("tap 300 100");
        const json d = look();
        EXPECT_EQ(d["scene"], "level61");
        EXPECT_EQ(d["levelInPlay"], 61);
        EXPECT_EQ(d["settings"]["lastLevelOpened"], c.after);
        EXPECT_EQ(apptest::readJson(dir / "settings.json")["lastLevelOpened"], c.after);
        EXPECT_EQ(d["images"], json({"assets/doors/door61/1-room.jpg"}));
        EXPECT_EQ(touchSounds(), sounds + 3);
        EXPECT_FALSE(session.engine().scenes().isBuilt("level60"));
        session.engine().scenes().gotoScene("menu");
        session.engine().settle();
    }
}

// A save that fails at the door does not stop the game: it goes on to the next room with
// the new progress in memory, tells the player once, and the old file stays whole.
TEST_F(SkeletonRoom, AFailedSaveAtTheDoorStillGoesOn) {
    const std::string before = apptest::readFile(dir / "settings.json");
    session.store().setWriteHook(
        [](int, const std::string&) -> engine::Status { return engine::Failure{"disk full"}; });
    enter(60);
    ::testing::internal::CaptureStderr();
    play("tap 175 225\ntap 175 225\ntap 175 225");
    const std::string said = ::testing::internal::GetCapturedStderr();
    const json d = look();
    EXPECT_EQ(d["scene"], "level61");
    EXPECT_EQ(d["settings"]["lastLevelOpened"], 61);
    ASSERT_EQ(d["alerts"].size(), 1u);
    EXPECT_EQ(d["alerts"][0]["buttons"], json({"OK"}));
    EXPECT_NE(said.find("(disk full)"), std::string::npos) << said;
    EXPECT_EQ(apptest::readFile(dir / "settings.json"), before);
}

// Leaving the room, by any way out, stops its tweens and timers and empties the registry:
// nothing of them is heard afterwards. Staying, both are heard.
TEST_F(SkeletonRoom, LeavingStopsItsTweensAndTimers) {
    struct Case {
        const char* way;
        const char* leave;
        const char* scene;
        int heardLater;
    } cases[] = {
        {"staying", "", "level60", 2},
        {"the back key", "key back", "menu", 0},
        {"the home key", "tap 290 410\nalert 2", "menu", 0},
        {"the door", "tap 175 225\ntap 175 225\ntap 175 225", "level61", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        enter(60);
        play("wait 500");
        EXPECT_FALSE(shows(room60 + "pad.png"));
        play(c.leave);
        EXPECT_EQ(look()["scene"], c.scene);
        if (*c.leave) {
            EXPECT_TRUE(transitionStash.empty());
            EXPECT_TRUE(timerStash.empty());
        }
        const int sounds = touchSounds();
        play("wait 4000");
        EXPECT_EQ(touchSounds(), sounds + c.heardLater);
        EXPECT_EQ(shows(room60 + "pad.png"), c.heardLater > 0);
        session.engine().scenes().gotoScene("menu");
        session.engine().settle();
    }
}

// The back key: the press is handled (the app stays open); the release goes to the menu
// while the room view shows, and otherwise only plays the touch sound.
TEST_F(SkeletonRoom, TheBackKey) {
    struct Case {
        const char* what;
        bool leverPulled, soundOn;
        const char* scene;
        int sounds;
    } cases[] = {
        {"room view showing", false, true, "menu", 0},
        {"room view hidden", true, true, "level60", 1},
        {"room view hidden, sound off", true, false, "level60", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gamesettings().soundOn = c.soundOn;
        enter(60);
        if (c.leverPulled) play("tap 175 225");
        const int sounds = touchSounds();
        const json before = look()["images"];
        play("key back");
        EXPECT_FALSE(session.engine().quitRequested());
        EXPECT_EQ(look()["scene"], c.scene);
        EXPECT_EQ(touchSounds(), sounds + c.sounds);
        if (std::string(c.scene) == "level60") {
            EXPECT_EQ(look()["images"], before);
        }
        session.engine().scenes().gotoScene("menu");
        session.engine().settle();
    }
}

// The home key, or the room number on it, asks before going to the menu; while it asks,
// the room does not change; "No, Thanks" leaves the room as it was.
TEST_F(SkeletonRoom, TheHomeKeyAsksFirst) {
    struct Case {
        double x, y;
        int button;
        const char* scene;
    } cases[] = {
        {290, 410, 1, "level60"},
        {290, 400, 1, "level60"},
        {290, 410, 2, "menu"},
        {290, 400, 2, "menu"},
    };
    const json prompt = {{{"title", "Main Menu"},
                          {"message", "Would you like to go back to main menu?"},
                          {"buttons", {"No, Thanks", "Yes"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + " button " + std::to_string(c.button));
        enter(60);
        const int sounds = touchSounds();
        play("tap " + std::to_string(c.x) + " " + std::to_string(c.y));
        EXPECT_EQ(look()["alerts"], prompt);
        play("tap 175 225");  // the lever, under the alert
        EXPECT_EQ(look()["images"], firstState);
        play("alert " + std::to_string(c.button));
        const json d = look();
        EXPECT_EQ(d["scene"], c.scene);
        EXPECT_EQ(d["alerts"], json::array());
        EXPECT_EQ(touchSounds(), sounds);
        if (c.button == 1) {
            EXPECT_EQ(d["images"], firstState);
        }
        session.engine().scenes().gotoScene("menu");
        session.engine().settle();
    }
}

// A room is built afresh on every visit: whatever was done last time, it starts in its
// first state.
TEST_F(SkeletonRoom, ReenteringStartsAfresh) {
    enter(60);
    play("tap 175 225");
    EXPECT_TRUE(shows(room60 + "2-lever_down.jpg"));
    play("tap 290 410\nalert 2");
    enter(60);
    EXPECT_EQ(look()["images"], firstState);
}
