// What the renderer draws, read back from its pixels: the screenshot of a known scene,
// blending and effects, clipping, the double-resolution choice and when pictures are let go.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "engine/engine.h"
#include "engine/headless/driver.h"
#include "engine/letterbox.h"
#include "engine/sdl/font.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/window.h"
#include "sdl_pixels.h"

using sdltest::pixel;
using sdltest::Rgb;

namespace {

const Rgb black{0, 0, 0};

// A software renderer on a surface of its own, drawing with the asset roots given.
struct Canvas {
    Canvas(int w, int h, std::vector<std::filesystem::path> roots)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          painter(std::make_unique<engine::sdl::Renderer>(renderer, engine::sdl::systemFont(),
                                                          std::move(roots))) {}
    ~Canvas() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
    }
    Rgb at(int x, int y) const { return pixel(*surface, x, y); }
    void draw(const engine::Group& root, double scale = 1) {
        painter->draw(root, {scale, 0, 0});
        SDL_RenderPresent(renderer);
    }
    sdltest::Surface surface;
    SDL_Renderer* renderer;
    std::unique_ptr<engine::sdl::Renderer> painter;
};

}  // namespace

// The driver's screenshot of a scene built here: a missing picture drawn as a placeholder,
// a text, a rounded rect with its outline and a polygon turned by 45 degrees.
TEST(SdlScreenshot, KnownSceneHasItsPixelsWhereTheyMustBe) {
    engine::Engine engine;
    engine::Group& stage = engine.sceneLayer();
    stage.insert(engine::newImage("assets/not-there/picture.png", 100, 60, 70, 60));
    auto* text = stage.insert(engine::newText("Hello", 240, 60, 24));
    text->color = {1, 1, 1, 1};
    auto rounded = engine::newRoundedRect(90, 200, 120, 80, 20);
    rounded->fill = {0, 0.5, 1, 1};
    rounded->strokeColor = {1, 0, 0, 1};
    rounded->strokeWidth = 4;
    stage.insert(std::move(rounded));
    auto square = engine::newPolygon(240, 200, {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}});
    square->fill = {0, 1, 0, 1};
    square->rotation = 45;
    stage.insert(std::move(square));

    const auto dir = sdltest::tempDir("shot");
    const std::string file = (dir / "scene.png").string();
    engine::headless::Driver driver(engine, {{}, engine::sdl::screenshotWriter()});
    std::istringstream script("screenshot " + file + "\n");
    std::ostringstream out, err;
    ASSERT_EQ(driver.run(script, out, err), 0) << err.str();
    const sdltest::Surface shot = sdltest::loadPng(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 320);
    EXPECT_EQ(shot->h, 480);

    struct Case {
        const char* what;
        int x, y;
        Rgb colour;
    } cases[] = {
        {"placeholder inside", 70, 60, {158, 158, 158}},
        {"placeholder border", 20, 60, {77, 77, 77}},
        {"left of the placeholder", 17, 60, black},
        {"rounded rect fill", 90, 200, {0, 128, 255}},
        {"rounded rect outline, left side", 30, 200, {255, 0, 0}},
        {"rounded rect outline, bottom", 90, 240, {255, 0, 0}},
        {"inside the outline", 35, 200, {0, 128, 255}},
        {"cut off by the rounded corner", 32, 162, black},
        {"polygon centre", 240, 200, {0, 255, 0}},
        {"turned polygon reaches up past its unturned edge", 240, 163, {0, 255, 0}},
        {"turned polygon has left its unturned corner", 266, 226, black},
        {"background", 160, 400, black},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(pixel(*shot, c.x, c.y).near(c.colour))
            << c.what << " at " << c.x << "," << c.y << " is " << pixel(*shot, c.x, c.y) << ", not "
            << c.colour;
    }

    // The text's ink lies within its bounds, and there is ink.
    const engine::Bounds b = text->contentBounds();
    int inkInside = 0, inkOutside = 0;
    for (int y = 20; y < 100; ++y) {
        for (int x = 160; x < 320; ++x) {
            if (pixel(*shot, x, y).near(black, 40)) continue;
            const bool inside =
                x >= b.xMin - 1 && x <= b.xMax + 1 && y >= b.yMin - 1 && y <= b.yMax + 1;
            (inside ? inkInside : inkOutside) += 1;
        }
    }
    EXPECT_GT(inkInside, 50);
    EXPECT_EQ(inkOutside, 0);
}

