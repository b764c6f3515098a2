// The icons: each square image of a description at every size asked, from the same
// drawing, and a wrong size or picture refused with what was wrong.

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/art/tool.h"

namespace fs = std::filesystem;

namespace {

// Runs the art tool in-process on small descriptions written to a scratch folder, then checks what
// it leaves on disk. One test asks for several sizes and samples the written pictures for size and
// colour. The other gives bad sizes or an oblong picture and expects a failing status, a telling
// message and no output folder. Both go from scratch to write to runArt, and each removes its
// folder at the end.
struct Outcome {
    int status;
    std::string err;
};

Outcome runArt(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = art::runTool(args, out, err);
    return {status, err.str()};
}

// The process id keeps test programs running at once apart, and a folder left by an earlier run is
// emptied first, so an old picture cannot pass for a new one.
fs::path scratch(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("nimbleroot-icons-" + std::to_string(getpid()) + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

fs::path write(const fs::path& dir, const std::string& text) {
    const fs::path file = dir / "icons.txt";
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return file;
}

// Width, height and the colour (0xRRGGBB) at a fraction of the picture.
struct Png {
    int width = 0, height = 0;
    uint32_t rgb = 0;
};

// A file that cannot be read gives a width and height of 0, so the size checks fail for a picture
// that was not written. Both fractions must stay below 1: at 1 the pixel would lie past the last
// column or row.
Png readPng(const fs::path& file, double fx, double fy) {
    Png p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        p.width = cairo_image_surface_get_width(s);
        p.height = cairo_image_surface_get_height(s);
        const int x = static_cast<int>(fx * p.width), y = static_cast<int>(fy * p.height);
        const unsigned char* row =
            cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        // Cairo keeps each pixel as a native-endian 32-bit word; the mask drops the top byte,
        // leaving 0xRRGGBB.
        p.rgb = reinterpret_cast<const uint32_t*>(row)[x] & 0xffffff;
    }
    cairo_surface_destroy(s);
    return p;
}

// The later blue rectangle covers the left half of the red one. At size 16, fraction 0.25 reads
// column 4, blue, and 0.75 reads column 12, red.
const char* twoIcons =
    "dir icons\n"
    "image app.png 64 64\n"
    "  rect 0 64 0 64 fill=#ff0000 line=none\n"
    "  rect 0 32 0 64 fill=#0000ff line=none\n"
    "image round.png 10 10\n"
    "  rect 0 10 0 10 fill=#00ff00 line=none\n";

}  // namespace

TEST(ArtPageIcons, EverySquareImageAtEverySize) {
    const fs::path dir = scratch("sizes");
    const fs::path description = write(dir, twoIcons);
    const Outcome r =
        runArt({"--page-icons", (dir / "out").string(), "16,192,512", description.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    struct Case {
        std::string file;
        int size;
        uint32_t left, right;
    };
    const std::vector<Case> cases = {
        {"app-16.png", 16, 0x0000ff, 0xff0000},     {"app-192.png", 192, 0x0000ff, 0xff0000},
        {"app-512.png", 512, 0x0000ff, 0xff0000},   {"round-16.png", 16, 0x00ff00, 0x00ff00},
        {"round-192.png", 192, 0x00ff00, 0x00ff00}, {"round-512.png", 512, 0x00ff00, 0x00ff00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Png left = readPng(dir / "out" / c.file, 0.25, 0.5);
        EXPECT_EQ(left.width, c.size);
        EXPECT_EQ(left.height, c.size);
        EXPECT_EQ(left.rgb, c.left) << "the same drawing at every size";
        EXPECT_EQ(readPng(dir / "out" / c.file, 0.75, 0.5).rgb, c.right);
    }
    fs::remove_all(dir);
}

TEST(ArtPageIcons, WrongSizesOrPicturesAreRefusedAndNothingIsWritten) {
    struct Case {
        std::string what, sizes, description, says;
    };
    // The messages quote the whole size list, not just the bad entry. The last case has a valid
    // size, so only the 64 by 32 picture can cause the refusal.
    const std::vector<Case> cases = {
        {"no number", "big", twoIcons, "not \"big\""},
        {"an empty size", "16,,32", twoIcons, "not \"16,,32\""},
        {"a negative size", "-16", twoIcons, "not \"-16\""},
        {"a size too large", "9000", twoIcons, "sizes go from 1 to 4096"},
        {"a picture that is not square", "32", "dir icons\nimage wide.png 64 32\n",
         "wide.png is not square"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = scratch("bad");
        const fs::path description = write(dir, c.description);
        const Outcome r =
            runArt({"--page-icons", (dir / "out").string(), c.sizes, description.string()});
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The test never creates this folder itself, so finding it would mean the tool had started
        // on its output before refusing.
        EXPECT_FALSE(fs::exists(dir / "out")) << "nothing is written";
        fs::remove_all(dir);
    }
}
