// The picture tool: what a description asks for is what lands on disk, and a faulty
// description is refused with its file and line, before anything is drawn.

#include <cairo.h>
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tools/art/description.h"
#include "tools/art/tool.h"

namespace fs = std::filesystem;

namespace {

// A decoded picture with rows packed top to bottom and no padding, so PNG and JPEG files can be
// checked the same way. A file that could not be opened leaves the size at 0 by 0 and rgb empty.
struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // 3 bytes a pixel
    // The index is row times width plus column, times 3: in a 40 pixel wide picture, at(10, 10)
    // starts at byte (10 * 40 + 10) * 3 = 1230. The point has to lie inside the picture, since
    // nothing here checks it; an x past the right edge would land in the next row.
    std::array<int, 3> at(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// Cairo hands back a surface object even when the file is missing or broken, so the status decides
// whether there are pixels to copy, and the surface is destroyed on both paths.
Pixels readPng(const fs::path& file) {
    Pixels p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        p.width = cairo_image_surface_get_width(s);
        p.height = cairo_image_surface_get_height(s);
        // Cairo may pad its rows, so each row is found by the stride and not by width times 4.
        int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                // Cairo keeps a pixel as one 32-bit word in the machine's own byte order. Reading
                // the whole word and shifting gives red, green and blue on any machine; the top
                // byte, alpha or unused, is dropped.
                uint32_t v = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
                p.rgb.push_back((v >> 16) & 0xff);
                p.rgb.push_back((v >> 8) & 0xff);
                p.rgb.push_back(v & 0xff);
            }
    }
    cairo_surface_destroy(s);
    return p;
}

// A missing file comes back as an empty Pixels, which a size check then reports as 0 by 0.
Pixels readJpeg(const fs::path& file) {
    Pixels p;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return p;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, in);
    jpeg_read_header(&cinfo, TRUE);
    // This has to stand between reading the header, which sets the default output colour space,
    // and starting the decompression, which fixes it. It ensures three bytes a pixel, as the
    // buffer below assumes.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    // The output size is settled once decompression has started, so it is read here and not
    // before.
    p.width = static_cast<int>(cinfo.output_width);
    p.height = static_cast<int>(cinfo.output_height);
    p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // libjpeg advances output_scanline with each row it delivers, which both ends the loop and
        // places the next row: at width 57, row 2 starts at byte 2 * 57 * 3 = 342.
        JSAMPROW row = p.rgb.data() + static_cast<size_t>(cinfo.output_scanline) * p.width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(in);
    return p;
}

// Anything not ending in exactly ".png" is taken for a JPEG.
Pixels readImage(const fs::path& file) {
    return file.extension() == ".png" ? readPng(file) : readJpeg(file);
}

// Gives each test its own folder, named by process and test, so tests running side by side do not
// touch each other's files. SetUp clears the folder too, in case a run that was cut short left one
// behind.
class ArtTool : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("nimbleroot-art-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned.
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }
    // Runs the tool inside the test process and returns its status. Both streams are emptied
    // first, so after a second run err_ holds just that run's messages.
    int run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return art::runTool(args, out_, err_);
    }

    fs::path dir_;
    std::ostringstream out_, err_;
};

// A room with three states (the last one dropping the box) and two items of their own
// sizes, one of them a JPEG of an odd size.
const char* smallRoom = R"(# a test room
room 7
picture 1_room.jpg
  walls
  box: rect 100 200 100 200 fill=red line=none
picture 2_changed.jpg from 1_room.jpg
  box: rect 100 200 100 200 fill=blue line=none
picture 3_gone.jpg from 2_changed.jpg
  drop box
image item.png 40 40
  key 2 38 10 30
image note.jpg 57 31
  paper 1 56 1 30
)";

TEST_F(ArtTool, WritesEveryFileAtItsSizeAndTwice) {
    auto description = write("room7.txt", smallRoom);
    ASSERT_EQ(run({"--out", (dir_ / "out").string(), description.string()}), 0) << err_.str();
    // The five descriptions give ten files, each at its own size and at twice that. Pictures of a
    // room share one size, 384 by 402, while images bring their own; the odd 57 by 31 must become
    // exactly 114 by 62.
    struct Case {
        std::string file;
        int width, height;
    } cases[] = {
        {"1_room.jpg", 384, 402},       {"1_room@2x.jpg", 768, 804}, {"2_changed.jpg", 384, 402},
        {"2_changed@2x.jpg", 768, 804}, {"3_gone.jpg", 384, 402},    {"3_gone@2x.jpg", 768, 804},
        {"item.png", 40, 40},           {"item@2x.png", 80, 80},     {"note.jpg", 57, 31},
        {"note@2x.jpg", 114, 62},
    };
    for (const auto& c : cases) {
        Pixels p = readImage(dir_ / "out/assets/doors/door7" / c.file);
        EXPECT_EQ(p.width, c.width) << c.file;
        EXPECT_EQ(p.height, c.height) << c.file;
    }
}

