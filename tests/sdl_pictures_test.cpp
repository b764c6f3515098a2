// Pictures decoded ahead in idle time, side by side, and let go of with their scene: what
// the renderer then draws, read back from its pixels.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/firstframes.h"
#include "engine/sdl/pictures.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/windowloop.h"
#include "sdl_pixels.h"

using sdltest::pixel;
using sdltest::Rgb;

namespace {

// A software renderer on a surface, drawing at one pixel a unit.
struct Canvas {
    Canvas(std::vector<std::filesystem::path> roots, int decoders)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          painter(std::make_unique<engine::sdl::Renderer>(renderer, nullptr, std::move(roots),
                                                          decoders)) {}
    ~Canvas() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
    }
    Rgb at(int x, int y) const { return pixel(*surface, x, y); }
    void draw(const engine::Group& root) {
        painter->draw(root, engine::Viewport{});
        SDL_RenderPresent(renderer);
    }
    // Idle time until nothing is left to decode ahead (bounded, should it never end).
    void idle(const engine::Group& root) {
        for (int turn = 0; turn < 2000; ++turn) {
            if (!painter->decodeAhead(root, engine::sdl::PictureStore::nowMs() + 5)) return;
            SDL_Delay(1);
        }
        ADD_FAILURE() << "pictures were still being decoded ahead";
    }
    bool holds(const std::string& path) const {
        const auto held = painter->heldImages();
        return std::find(held.begin(), held.end(), path) != held.end();
    }
    sdltest::Surface surface;
    SDL_Renderer* renderer;
    std::unique_ptr<engine::sdl::Renderer> painter;
};

// SDL's video without a display, for a window loop, finding the game's files in a folder.
struct WindowVideo {
    explicit WindowVideo(const std::filesystem::path& assets) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        up = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (!up) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            up = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        }
        const char* before = std::getenv("NIMBLEROOT_ASSETS");
        if (before) saved = before;
        hadAssets = before != nullptr;
        setenv("NIMBLEROOT_ASSETS", assets.c_str(), 1);
    }
    ~WindowVideo() {
        if (hadAssets)
            setenv("NIMBLEROOT_ASSETS", saved.c_str(), 1);
        else
            unsetenv("NIMBLEROOT_ASSETS");
        if (up) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    WindowVideo(const WindowVideo&) = delete;
    WindowVideo& operator=(const WindowVideo&) = delete;
    bool up = false;
    bool hadAssets = false;
    std::string saved;
};

// A window on the engine, drawn once and then left idle until nothing is left to decode
// ahead; null, with the reason in error, when it does not open.
std::unique_ptr<engine::sdl::WindowLoop> idleWindow(engine::Engine& eng, std::string& error) {
    auto loop = std::make_unique<engine::sdl::WindowLoop>(
        engine::sdl::WindowOptions{.title = "test", .name = "test", .width = 320, .height = 480});
    if (!loop->open(error)) return nullptr;
    loop->attach(eng);
    loop->step();
    for (int turn = 0; turn < 300 && loop->painter()->decodingAhead(); ++turn) loop->step();
    return loop;
}

bool holds(const engine::sdl::WindowLoop& loop, const std::string& path) {
    const auto held = loop.painter()->heldImages();
    return std::find(held.begin(), held.end(), path) != held.end();
}

const Rgb red{255, 0, 0}, green{0, 200, 0}, blue{0, 0, 255};

}  // namespace

// A state picture held hidden is decoded in idle time, so the tap that shows it needs no
// decode on its frame; a missing one stays a placeholder. The same with decoding threads
// and without (the idle time of the renderer's own thread then does it).
TEST(SdlPictures, HiddenPicturesAreDecodedAheadAndShownWithoutADecode) {
    const auto dir = sdltest::tempDir("ahead");
    sdltest::writePng(dir / "assets/room.png", 40, 40, red);
    sdltest::writePng(dir / "assets/state2.png", 40, 40, green);
    for (int decoders : {0, 3}) {
        Canvas canvas({dir}, decoders);
        engine::Group root;
        root.insert(engine::newImage("assets/room.png", 40, 40, 50, 50));
        auto* state2 = root.insert(engine::newImage("assets/state2.png", 40, 40, 150, 50));
        auto* missing = root.insert(engine::newImage("assets/not-there.png", 40, 40, 250, 50));
        state2->isVisible = false;
        missing->isVisible = false;
        canvas.draw(root);
        canvas.idle(root);
        EXPECT_TRUE(canvas.holds("assets/state2.png")) << decoders << " decoders";
        EXPECT_FALSE(canvas.holds("assets/not-there.png")) << decoders << " decoders";

        state2->isVisible = true;
        missing->isVisible = true;
        canvas.draw(root);
        EXPECT_EQ(canvas.painter->decodesLastFrame(), 0) << decoders << " decoders";
        EXPECT_TRUE(canvas.at(150, 50).near(green)) << decoders << " decoders";
        EXPECT_TRUE(canvas.at(50, 50).near(red)) << decoders << " decoders";
        EXPECT_TRUE(canvas.at(250, 50).near({158, 158, 158})) << "the placeholder";
    }
}

