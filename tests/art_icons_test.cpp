// The game's icon, drawn by the art tool at any size: the theme's sizes, the window's and
// the web page's.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <sstream>

#include "sdl_pixels.h"
#include "tools/art/icons.h"
#include "tools/art/tool.h"

namespace {

struct Argb {
    int a, r, g, b;
};

Argb at(cairo_surface_t* s, double fx, double fy) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int x = static_cast<int>(fx * (w - 1)), y = static_cast<int>(fy * (h - 1));
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

}  // namespace

// At every size the icon fills its square, with transparent rounded corners, the lit
// doorway warm and bright and the tile around it dark green.
TEST(ArtIcons, DrawnAtAnySize) {
    for (int size : {16, 22, 48, 128, 192, 512}) {
        SCOPED_TRACE(size);
        const art::Surface icon = art::drawIcon(size);
        EXPECT_EQ(cairo_image_surface_get_width(icon.get()), size);
        EXPECT_EQ(cairo_image_surface_get_height(icon.get()), size);
        EXPECT_EQ(at(icon.get(), 0, 0).a, 0) << "a corner";
        EXPECT_EQ(at(icon.get(), 1, 1).a, 0) << "a corner";
        const Argb light = at(icon.get(), 0.6, 0.4), tile = at(icon.get(), 0.12, 0.5);
        EXPECT_EQ(light.a, 255);
        EXPECT_GT(light.r, 200);
        EXPECT_GT(light.g, 160);
        EXPECT_LT(light.b, 150);
        EXPECT_EQ(tile.a, 255);
        EXPECT_GT(tile.g, tile.r);
        EXPECT_LT(tile.g, 140);
    }
}

// The tool writes one icon or a whole theme; a size it cannot draw is refused with status
// 2 and writes nothing.
TEST(ArtIcons, TheToolsIconCommands) {
    const auto dir = sdltest::tempDir("icons");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> files;  // under dir
    } cases[] = {
        {{"--icon", "192", (dir / "a/icon-192.png").string()}, 0, {"a/icon-192.png"}},
        {{"--icon-theme", (dir / "theme").string(), "game"},
         0,
         {"theme/hicolor/16x16/apps/game.png", "theme/hicolor/48x48/apps/game.png",
          "theme/hicolor/256x256/apps/game.png", "theme/hicolor/512x512/apps/game.png"}},
        {{"--icon", "0", (dir / "zero.png").string()}, 2, {}},
        {{"--icon", "4096", (dir / "big.png").string()}, 2, {}},
        {{"--icon", "12px", (dir / "px.png").string()}, 2, {}},
        {{"--icon", "64"}, 2, {}},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        EXPECT_EQ(art::runTool(c.args, out, err), c.status) << err.str();
        if (c.status != 0) {
            EXPECT_NE(err.str().find("nimbleroot-art: "), std::string::npos);
            if (c.args.size() == 3) EXPECT_FALSE(std::filesystem::exists(c.args[2]));
        }
        for (const std::string& f : c.files) {
            const sdltest::Surface png = sdltest::loadPng(dir / f);
            ASSERT_TRUE(png) << f;
            const int size = f.find("192") != std::string::npos
                                 ? 192
                                 : std::stoi(f.substr(f.find("hicolor/") + 8));
            EXPECT_EQ(png->w, size) << f;
            EXPECT_EQ(png->h, size) << f;
        }
    }
}