// Content (150, 150) lies at picture (182, 172): 32 units in from the left, 22 down.
TEST_F(ArtTool, LaterStatesReplaceAndDropNamedElements) {
    auto description = write("room7.txt", smallRoom);
    ASSERT_EQ(run({"--out", (dir_ / "out").string(), description.string()}), 0) << err_.str();
    // x and y are pixels of the named file, so the same spot doubles in the @2x picture: (182,
    // 172) becomes (364, 344). The box covers x 132 to 232 in the plain picture, which puts x =
    // 100 well outside it.
    struct Case {
        std::string file;
        int x, y;
        std::array<int, 3> rgb;
    } cases[] = {
        {"1_room.jpg", 182, 172, {0xd8, 0x43, 0x3a}},  // red
        {"1_room@2x.jpg", 364, 344, {0xd8, 0x43, 0x3a}},
        {"2_changed.jpg", 182, 172, {0x3d, 0x6f, 0xd1}},  // blue
        {"3_gone.jpg", 182, 172, {0xd9, 0xd4, 0xcc}},     // the wall behind it
        {"1_room.jpg", 100, 172, {0xd9, 0xd4, 0xcc}},     // beside the box: wall
    };
    for (const auto& c : cases) {
        auto got = readImage(dir_ / "out/assets/doors/door7" / c.file).at(c.x, c.y);
        // JPEG is lossy, so a channel may be off by up to 8; the sample points lie far from any
        // edge, where the colours are flat.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.rgb[i], 8) << c.file << " channel " << i;
    }
}

// A shaded image has every colour multiplied by its shade.
TEST_F(ArtTool, ShadedImagesAreDrawnDarker) {
    auto description = write("shade.txt", R"(dir assets/shade
image full.jpg 20 20
  rect 0 20 0 20 fill=#c88040 line=none
image half.jpg 20 20 shade=0.5
  rect 0 20 0 20 fill=#c88040 line=none
)");
    ASSERT_EQ(run({"--out", (dir_ / "out").string(), description.string()}), 0) << err_.str();
    // Half of 0xc8, 0x80 and 0x40 (200, 128, 64) is 0x64, 0x40 and 0x20 (100, 64, 32). The
    // unshaded image shows that the fill arrives unchanged when no shade is given.
    const struct {
        std::string file;
        std::array<int, 3> rgb;
    } cases[] = {{"full.jpg", {0xc8, 0x80, 0x40}}, {"half.jpg", {0x64, 0x40, 0x20}}};
    for (const auto& c : cases) {
        auto got = readImage(dir_ / "out/assets/shade" / c.file).at(10, 10);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.rgb[i], 8) << c.file << " channel " << i;
    }
}

TEST_F(ArtTool, MalformedDescriptionsNameTheirFileAndLine) {
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"room 1\npicture a.jpg\n  dor 1 2 3 4\n", "bad.txt:3: unknown element \"dor\""},
        {"room 1\npicture a.jpg\n  rect 1 2 3\n", "bad.txt:3: rect needs 4 numbers, got 3"},
        {"room 1\npicture a.jpg\n\n  rect 1 2 3 4 fill=purplish\n",
         "bad.txt:4: unknown colour \"purplish\""},
        {"room 1\npicture a.jpg\n  door 1 2 3 4 ajar\n",
         "bad.txt:3: unknown word \"ajar\" for door"},
        {"room 1\npicture a.jpg\n  door 1 2 3 4 size=3\n",
         "bad.txt:3: unknown option \"size\" for door"},
        {"room 1\npicture a.jpg\n  rect 5 2 3 4\n",
         "bad.txt:3: rect rectangle is written x1 x2 y1 y2"},
        {"room 1\npicture a.jpg\n  text 1 2 \"open\n", "bad.txt:3: text has no closing quote"},
        {"room 1\npicture a.jpg\npicture b.jpg from c.jpg\n",
         "bad.txt:3: from c.jpg: no such picture"},
        {"room 1\npicture a.jpg\n  drop lever\n", "bad.txt:3: drop lever: no element of that name"},
        {"picture a.jpg\n", "bad.txt:1: picture needs a room line above it"},
        {"dir assets\nimage a.gif 4 4\n",
         "bad.txt:2: image needs a file name ending in .png or .jpg"},
        {"dir assets\nimage a.png 4\n", "bad.txt:2: image needs its width and height"},
        {"dir assets\nimage a.png 4 4 shade=2\n",
         "bad.txt:2: shade needs a number above 0 and at most 1, got \"2\""},
        {"dir assets\nimage a.png 4 4 dark\n",
         "bad.txt:2: after the size only \"from FILE\", \"shade=F\" and \"item\" may follow"},
        {"room 1\npicture a.jpg\npicture a.jpg\n",
         "bad.txt:3: a.jpg is described twice (first at line 2)"},
        {"rect 1 2 3 4\n", "bad.txt:1: rect outside a picture"},
        {"room 1\ndefine thing 10 10\n  rect 1 2 3 4\n", "bad.txt:2: define thing has no end"},
        {"room 1\npicture a.jpg\n  use thing 1 2 3 4\n",
         "bad.txt:3: no shape \"thing\" defined above"},
        {"dir ../outside\n", "bad.txt:1: dir needs one relative folder"},
        {"# nothing\n", "bad.txt:1: no picture or image described"},
    };
    for (const auto& c : cases) {
        try {
            art::parseDescription(c.text, "bad.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const art::DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << "got: " << e.what() << "\nwanted: " << c.message;
        }
    }
}

