// Picture files are read with limits: what a header claims is checked before anything is
// decoded, and a short, broken or oversized file ends as an error, never as a crash or
// a decode that does not end.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/display.h"
#include "engine/sdl/jpegbytes.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/picturefile.h"
#include "picture_fixtures.h"
#include "sdl_pixels.h"

namespace fx = picturefixture;
using engine::sdl::decodePictureBytes;
using engine::sdl::decodePictureFile;

namespace {

std::span<const unsigned char> bytesOf(const std::string& s) {
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG of one colour, as the game's tools write them.
std::string png(int w, int h, sdltest::Rgb c, bool withAlpha) {
    const auto dir = sdltest::tempDir("png-source");
    sdltest::writePng(dir / "p.png", w, h, c);
    if (withAlpha) return readFile(dir / "p.png");
    // The same without its alpha channel.
    sdltest::Surface rgba = sdltest::loadPng(dir / "p.png");
    sdltest::Surface rgb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0));
    IMG_SavePNG(rgb.get(), (dir / "q.png").c_str());
    return readFile(dir / "q.png");
}

struct Freed {
    engine::Result<engine::sdl::DecodedPicture> d;
    ~Freed() {
        if (d) SDL_FreeSurface(d->surface);
    }
    std::string why() const { return d ? "" : d.error(); }
};

}  // namespace

// Each hostile file is refused with its reason: the oversized ones from their headers
// alone, the broken ones where their bytes end or go wrong.
TEST(SdlPictureFiles, HostileFilesAreRefusedWithTheirReason) {
    std::string cutPng = fx::zeroPng(64, 64);
    cutPng.resize(cutPng.size() - 40);
    std::string zeroWide = fx::pngStart(0, 16) + fx::pngEnd();
    std::string nineTexts;
    for (int i = 0; i < 10; ++i) nineTexts += fx::textChunk(900000);
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"a 2 MB PNG of 23171 by 23171", fx::zeroPng(23171, 23171),
         "it claims 23171 by 23171 pixels, more than 8192 a side"},
        {"a PNG claiming 23170 by 23170", fx::pngClaiming(23170, 23170),
         "it claims 23170 by 23170 pixels, more than 8192 a side"},
        {"a PNG claiming 8193 by 1", fx::pngClaiming(8193, 1), "more than 8192 a side"},
        {"a PNG claiming 2000 by 2000", fx::pngClaiming(2000, 2000),
         "it claims 2000 by 2000 pixels, more than 3489792 in all"},
        {"a JPEG claiming 30000 by 30000", fx::jpegClaiming(30000, 30000),
         "it claims 30000 by 30000 pixels, more than 8192 a side"},
        {"a JPEG claiming 2000 by 2000", fx::jpegClaiming(2000, 2000), "more than 3489792 in all"},
        {"49 bytes: a chunk claiming more than the file has", fx::pngChunkBeyondTheEnd(),
         "a broken PNG"},
        {"a PNG cut short in its pixels", cutPng, "a broken PNG"},
        {"a PNG with 9 MB of texts", fx::withChunks(fx::zeroPng(16, 16), nineTexts),
         "a broken PNG: reached chunk/cache limits"},
        {"a PNG of no width", zeroWide, "a broken PNG"},
        {"a JPEG of its first three bytes", fx::jpeg(8, 8, 1, 2, 3).substr(0, 3), "a broken JPEG"},
        {"text", "not a picture", "neither a PNG nor a JPEG"},
        {"nothing", "", "neither a PNG nor a JPEG"},
    };
    EXPECT_EQ(fx::pngChunkBeyondTheEnd().size(), 49u);
    // The oversized PNG is a real one: made the same way at a size within the limits (its
    // compressed megabytes repeated), it decodes.
    Freed zeros{decodePictureBytes(bytesOf(fx::zeroPng(1000, 800)), SDL_PIXELFORMAT_ARGB8888)};
    EXPECT_TRUE(zeros.d) << zeros.why();
    for (const Case& c : cases) {
        Freed f{decodePictureBytes(bytesOf(c.bytes), SDL_PIXELFORMAT_ARGB8888)};
        ASSERT_FALSE(f.d) << c.what;
        EXPECT_NE(f.why().find(c.error), std::string::npos) << c.what << ": " << f.why();
    }
}