// A picture outside the output (a pad waiting to slide in) does not hold up the frame: it
// is decoded in idle time and is ready when it comes in.
TEST(SdlPictures, PicturesOutsideTheOutputWaitForIdleTime) {
    const auto dir = sdltest::tempDir("outside");
    sdltest::writePng(dir / "assets/pad.png", 60, 60, blue);
    Canvas canvas({dir}, 1);
    engine::Group root;
    auto* pad = root.insert(engine::newImage("assets/pad.png", 60, 60, 160, 600));
    canvas.draw(root);
    EXPECT_FALSE(canvas.holds("assets/pad.png"));
    canvas.idle(root);
    EXPECT_TRUE(canvas.holds("assets/pad.png"));
    pad->y = 240;
    canvas.draw(root);
    EXPECT_EQ(canvas.painter->decodesLastFrame(), 0);
    EXPECT_TRUE(canvas.at(160, 240).near(blue));
}

// A frame that shows many pictures nobody decoded yet decodes them side by side, and each
// lands where it belongs.
TEST(SdlPictures, ManyNewPicturesOfOneFrameAreEachDrawnRight) {
    const auto dir = sdltest::tempDir("many");
    const Rgb colours[] = {red, green, blue, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
    for (int i = 0; i < 12; ++i) {
        sdltest::writePng(dir / ("assets/p" + std::to_string(i) + ".png"), 30, 30, colours[i % 6]);
    }
    Canvas canvas({dir}, 3);
    engine::Group root;
    for (int i = 0; i < 12; ++i) {
        root.insert(engine::newImage("assets/p" + std::to_string(i) + ".png", 30, 30,
                                     30 + 40 * (i % 6), 40 + 60 * (i / 6)));
    }
    canvas.draw(root);
    for (int i = 0; i < 12; ++i) {
        const int x = 30 + 40 * (i % 6), y = 40 + 60 * (i / 6);
        EXPECT_TRUE(canvas.at(x, y).near(colours[i % 6])) << "picture " << i;
    }
}

// A picture whose scene goes while it is still being decoded ahead is not kept, and the
// texture a destroyed scene lets go of shows the next picture, not the old one.
TEST(SdlPictures, WhatAGoneSceneHeldIsLetGoAndItsTexturesShowTheNewPictures) {
    const auto dir = sdltest::tempDir("gone");
    sdltest::writePng(dir / "assets/old.png", 40, 40, red);
    sdltest::writePng(dir / "assets/hidden.png", 40, 40, blue);
    sdltest::writePng(dir / "assets/new.png", 40, 40, green);
    Canvas canvas({dir}, 2);
    engine::Group root;
    auto* scene = root.insert(engine::newGroup());
    scene->insert(engine::newImage("assets/old.png", 40, 40, 100, 100));
    scene->insert(engine::newImage("assets/hidden.png", 40, 40, 200, 100))->isVisible = false;
    canvas.draw(root);
    canvas.painter->decodeAhead(root, 0);  // the hidden one is on its way
    root.clear();                          // the scene is destroyed
    auto* next = root.insert(engine::newGroup());
    next->insert(engine::newImage("assets/new.png", 40, 40, 100, 100));
    canvas.draw(root);
    canvas.idle(root);
    EXPECT_EQ(canvas.painter->heldImages(), (std::vector<std::string>{"assets/new.png"}));
    EXPECT_TRUE(canvas.at(100, 100).near(green));
    EXPECT_TRUE(canvas.at(200, 100).near({0, 0, 0}));
}

// A picture without transparency covers what is beneath it at full opacity and lets it
// through at half, whether drawn pixel for pixel or scaled.
TEST(SdlPictures, OpaquePicturesCoverOnlyAtFullOpacity) {
    const auto dir = sdltest::tempDir("opaque");
    std::filesystem::create_directories(dir / "assets");
    sdltest::Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 0, 200, 0));
    ASSERT_EQ(IMG_SavePNG(rgb.get(), (dir / "assets/plain.png").c_str()), 0);
    Canvas canvas({dir}, 1);
    engine::Group root;
    root.insert(engine::newRect(160, 240, 320, 480))->fill = {1, 0, 0, 1};
    struct Case {
        double x, size, alpha;
        Rgb seen;
    } cases[] = {
        {50, 40, 1, green},
        {120, 40, 0.5, {128, 100, 0}},  // pixel for pixel
        {200, 57, 1, green},
        {270, 57, 0.5, {128, 100, 0}},  // scaled
    };
    for (const Case& c : cases)
        root.insert(engine::newImage("assets/plain.png", c.size, c.size, c.x, 100))->alpha =
            c.alpha;
    canvas.draw(root);
    for (const Case& c : cases) {
        EXPECT_TRUE(canvas.at(static_cast<int>(c.x), 100).near(c.seen))
            << c.x << ": " << canvas.at(static_cast<int>(c.x), 100);
    }
}

