// Texts are measured with the system font, in every backend alike.

#include <gtest/gtest.h>

#include <filesystem>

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
