// Texts are measured with the system font, in every backend alike.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/display.h"
#include "engine/sdl/font.h"
#include "engine/textmetrics.h"

// The tests run with the system font's metrics (see sdl_font_environment.cpp), as the
// game does headless and in the window.
TEST(SdlFont, TextsAreMeasuredWithTheSystemFont) {
    engine::sdl::SystemFont* font = engine::sdl::systemFont();
    ASSERT_NE(font, nullptr) << "DejaVu Sans is missing (Debian package fonts-dejavu-core)";
    EXPECT_EQ(&engine::fontMetrics(), font);
}

// Widths are the font's own: a narrow letter is narrower than a wide one, bold is wider,
// and a width scales with the size.
TEST(SdlFont, WidthsFollowTheGlyphs) {
    const engine::FontMetrics& m = engine::fontMetrics();
    EXPECT_LT(m.lineWidth("iiii", 20, false), m.lineWidth("WWWW", 20, false) / 2);
    EXPECT_GT(m.lineWidth("Guide", 20, true), m.lineWidth("Guide", 20, false));
    EXPECT_NEAR(m.lineWidth("Share", 40, false), 2 * m.lineWidth("Share", 20, false), 1e-9);
    EXPECT_NEAR(m.lineHeight(20, false), 20 * 1.164, 0.05);  // ascent plus descent
}

// A wrapped text breaks where the font's widths say, so a long message takes the lines
// it takes in the window.
TEST(SdlFont, WrappingUsesTheFontsWidths) {
    const std::string message = "Would you like to go back to main menu?";
    const engine::TextBlock block = engine::layoutText(message, 14, false, 240);
    ASSERT_EQ(block.lines.size(), 2u);
    for (const std::string& line : block.lines) {
        EXPECT_LE(engine::fontMetrics().lineWidth(line, 14, false), 240) << line;
    }
    EXPECT_EQ(block.lines[0] + " " + block.lines[1], message);
    // The first word of the second line did not fit on the first.
    const std::string firstWord = block.lines[1].substr(0, block.lines[1].find(' '));
    EXPECT_GT(engine::fontMetrics().lineWidth(block.lines[0] + " " + firstWord, 14, false), 240);
}

namespace {
// The file descriptors this process holds.
size_t openFiles() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}
}  // namespace

// A window resized through a hundred sizes asks for a hundred faces of each weight: no
// more than a few are kept, and none holds a file open.
TEST(SdlFont, FacesAreKeptWithinABoundAndHoldNoFile) {
    engine::sdl::SystemFont* font = engine::sdl::systemFont();
    ASSERT_NE(font, nullptr);
    const size_t filesBefore = openFiles();
    for (int size = 4; size < 104; ++size) {
        for (bool bold : {false, true}) EXPECT_NE(font->face(size, bold), nullptr) << size;
    }
    EXPECT_LE(font->facesOpen(), engine::sdl::SystemFont::facesKept);
    EXPECT_EQ(openFiles(), filesBefore);
}

// A face let go of and asked for again draws its glyphs as it did.
TEST(SdlFont, FaceOpenedAgainIsTheSame) {
    engine::sdl::SystemFont* font = engine::sdl::systemFont();
    ASSERT_NE(font, nullptr);
    struct Case {
        int size;
        bool bold;
    } cases[] = {{14, false}, {20, true}, {48, false}};
    for (const Case& c : cases) {
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        ASSERT_EQ(TTF_SizeUTF8(font->face(c.size, c.bold), "Level Select", &w1, &h1), 0);
        for (int other = 200; other < 220; ++other) font->face(other, !c.bold);
        ASSERT_EQ(TTF_SizeUTF8(font->face(c.size, c.bold), "Level Select", &w2, &h2), 0);
        EXPECT_EQ(w1, w2) << c.size;
        EXPECT_EQ(h1, h2) << c.size;
        EXPECT_GT(w1, 0);
    }
}

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The font with the outlines of its glyphs zeroed: it opens and measures, but draws
// nothing.
std::string withoutOutlines(std::string font) {
    const auto u16 = [&](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(font[at])) << 8 |
               static_cast<unsigned char>(font[at + 1]);
    };
    const auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
    for (size_t table = 0; table < u16(4); ++table) {
        const size_t record = 12 + 16 * table;
        if (font.compare(record, 4, "glyf") != 0) continue;
        const size_t offset = u32(record + 8), length = u32(record + 12);
        std::fill(font.begin() + static_cast<long>(offset),
                  font.begin() + static_cast<long>(offset + length), '\0');
    }
    return font;
}

}  // namespace

// A copy of the font that cannot be read, opened or drawn with is named once and passed
// over for the next in the list; with none left, texts are measured by an estimate.
TEST(SdlFont, AFontThatDoesNotWorkIsNamedAndTheNextOneUsed) {
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu";
    const std::filesystem::path regular = system / "DejaVuSans.ttf";
    if (!std::filesystem::exists(regular)) GTEST_SKIP() << "DejaVu Sans is missing";
    const std::string regularBytes = bytesOf(regular);
    const std::string boldBytes = bytesOf(system / "DejaVuSans-Bold.ttf");
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& dir)> make;
        const char* said;  // of the regular face
    } cases[] = {
        {"damaged",
         [](const std::filesystem::path& dir) {
             std::ofstream(dir / "DejaVuSans.ttf") << "no font at all";
             std::ofstream(dir / "DejaVuSans-Bold.ttf") << "no font at all";
         },
         "cannot be opened ("},
        {"with its glyphs' outlines zeroed",
         [&](const std::filesystem::path& dir) {
             std::ofstream(dir / "DejaVuSans.ttf", std::ios::binary)
                 << withoutOutlines(regularBytes);
             std::ofstream(dir / "DejaVuSans-Bold.ttf", std::ios::binary)
                 << withoutOutlines(boldBytes);
         },
         "draws none of the game's texts"},
        {"3 GB, sparse",
         [](const std::filesystem::path& dir) {
             for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
                 std::ofstream(dir / name) << "x";
                 std::filesystem::resize_file(dir / name, uintmax_t{3} << 30);
             }
         },
         "cannot be read (it has 3221225472 bytes, more than the 50 MB a font may have)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path ours = std::filesystem::temp_directory_path() /
                                           ("nimbleroot-font-" + std::to_string(::getpid()));
        std::filesystem::remove_all(ours);
        std::filesystem::create_directories(ours);
        c.make(ours);
        const std::string named =
            "the font \"" + (ours / "DejaVuSans.ttf").string() + "\" " + c.said;

        engine::sdl::FontSearch found = engine::sdl::SystemFont::search({ours, system});
        ASSERT_TRUE(found.font) << found.font.error();
        ASSERT_EQ(found.passedOver.size(), 1u);
        EXPECT_EQ(found.passedOver[0].rfind(named, 0), 0u) << found.passedOver[0];
        EXPECT_NE(found.passedOver[0].find("; the next one is tried"), std::string::npos);
        EXPECT_EQ((*found.font)->lineWidth("Share", 20, false),
                  engine::fontMetrics().lineWidth("Share", 20, false));

        const engine::sdl::FontSearch alone = engine::sdl::SystemFont::search({ours});
        ASSERT_FALSE(alone.font);
        EXPECT_EQ(alone.font.error(), "no copy of DejaVu Sans works");
        EXPECT_EQ(alone.passedOver, found.passedOver);
        std::filesystem::remove_all(ours);
    }
}