TEST(SdlScreenshot, UnwritableFileIsTheDriversError) {
    engine::Engine engine;
    engine::headless::Driver driver(engine, {{}, engine::sdl::screenshotWriter()});
    std::istringstream script("wait 10\nscreenshot /nonexistent-folder/shot.png\n");
    std::ostringstream out, err;
    EXPECT_EQ(driver.run(script, out, err), 2);
    EXPECT_NE(err.str().find("line 2: screenshot: cannot write \"/nonexistent-folder/shot.png\""),
              std::string::npos)
        << err.str();
}

// Additive blending adds; exposure 1.2 brightens a picture, exposure 0 leaves it as it is;
// opacity mixes with what is beneath.
TEST(SdlRenderer, BlendingAndEffects) {
    const auto dir = sdltest::tempDir("effects");
    sdltest::writePng(dir / "assets/grey.png", 8, 8, {100, 100, 100});
    Canvas canvas(320, 480, {dir});
    engine::Group root;
    auto blue = engine::newRect(40, 40, 40, 40);
    blue->fill = {0, 0, 1, 1};
    root.insert(std::move(blue));
    auto red = engine::newRect(40, 40, 40, 40);
    red->fill = {1, 0, 0, 1};
    red->blendMode = engine::Blend::Add;
    root.insert(std::move(red));
    root.insert(engine::newImage("assets/grey.png", 40, 40, 120, 40))->effect =
        engine::Effect::exposure(0);
    root.insert(engine::newImage("assets/grey.png", 40, 40, 200, 40))->effect =
        engine::Effect::exposure(1.2);
    auto white = engine::newRect(280, 40, 40, 40);
    white->fill = {1, 1, 1, 1};
    white->alpha = 0.5;
    root.insert(std::move(white));
    canvas.draw(root);

    EXPECT_TRUE(canvas.at(40, 40).near({255, 0, 255})) << canvas.at(40, 40);
    EXPECT_TRUE(canvas.at(120, 40).near({100, 100, 100})) << canvas.at(120, 40);
    EXPECT_TRUE(canvas.at(200, 40).near({230, 230, 230}, 8)) << canvas.at(200, 40);
    EXPECT_TRUE(canvas.at(280, 40).near({128, 128, 128})) << canvas.at(280, 40);
}

// A vignette darkens a light dot towards its rim and leaves its centre.
TEST(SdlRenderer, VignetteDarkensTheRim) {
    Canvas canvas(320, 480, {});
    engine::Group root;
    auto dot = engine::newCircle(100, 100, 40);
    dot->fill = {1, 1, 0, 1};
    dot->effect = engine::Effect::vignette(0.8);
    root.insert(std::move(dot));
    canvas.draw(root);
    const Rgb centre = canvas.at(100, 100), rim = canvas.at(137, 100);
    EXPECT_TRUE(centre.near({255, 255, 0}, 10)) << centre;
    EXPECT_LT(rim.r, 110) << rim;
    EXPECT_GT(rim.r, 20) << rim;
}