// The window's loop uses its idle time: a picture the screen holds hidden is decoded and
// uploaded before anything shows it.
TEST(SdlPictures, TheWindowDecodesHiddenPicturesWhileIdle) {
    const auto dir = sdltest::tempDir("window-ahead");
    sdltest::writePng(dir / "assets/shown.png", 40, 40, red);
    sdltest::writePng(dir / "assets/later.png", 40, 40, green);
    const WindowVideo video(dir);
    ASSERT_TRUE(video.up) << SDL_GetError();
    {
        engine::Engine eng;
        eng.sceneLayer().insert(engine::newImage("assets/shown.png", 40, 40, 50, 50));
        eng.sceneLayer().insert(engine::newImage("assets/later.png", 40, 40, 150, 50))->isVisible =
            false;
        std::string error;
        const auto loop = idleWindow(eng, error);
        ASSERT_TRUE(loop) << error;
        EXPECT_TRUE(holds(*loop, "assets/later.png"));
        loop->detach();
    }
}

// Pictures ahead (the first frame of a scene likely to come next) are decoded in idle time
// after the tree's own, held while asked for, and let go of once not.
TEST(SdlPictures, PicturesAheadAreHeldWhileAskedFor) {
    const auto dir = sdltest::tempDir("pictures-ahead");
    sdltest::writePng(dir / "assets/here.png", 40, 40, red);
    sdltest::writePng(dir / "assets/next.png", 40, 40, green);
    sdltest::writePng(dir / "assets/other.png", 40, 40, blue);
    Canvas canvas({dir}, 2);
    engine::Group root;
    root.insert(engine::newImage("assets/here.png", 40, 40, 50, 50));
    canvas.painter->setPicturesAhead({"assets/next.png"});
    canvas.draw(root);
    canvas.idle(root);
    EXPECT_TRUE(canvas.holds("assets/next.png"));

    canvas.painter->setPicturesAhead({"assets/other.png"});
    canvas.idle(root);
    EXPECT_FALSE(canvas.holds("assets/next.png")) << "no longer asked for";
    EXPECT_TRUE(canvas.holds("assets/other.png"));

    // The next scene comes: what was ahead is on screen without a decode.
    root.clear();
    root.insert(engine::newImage("assets/other.png", 40, 40, 100, 100));
    canvas.draw(root);
    EXPECT_EQ(canvas.painter->decodesLastFrame(), 0);
    EXPECT_TRUE(canvas.at(100, 100).near(blue));
    EXPECT_FALSE(canvas.holds("assets/here.png"));
}

namespace {

// A scene of one picture, which says which scene is likely to come after it.
class Still : public engine::Scene {
  public:
    Still(std::string picture, std::vector<std::string> ahead)
        : picture_(std::move(picture)), ahead_(std::move(ahead)) {}
    void created() override { view().insert(engine::newImage(picture_, 40, 40, 160, 240)); }
    std::vector<std::string> scenesAhead() const override { return ahead_; }

  private:
    std::string picture_;
    std::vector<std::string> ahead_;
};

}  // namespace

// The window reads the table of first frames from the assets and, while a scene is on
// screen, makes ready the first frame of the scene it says comes next: going there then
// needs no decode.
TEST(SdlPictures, TheWindowMakesTheNextScenesFirstFrameReady) {
    const auto dir = sdltest::tempDir("window-next-scene");
    sdltest::writePng(dir / "assets/here.png", 40, 40, red);
    sdltest::writePng(dir / "assets/there.png", 40, 40, green);
    std::ofstream(dir / engine::FirstFrames::file) << "here\tassets/here.png\n"
                                                   << "there\tassets/there.png\n";
    const WindowVideo video(dir);
    ASSERT_TRUE(video.up) << SDL_GetError();
    {
        engine::SceneRegistry scenes;
        scenes.add("here", [] {
            return std::make_unique<Still>("assets/here.png", std::vector<std::string>{"there"});
        });
        scenes.add("there", [] {
            return std::make_unique<Still>("assets/there.png", std::vector<std::string>{});
        });
        engine::Engine eng(scenes);
        eng.scenes().gotoScene("here");
        eng.settle();
        std::string error;
        const auto loop = idleWindow(eng, error);
        ASSERT_TRUE(loop) << error;
        EXPECT_TRUE(holds(*loop, "assets/there.png"));

        eng.scenes().gotoScene("there");
        eng.settle();
        loop->step();
        EXPECT_EQ(loop->painter()->filesLastFrame().size(), 1u);
        EXPECT_EQ(loop->painter()->decodesLastFrame(), 0);
        loop->detach();
    }
}
