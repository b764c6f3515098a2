// What the Guide button opens: the guide found beside the assets, or the build's address.

#include <gtest/gtest.h>

#include <fstream>

#include "app/guidelink.h"
#include "app_testing.h"
#include "engine/links.h"

namespace {

void writeFile(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "<!doctype html>\n";
}

}  // namespace

// The first root holding guide/index.html wins, as for the assets; a folder of that name or
// a guide/ without its index is no guide.
TEST(GuideLink, FirstRootWithTheIndexWins) {
    const apptest::TempDir dir;
    const auto bare = dir.path() / "bare", noIndex = dir.path() / "noindex",
               folder = dir.path() / "folder", first = dir.path() / "first",
               second = dir.path() / "second";
    std::filesystem::create_directories(bare / "assets");
    writeFile(noIndex / "guide" / "room01.html");
    std::filesystem::create_directories(folder / "guide" / "index.html");
    writeFile(first / "guide" / "index.html");
    writeFile(second / "guide" / "index.html");
    struct Case {
        std::vector<std::filesystem::path> roots;
        std::string link;
    } cases[] = {
        {{bare, noIndex, folder, first, second}, engine::fileLink(first / "guide/index.html")},
        {{second, first}, engine::fileLink(second / "guide/index.html")},
        {{bare, noIndex, folder}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(bundledGuideLink(c.roots), c.link);
}

TEST(GuideLink, TheBuildsAddressComesFirst) {
    struct Case {
        const char* configured;
        const char* bundled;
        const char* link;
    } cases[] = {
        {"", "file:///usr/share/nimbleroot/guide/index.html",
         "file:///usr/share/nimbleroot/guide/index.html"},
        {"", "guide/index.html", "guide/index.html"},
        {"https://example.org/walkthrough", "guide/index.html", "https://example.org/walkthrough"},
        {"https://example.org/walkthrough", "", "https://example.org/walkthrough"},
        {"", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(guideLinkFor(c.configured, c.bundled), c.link);
}