// Lines have their width, and an image's outline straddles its edge.
TEST(SdlRenderer, LinesAndOutlines) {
    Canvas canvas(320, 480, {});
    engine::Group root;
    auto* line = root.insert(engine::newLine(20, 300, 300, 300));
    line->strokeColor = {1, 1, 1, 1};
    line->strokeWidth = 6;
    auto* framed = root.insert(engine::newImage("assets/none.png", 100, 100, 160, 120));
    framed->strokeWidth = 4;
    framed->strokeColor = {1, 0, 0, 1};
    canvas.draw(root);
    struct Case {
        int x, y;
        Rgb colour;
    } cases[] = {
        {160, 298, {255, 255, 255}},
        {160, 302, {255, 255, 255}},
        {160, 304, black},
        {160, 295, black},
        {18, 300, black},
        {110, 120, {255, 0, 0}},
        {108, 120, {255, 0, 0}},
        {111, 120, {255, 0, 0}},
        {107, 120, black},
        {160, 120, {158, 158, 158}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(canvas.at(c.x, c.y).near(c.colour))
            << c.x << "," << c.y << " is " << canvas.at(c.x, c.y) << ", not " << c.colour;
    }
}

// A line is as wide across its direction at every angle, and smooth: how much of a
// pixel column (a row, for steep lines) a white line covers on black, times the cosine
// of its slant, is its width; and its edges have shades between black and white.
TEST(SdlRenderer, LinesHaveTheirWidthAtEveryAngle) {
    const double pi = std::numbers::pi;
    for (const double width : {2.0, 5.0}) {
        for (const double degrees : {0.0, 20.0, 35.0, 45.0, 60.0, 80.0, 90.0}) {
            Canvas canvas(320, 480, {});
            engine::Group root;
            const double turn = degrees * pi / 180, dx = std::cos(turn), dy = std::sin(turn);
            auto* line = root.insert(
                engine::newLine(160 - 120 * dx, 240 - 120 * dy, 160 + 120 * dx, 240 + 120 * dy));
            line->strokeColor = {1, 1, 1, 1};
            line->strokeWidth = width;
            canvas.draw(root);
            const bool steep = degrees > 45;
            double covered = 0;
            int shaded = 0;
            for (int i = 0; i < 480; ++i) {
                const int x = steep ? std::min(i, 319) : 180, y = steep ? 260 : i;
                if (steep && i >= 320) break;
                const Rgb c = canvas.at(x, y);
                covered += c.r / 255.0;
                if (c.r > 25 && c.r < 230) ++shaded;
            }
            const double across = covered * (steep ? std::sin(turn) : std::cos(turn));
            EXPECT_NEAR(across, width, width * 0.15) << width << " wide at " << degrees << "°";
            if (degrees != 0 && degrees != 90) {
                EXPECT_GE(shaded, 1) << width << " wide at " << degrees << "° has hard edges";
            }
        }
    }
}

// A clipping group shows its children only inside its box, as the scroll view needs.
TEST(SdlRenderer, ClippedChildrenStayInTheBox) {
    Canvas canvas(320, 480, {});
    engine::Group root;
    auto* area = root.insert(engine::newGroup());
    area->clips = true;
    area->clip = {50, 50, 150, 150};
    auto big = engine::newRect(100, 100, 200, 200);
    big->fill = {1, 1, 1, 1};
    area->insert(std::move(big));
    canvas.draw(root);
    EXPECT_TRUE(canvas.at(100, 100).near({255, 255, 255}));
    EXPECT_TRUE(canvas.at(40, 100).near(black));
    EXPECT_TRUE(canvas.at(100, 160).near(black));
}

// In a window wider than the content, the room's picture (wider than the stage) reaches
// into the bars; the pad waiting off stage at x 520 does not show in the right-hand one.
TEST(SdlRenderer, TheBarsShowTheRoomNotWhatWaitsOffStage) {
    Canvas canvas(800, 480, {});  // bars of 240 either side
    engine::Group root;
    auto room = engine::newRect(160, 240, 384, 402);
    room->fill = {1, 0, 0, 1};
    root.insert(std::move(room));
    auto pad = engine::newRect(520 + 150, 240, 300, 350);
    pad->fill = {0, 0, 1, 1};
    root.insert(std::move(pad));
    canvas.painter->draw(root, engine::letterbox(800, 480));
    SDL_RenderPresent(canvas.renderer);
    EXPECT_TRUE(canvas.at(240 - 20, 240).near({255, 0, 0})) << "the room in the left-hand bar";
    EXPECT_TRUE(canvas.at(240 + 160, 240).near({255, 0, 0})) << "the room on the stage";
    for (int x : {240 + 360, 240 + 450, 790}) EXPECT_TRUE(canvas.at(x, 240).near(black)) << x;
}

// "name@2x.ext" is drawn once content is drawn at twice its size or more, and only if
// the file is there.
TEST(SdlRenderer, DoubleResolutionFileIsChosenByScale) {
    const auto dir = sdltest::tempDir("twice");
    sdltest::writePng(dir / "assets/both.png", 4, 4, {255, 0, 0});
    sdltest::writePng(dir / "assets/both@2x.png", 8, 8, {0, 0, 255});
    sdltest::writePng(dir / "assets/plain.png", 4, 4, {0, 255, 0});
    struct Case {
        std::string path;
        double scale;
        std::string file;
        Rgb colour;
    } cases[] = {
        {"assets/both.png", 1, "assets/both.png", {255, 0, 0}},
        {"assets/both.png", 1.9, "assets/both.png", {255, 0, 0}},
        {"assets/both.png", 2, "assets/both@2x.png", {0, 0, 255}},
        {"assets/both.png", 3, "assets/both@2x.png", {0, 0, 255}},
        {"assets/plain.png", 2, "assets/plain.png", {0, 255, 0}},
    };
    for (const Case& c : cases) {
        Canvas canvas(960, 1440, {dir});
        engine::Group root;
        root.insert(engine::newImage(c.path, 100, 100, 100, 100));
        canvas.draw(root, c.scale);
        EXPECT_EQ(canvas.painter->fileOf(c.path), (dir / c.file).string())
            << c.path << " at " << c.scale;
        const int p = static_cast<int>(100 * c.scale);
        EXPECT_TRUE(canvas.at(p, p).near(c.colour)) << c.path << " at " << c.scale;
    }
}

// A picture is read once while the tree names it, hidden or not, and let go once nothing
// in the tree names it any more.
TEST(SdlRenderer, PicturesAreHeldWhileTheTreeNamesThem) {
    const auto dir = sdltest::tempDir("held");
    sdltest::writePng(dir / "assets/a.png", 4, 4, {255, 0, 0});
    sdltest::writePng(dir / "assets/b.png", 4, 4, {0, 255, 0});
    Canvas canvas(320, 480, {dir});
    engine::Group root;
    auto* scene1 = root.insert(engine::newGroup());
    auto* scene2 = root.insert(engine::newGroup());
    scene1->insert(engine::newImage("assets/a.png", 10, 10, 10, 10));
    scene2->insert(engine::newImage("assets/b.png", 10, 10, 10, 10));
    canvas.draw(root);
    scene1->isVisible = false;  // a built scene off screen keeps its pictures
    canvas.draw(root);
    auto held = canvas.painter->heldImages();
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<std::string>{"assets/a.png", "assets/b.png"}));
    scene1->clear();  // the scene is destroyed
    canvas.draw(root);
    EXPECT_EQ(canvas.painter->heldImages(), (std::vector<std::string>{"assets/b.png"}));
}

// A file that is not a picture is drawn as a placeholder of the display size.
TEST(SdlRenderer, UndecodableFileIsAPlaceholder) {
    const auto dir = sdltest::tempDir("broken");
    std::filesystem::create_directories(dir / "assets");
    std::ofstream(dir / "assets/broken.png") << "not a picture";
    Canvas canvas(320, 480, {dir});
    engine::Group root;
    root.insert(engine::newImage("assets/broken.png", 50, 30, 100, 100));
    canvas.draw(root);
    EXPECT_TRUE(canvas.at(100, 100).near({158, 158, 158}));
    EXPECT_TRUE(canvas.at(100, 120).near(black));
    EXPECT_TRUE(canvas.painter->heldImages().empty());
}