// All descriptions of a run are read before any is drawn: one fault anywhere leaves
// the pictures already on disk as they were.
TEST_F(ArtTool, AFaultyDescriptionLosesNothing) {
    auto good = write("room7.txt", smallRoom);
    auto bad = write("room8.txt", "room 8\npicture 1_room.jpg\n  walls\n  door 1 2 3\n");
    const auto out = (dir_ / "out").string();
    ASSERT_EQ(run({"--out", out, good.string()}), 0) << err_.str();
    const auto drawn = dir_ / "out/assets/doors/door7/1_room.jpg";
    const auto before = fs::last_write_time(drawn);
    const auto size = fs::file_size(drawn);

    // With item.png gone, any redraw of the good room would bring it back. That shows up even if a
    // rewritten picture had the same size and a time too close to tell apart.
    fs::remove(dir_ / "out/assets/doors/door7/item.png");
    // The good description comes first, so drawing one description at a time would be caught here.
    EXPECT_EQ(run({"--out", out, good.string(), bad.string()}), 1);
    EXPECT_NE(err_.str().find("room8.txt:4: door needs 4 numbers, got 3"), std::string::npos)
        << err_.str();
    EXPECT_FALSE(fs::exists(dir_ / "out/assets/doors/door7/item.png"));  // nothing was drawn
    EXPECT_FALSE(fs::exists(dir_ / "out/assets/doors/door8"));
    EXPECT_EQ(fs::last_write_time(drawn), before);
    EXPECT_EQ(fs::file_size(drawn), size);
}

TEST_F(ArtTool, AMissingDescriptionIsNamed) {
    EXPECT_EQ(run({"--check", (dir_ / "nowhere.txt").string()}), 1);
    EXPECT_NE(err_.str().find("nowhere.txt"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("cannot read"), std::string::npos) << err_.str();
}

TEST_F(ArtTool, TwoDescriptionsCannotDrawTheSameFile) {
    auto a = write("a.txt", "room 3\npicture 1.jpg\n  walls\n");
    auto b = write("b.txt", "room 3\n\npicture 1.jpg\n  walls\n");
    EXPECT_EQ(run({"--check", a.string(), b.string()}), 1);
    EXPECT_NE(err_.str().find("b.txt:3: assets/doors/door3/1.jpg is also described in"),
              std::string::npos)
        << err_.str();
}

// The game asks for files by these paths: "name.ext" and "name@2x.ext".
TEST(ArtPaths, DoubleResolutionNames) {
    // The mark goes before the extension, at the last dot of the file name. The a.b folder guards
    // against splitting at the first dot, and the long name against tripping over hyphens and
    // digits.
    struct Case {
        std::string path, twice;
    } cases[] = {
        {"assets/doors/door1/1_Door.jpg", "assets/doors/door1/1_Door@2x.jpg"},
        {"assets/numpad/0.png", "assets/numpad/0@2x.png"},
        {"assets/doors/door25/za3426-paper-airplane-pictures-and-templates-09.jpg",
         "assets/doors/door25/za3426-paper-airplane-pictures-and-templates-09@2x.jpg"},
        {"assets/a.b/c.png", "assets/a.b/c@2x.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(art::doubleResolutionPath(c.path), c.twice);
}

}  // namespace