// The size a file claims is told without decoding it, for a picture within the limits
// and for one beyond them.
TEST(SdlPictureFiles, SizeIsReadFromTheHeader) {
    struct Case {
        std::string bytes;
        int w, h;
        bool within;
    } cases[] = {
        {fx::pngClaiming(300, 200), 300, 200, true},
        {fx::pngClaiming(23171, 23171), 23171, 23171, false},
        {fx::jpegClaiming(1136, 768), 1136, 768, true},
        {fx::jpegClaiming(30000, 30000), 30000, 30000, false},
    };
    for (const Case& c : cases) {
        const auto s = engine::sdl::readPictureSize(bytesOf(c.bytes));
        ASSERT_EQ(s.ok(), c.within) << (s ? "" : s.error());
        if (s) {
            EXPECT_EQ(s->width, c.w);
            EXPECT_EQ(s->height, c.h);
        } else {
            const std::string claim =
                "it claims " + std::to_string(c.w) + " by " + std::to_string(c.h) + " pixels";
            EXPECT_NE(s.error().find(claim), std::string::npos) << s.error();
        }
    }
}

// Pictures within the limits decode to their pixels in either of the renderers' layouts,
// and say whether anything of them lets through what is beneath.
TEST(SdlPictureFiles, PicturesDecodeToTheirPixels) {
    const sdltest::Rgb colour{200, 120, 40};
    std::string cutJpeg = fx::jpeg(64, 64, 200, 120, 40);
    const size_t scan = cutJpeg.find("\xff\xda");
    ASSERT_NE(scan, std::string::npos);
    cutJpeg.resize(scan + (cutJpeg.size() - scan) / 2);
    struct Case {
        const char* what;
        std::string bytes;
        bool opaque;
    } cases[] = {
        {"PNG with alpha", png(30, 20, colour, true), false},
        {"PNG without alpha", png(30, 20, colour, false), true},
        {"PNG with a 2 MB text, passed over",
         fx::withChunks(png(30, 20, colour, true), fx::textChunk(2 << 20)), false},
        {"JPEG", fx::jpeg(30, 20, 200, 120, 40), true},
        {"JPEG cut in the middle of its pixels: what it has, the rest grey", cutJpeg, true},
    };
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        for (const Case& c : cases) {
            Freed f{decodePictureBytes(bytesOf(c.bytes), format)};
            ASSERT_TRUE(f.d) << c.what << ": " << f.why();
            EXPECT_EQ(f.d->surface->format->format, format) << c.what;
            EXPECT_EQ(f.d->opaque, c.opaque) << c.what;
            sdltest::Surface argb = sdltest::argb(*f.d->surface);
            EXPECT_TRUE(sdltest::pixel(*argb, 1, 1).near(colour, 8))
                << c.what << ": " << sdltest::pixel(*argb, 1, 1);
        }
    }
}

// What stands where a picture file should be: nothing, a pipe (never waited on), a file
// larger than any picture may be.
TEST(SdlPictureFiles, OnlyPlainFilesOfAPicturesSizeAreRead) {
    const auto dir = sdltest::tempDir("picture-files");
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    writeFile(dir / "huge.png", fx::pngStart(16, 16));
    std::filesystem::resize_file(dir / "huge.png", engine::sdl::pictureFileLimit + 1);
    struct Case {
        const char* name;
        std::string error;
    } cases[] = {
        {"missing.png", "cannot open it: No such file or directory"},
        {"pipe.png", "not a plain file"},
        {"huge.png", "more than the 15007744 a picture may have"},
    };
    for (const Case& c : cases) {
        Freed f{decodePictureFile(dir / c.name, SDL_PIXELFORMAT_ARGB8888)};
        ASSERT_FALSE(f.d) << c.name;
        EXPECT_NE(f.why().find(c.error), std::string::npos) << c.name << ": " << f.why();
    }
}

