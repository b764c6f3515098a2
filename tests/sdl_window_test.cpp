// The window's loop without a screen: SDL's offscreen video driver gives a real window
// surface and real events, so clicks, keys and the letter-box are checked as they happen.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/windowloop.h"
#include "sdl_pixels.h"

using sdltest::pixel;
using sdltest::Rgb;

namespace {

class SdlWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        }
    }
    void TearDown() override {
        loop.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // A landscape window: the content is centred with bars left and right.
    void open(int w, int h) {
        loop = std::make_unique<engine::sdl::WindowLoop>(
            engine::sdl::WindowOptions{.title = "test", .name = "test", .width = w, .height = h});
        std::string error;
        ASSERT_TRUE(loop->open(error)) << error;
        loop->attach(eng);
    }
    void send(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        loop->handle(e);
    }
    void click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button = {SDL_MOUSEBUTTONDOWN,
                    0,
                    SDL_GetWindowID(loop->window()),
                    0,
                    SDL_BUTTON_LEFT,
                    SDL_PRESSED,
                    1,
                    0,
                    x,
                    y};
        send(e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        send(e);
    }
    void key(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.type = e.type;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = k;
        send(e);
    }
    sdltest::Surface windowPixels() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(loop->renderer(), &w, &h);
        sdltest::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_RenderReadPixels(loop->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                             s->pitch);
        return s;
    }

    engine::Engine eng;
    std::unique_ptr<engine::sdl::WindowLoop> loop;
};

}  // namespace

// A click in the window is a tap at the content point under it, bars or not.
TEST_F(SdlWindow, ClicksAreTapsInContentUnits) {
    open(800, 480);  // scale 1, bars of 240 left and right
    std::vector<engine::Point> taps;
    auto* target = eng.sceneLayer().insert(engine::newRect(160, 240, 320, 480));
    target->onTap = [&taps](const engine::TapEvent& e) {
        taps.push_back({e.x, e.y});
        return true;
    };
    click(240 + 50, 100);
    click(240 + 319, 479);
    click(100, 100);  // on the bar: outside the content, nothing there
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_DOUBLE_EQ(taps[0].x, 50);
    EXPECT_DOUBLE_EQ(taps[0].y, 100);
    EXPECT_DOUBLE_EQ(taps[1].x, 319);
    EXPECT_DOUBLE_EQ(taps[1].y, 479);
}

// The drawn window shows the content centred at its scale with black bars, and the
// same frame as the driver's screenshot.
TEST_F(SdlWindow, ContentIsLetterBoxedAndMatchesTheScreenshot) {
    open(480, 1000);  // scale 1.5: content 480 by 720, bars of 140 above and below
    auto* back = eng.sceneLayer().insert(engine::newRect(160, 240, 320, 480));
    back->fill = {0.2, 0.4, 0.6, 1};
    auto* corner = eng.sceneLayer().insert(engine::newRect(20, 20, 40, 40));
    corner->fill = {1, 1, 0, 1};
    ASSERT_TRUE(loop->drawIfChanged());
    EXPECT_FALSE(loop->drawIfChanged()) << "nothing changed, so nothing is drawn";
    const sdltest::Surface shown = windowPixels();
    ASSERT_EQ(shown->w, 480);
    struct Case {
        int x, y;
        Rgb colour;
    } cases[] = {
        {240, 70, {0, 0, 0}},      {240, 930, {0, 0, 0}},       // bars
        {5, 145, {255, 255, 0}},   {55, 195, {255, 255, 0}},    // the 40-unit corner square
        {65, 205, {51, 102, 153}}, {475, 855, {51, 102, 153}},  // the content beyond it
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(pixel(*shown, c.x, c.y).near(c.colour))
            << c.x << "," << c.y << " is " << pixel(*shown, c.x, c.y);
    }
    corner->x = 300;
    EXPECT_TRUE(loop->drawIfChanged());

    std::string error;
    auto offscreen = engine::sdl::Offscreen::create(error);
    ASSERT_TRUE(offscreen) << error;
    const sdltest::Surface shot = sdltest::argb(offscreen->draw(eng.stage()));
    EXPECT_TRUE(pixel(*shot, 300, 20).near({255, 255, 0}));
    EXPECT_TRUE(pixel(*shot, 20, 20).near({51, 102, 153}));
}