// Drawn by the software renderer (as the headless driver's screenshot is), each hostile
// picture is a grey box, named once on standard error however often it is drawn.
TEST(SdlPictureFiles, HostilePicturesAreGreyBoxesNamedOnce) {
    const auto dir = sdltest::tempDir("hostile-assets");
    writeFile(dir / "assets/huge.png", fx::zeroPng(23171, 23171));
    writeFile(dir / "assets/huge.jpg", fx::jpegClaiming(30000, 30000));
    writeFile(dir / "assets/short.png", fx::pngChunkBeyondTheEnd());
    const char* before = std::getenv("NIMBLEROOT_ASSETS");
    const std::string saved = before ? before : "";
    setenv("NIMBLEROOT_ASSETS", dir.c_str(), 1);
    std::string error;
    std::unique_ptr<engine::sdl::Offscreen> screen = engine::sdl::Offscreen::create(error);
    if (before)
        setenv("NIMBLEROOT_ASSETS", saved.c_str(), 1);
    else
        unsetenv("NIMBLEROOT_ASSETS");
    ASSERT_TRUE(screen) << error;
    engine::Group root;
    const struct {
        const char* path;
        double y;
    } pictures[] = {{"assets/huge.png", 60}, {"assets/huge.jpg", 180}, {"assets/short.png", 300}};
    for (const auto& p : pictures) root.insert(engine::newImage(p.path, 80, 60, 160, p.y));
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) {
        const SDL_Surface& drawn = screen->draw(root);
        for (const auto& p : pictures) {
            EXPECT_TRUE(sdltest::pixel(drawn, 160, static_cast<int>(p.y)).near({158, 158, 158}))
                << p.path << ": " << sdltest::pixel(drawn, 160, static_cast<int>(p.y));
        }
    }
    const std::string said = testing::internal::GetCapturedStderr();
    for (const auto& p : pictures) {
        const std::string line = "picture \"" + (dir / p.path).string() + "\": ";
        const size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << said;
        EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "named twice:\n" << said;
    }
    EXPECT_NE(said.find("huge.png\": it claims 23171 by 23171 pixels"), std::string::npos) << said;
}

// The driver's screenshot of the menu drawn with hostile pictures in the game's place:
// the game ends as the script says, the screenshot is written, and each file is named.
TEST(SdlPictureFiles, HeadlessScreenshotOfHostilePictures) {
    const auto dir = sdltest::tempDir("hostile-menu");
    writeFile(dir / "assets/background.jpg", fx::jpegClaiming(30000, 30000));
    writeFile(dir / "assets/play.png", fx::zeroPng(23171, 23171));
    writeFile(dir / "assets/speaker.png", fx::pngChunkBeyondTheEnd());
    writeFile(dir / "script.txt", "screenshot " + (dir / "shot.png").string() + "\nquit\n");
    // Bounded, so that a decode that never ends fails the test instead of holding it.
    const std::string command = "cd '" + dir.string() + "' && NIMBLEROOT_ASSETS='" + dir.string() +
                                "' timeout 120 '" NIMBLEROOT_BINARY
                                "' --headless --ads off --data-dir data --script script.txt" +
                                " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(dir / "err.txt");
    EXPECT_TRUE(sdltest::loadPng(dir / "shot.png"));
    const std::string said = readFile(dir / "err.txt");
    for (const char* file : {"background.jpg", "play.png", "speaker.png"}) {
        const std::string line = "picture \"" + (dir / "assets" / file).string() + "\": ";
        EXPECT_NE(said.find(line), std::string::npos) << said;
    }
}

#ifdef NIMBLEROOT_ASSET_ROOT
// The limits leave room for every picture the game ships, "@2x" files and all.
TEST(SdlPictureFiles, EveryPictureOfTheGameIsWithinTheLimits) {
    const std::filesystem::path assets = std::filesystem::path(NIMBLEROOT_ASSET_ROOT) / "assets";
    bool any = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".png" && ext != ".jpg") continue;
        any = true;
        EXPECT_LE(static_cast<int64_t>(entry.file_size()), engine::sdl::pictureFileLimit)
            << entry.path();
        const auto s = engine::sdl::readPictureSize(bytesOf(readFile(entry)));
        EXPECT_TRUE(s) << entry.path() << ": " << (s ? "" : s.error());
    }
    EXPECT_TRUE(any) << "no picture under " << assets << ": build the game's assets first";
}
#endif

// A picture encoded for the guide's pages reads back as the same picture: its size, and
// its flat colours within what a JPEG keeps.
TEST(SdlPictureFiles, GuideJpegsReadBack) {
    sdltest::Surface picture(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(picture);
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGB(picture->format, 40, 90, 200));
    const SDL_Rect half{32, 0, 32, 48};
    SDL_FillRect(picture.get(), &half, SDL_MapRGB(picture->format, 230, 200, 30));
    std::string jpeg;
    ASSERT_TRUE(engine::sdl::encodeJpeg(*picture, 46, jpeg)) << jpeg;
    const std::span<const unsigned char> bytes = bytesOf(jpeg);
    const auto size = engine::sdl::readPictureSize(bytes);
    ASSERT_TRUE(size) << size.error();
    EXPECT_EQ(size->width, 64);
    EXPECT_EQ(size->height, 48);
    const auto back = decodePictureBytes(bytes, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(back) << back.error();
    const sdltest::Surface decoded(back->surface);
    EXPECT_TRUE(sdltest::pixel(*decoded, 8, 24).near({40, 90, 200}, 12));
    EXPECT_TRUE(sdltest::pixel(*decoded, 56, 24).near({230, 200, 30}, 12));
}