// Escape is the back key: pressed, then released. With nothing to handle it, the
// system's back action ends the game, and the loop with it.
TEST_F(SdlWindow, EscapeIsTheBackKey) {
    open(320, 480);
    std::vector<bool> presses;
    const engine::Handle listener = eng.addKeyListener([&presses](const engine::KeyEvent& e) {
        presses.push_back(e.down);
        return e.keyName == "back";
    });
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, false);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(loop->finished());
    eng.removeKeyListener(listener);
    key(SDLK_ESCAPE, true);
    EXPECT_TRUE(loop->finished());
}

// A finger on a touch screen is a touch, and only the first finger counts.
TEST_F(SdlWindow, FingersAreTouches) {
    open(640, 960);  // scale 2
    std::vector<engine::Phase> phases;
    std::vector<engine::Point> points;
    auto* target = eng.sceneLayer().insert(engine::newRect(160, 240, 320, 480));
    target->onTouch = [&](const engine::TouchEvent& e) {
        phases.push_back(e.phase);
        points.push_back({e.x, e.y});
        return true;
    };
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        send(e);
    };
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger is not a second touch
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.75f);
    using engine::Phase;
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Ended}));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].x, 80, 1e-3);
    EXPECT_NEAR(points[0].y, 240, 1e-3);
    EXPECT_NEAR(points[2].x, 160, 1e-3);
    EXPECT_NEAR(points[2].y, 360, 1e-3);
}

// F2 shows the overlay the game hands the window over everything, and hides it again; it
// takes no touches: a click on it reaches the scene beneath.
TEST_F(SdlWindow, F2TogglesTheGamesOverlay) {
    const auto overlay = [] {
        auto group = engine::newGroup();
        auto mark = engine::newRect(20, 20, 40, 40);
        mark->fill = {1, 0, 0, 1};
        group->insert(std::move(mark));
        return group;
    };
    loop = std::make_unique<engine::sdl::WindowLoop>(engine::sdl::WindowOptions{
        .title = "test", .name = "test", .width = 320, .height = 480, .overlay = overlay});
    std::string error;
    ASSERT_TRUE(loop->open(error)) << error;
    loop->attach(eng);
    auto* back = eng.sceneLayer().insert(engine::newRect(160, 240, 320, 480));
    back->fill = {0.2, 0.4, 0.6, 1};
    int taps = 0;
    back->onTap = [&taps](const engine::TapEvent&) {
        ++taps;
        return true;
    };
    const Rgb scene{51, 102, 153}, red{255, 0, 0};
    const struct {
        bool pressF2;
        Rgb corner;
    } steps[] = {{false, scene}, {true, red}, {true, scene}, {true, red}};
    for (const auto& step : steps) {
        if (step.pressF2) {
            key(SDLK_F2, true);
            key(SDLK_F2, false);
        }
        loop->drawIfChanged();
        const sdltest::Surface shown = windowPixels();
        EXPECT_TRUE(pixel(*shown, 20, 20).near(step.corner)) << pixel(*shown, 20, 20);
    }
    click(20, 20);
    EXPECT_EQ(taps, 1) << "the overlay took the click";
}

// A control held down by the mouse is drawn darker in the window, and as before once the
// button is let go; the driver's screenshot never shows the press.
TEST_F(SdlWindow, AControlHeldDownIsDrawnDarker) {
    open(320, 480);
    auto* back = eng.sceneLayer().insert(engine::newRect(160, 240, 320, 480));
    back->fill = {0.2, 0.4, 0.6, 1};
    auto control = engine::newImage("assets/no-such-control.png", 100, 100, 160, 240);
    control->onTouch = [](const engine::TouchEvent&) { return false; };
    eng.sceneLayer().insert(std::move(control));
    auto mouse = [this](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button = {type,
                    0,
                    SDL_GetWindowID(loop->window()),
                    0,
                    SDL_BUTTON_LEFT,
                    type == SDL_MOUSEBUTTONDOWN ? Uint8(SDL_PRESSED) : Uint8(SDL_RELEASED),
                    1,
                    0,
                    160,
                    240};
        send(e);
    };
    ASSERT_TRUE(loop->drawIfChanged());
    const Rgb before = pixel(*windowPixels(), 160, 240);
    const Rgb backdrop = pixel(*windowPixels(), 20, 20);
    mouse(SDL_MOUSEBUTTONDOWN);
    ASSERT_TRUE(loop->drawIfChanged()) << "the press is drawn at once";
    const Rgb held = pixel(*windowPixels(), 160, 240);
    EXPECT_LT(held.r + held.g + held.b, before.r + before.g + before.b - 30)
        << held << " against " << before;
    EXPECT_TRUE(pixel(*windowPixels(), 20, 20).near(backdrop)) << "only the control darkens";

    std::string error;
    auto offscreen = engine::sdl::Offscreen::create(error);
    ASSERT_TRUE(offscreen) << error;
    const sdltest::Surface shot = sdltest::argb(offscreen->draw(eng.stage()));
    EXPECT_TRUE(pixel(*shot, 160, 240).near(before)) << pixel(*shot, 160, 240);

    mouse(SDL_MOUSEBUTTONUP);
    ASSERT_TRUE(loop->drawIfChanged());
    EXPECT_TRUE(pixel(*windowPixels(), 160, 240).near(before));
}

// The window cannot be made smaller than 240 by 360.
TEST_F(SdlWindow, HasAMinimumSize) {
    open(480, 720);
    struct Case {
        int w, h, expectedW, expectedH;
    } cases[] = {
        {100, 100, 240, 360},
        {239, 500, 240, 500},
        {600, 359, 600, 360},
        {240, 360, 240, 360},
    };
    for (const Case& c : cases) {
        SDL_SetWindowSize(loop->window(), c.w, c.h);
        int w = 0, h = 0;
        SDL_GetWindowSize(loop->window(), &w, &h);
        EXPECT_EQ(w, c.expectedW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.expectedH) << c.w << "x" << c.h;
    }
}

// The window hands every link to the desktop and keeps none of them: a long session
// holds no list that grows with each link opened.
TEST_F(SdlWindow, OpenedLinksAreHandedOnAndNotKept) {
    eng.native().openURL("https://example.org/before");
    open(320, 480);
    std::vector<std::string> handed;
    // In the desktop's opener's place: the links it would have been given.
    eng.native().setOpenHandler([&handed](const engine::Opened& o) { handed.push_back(o.url); });
    for (int i = 0; i < 500; ++i) eng.native().openURL("https://example.org/" + std::to_string(i));
    EXPECT_TRUE(eng.native().opened().empty());
    ASSERT_EQ(handed.size(), 500u);
    EXPECT_EQ(handed.front(), "https://example.org/0");
    EXPECT_EQ(handed.back(), "https://example.org/499");
}

namespace {

// Offscreen pictures are drawn at the scale asked for (the guide's at twice the size a
// page shows them), and a scale that cannot be drawn is refused with the reason.
TEST(SdlOffscreen, DrawsAtItsScale) {
    engine::Group root;
    auto square = engine::newRect(300, 20, 20, 20);
    square->fill = {1, 1, 0, 1};
    root.insert(std::move(square));
    const struct Case {
        double scale;
        int width, height, x, y;  // a pixel inside the square
    } cases[] = {{1, 320, 480, 300, 20}, {2, 640, 960, 600, 40}, {1.5, 480, 720, 450, 30}};
    for (const Case& c : cases) {
        std::string error;
        auto offscreen = engine::sdl::Offscreen::create(error, c.scale);
        ASSERT_TRUE(offscreen) << error;
        const sdltest::Surface shot = sdltest::argb(offscreen->draw(root));
        EXPECT_EQ(shot->w, c.width) << c.scale;
        EXPECT_EQ(shot->h, c.height) << c.scale;
        EXPECT_TRUE(pixel(*shot, c.x, c.y).near({255, 255, 0})) << c.scale;
        const int left = c.x - static_cast<int>(12 * c.scale);  // beyond its left edge
        EXPECT_FALSE(pixel(*shot, left, c.y).near({255, 255, 0})) << c.scale;
    }
    std::string error;
    EXPECT_FALSE(engine::sdl::Offscreen::create(error, 0));
    EXPECT_NE(error.find("cannot draw at"), std::string::npos) << error;
}

}  // namespace
