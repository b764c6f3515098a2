// The guide's pages: what a stuck player sees first, and what only opens when asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/guide/site.h"

namespace {

std::vector<guide::RoomPage> twoRooms() {
    guide::RoomPage first{
        .number = 1,
        .hint = "Count the <bulbs> & \"read\" them.",
        .thumbnail = {"pictures/room01.jpg", "Room 1", 80, 120},
        .whereToLook = {{"pictures/room01-look1.jpg", "The lit bulbs", 160, 240}},
        .steps = {{"Open the keypad.", {"pictures/room01-step1.jpg", "1", 160, 240}},
                  {"Enter the code 3321.", {"pictures/room01-step2.jpg", "2", 160, 240}}}};
    guide::RoomPage second{
        .number = 2, .hint = "Look up.", .thumbnail = {"t2.jpg", "Room 2", 80, 120}};
    return {first, second};
}

// Gives the first place of what in page. A missing text fails the test but does not stop it: npos,
// the largest size_t, comes back and can upset the order checks that use it.
size_t at(const std::string& page, const std::string& what) {
    const size_t found = page.find(what);
    EXPECT_NE(found, std::string::npos) << what;
    return found;
}

// The third case has a bare & among quotes: escaping & after the quotes would turn &quot; into
// &amp;quot; and fail.
TEST(GuideSite, TextIsEscaped) {
    struct Case {
        const char* text;
        const char* html;
    } cases[] = {
        {"plain", "plain"},
        {"a < b > c", "a &lt; b &gt; c"},
        {"\"quoted\" & 'single'", "&quot;quoted&quot; &amp; &#39;single&#39;"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(guide::escapeHtml(c.text), c.html) << c.text;
}

// The hint shows at once; where to look and the solution each sit behind a disclosure of
// their own, the solution's steps in order after where to look.
TEST(GuideSite, RoomPageRevealsHelpInSteps) {
    const auto rooms = twoRooms();
    const std::string page = guide::roomPage(rooms, 0);
    const size_t hint = at(page, "Count the &lt;bulbs&gt; &amp; &quot;read&quot; them.");
    const size_t look = at(page, "<details class=\"look\">");
    const size_t solution = at(page, "<details class=\"solution\">");
    const size_t step1 = at(page, "Open the keypad.");
    const size_t step2 = at(page, "Enter the code 3321.");
    EXPECT_LT(hint, look);
    EXPECT_LT(look, at(page, "pictures/room01-look1.jpg"));
    EXPECT_LT(at(page, "pictures/room01-look1.jpg"), solution);
    EXPECT_LT(solution, step1);
    EXPECT_LT(step1, step2);
    // Comparing with the last closing tag shows that the steps end inside a disclosure rather than
    // after it.
    EXPECT_LT(step2, page.rfind("</details>"));
    EXPECT_EQ(page.find("<details open"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
}

// roomPage takes an index from 0 while files are numbered from 1 with two digits: index 0 is
// room01.html and links on to room02.html. The ends must not link to room00 or room03.
TEST(GuideSite, PagesLinkToTheirNeighboursAndTheIndex) {
    const auto rooms = twoRooms();
    const std::string first = guide::roomPage(rooms, 0), last = guide::roomPage(rooms, 1);
    EXPECT_NE(first.find("href=\"room02.html\""), std::string::npos);
    EXPECT_EQ(first.find("href=\"room00.html\""), std::string::npos);
    EXPECT_NE(last.find("href=\"room01.html\""), std::string::npos);
    EXPECT_EQ(last.find("href=\"room03.html\""), std::string::npos);
    for (const std::string& page : {first, last}) {
        EXPECT_NE(page.find("href=\"index.html\""), std::string::npos);
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
    }
}

// Every picture says its size, so that the page does not jump as it loads; every page
// describes itself; a clue's picture is captioned with what it shows.
TEST(GuideSite, PicturesAreSizedAndPagesDescribed) {
    const auto rooms = twoRooms();
    const std::string page = guide::roomPage(rooms, 0), index = guide::indexPage(rooms);
    EXPECT_NE(page.find("src=\"pictures/room01-step1.jpg\" alt=\"1\" width=\"160\" "
                        "height=\"240\""),
              std::string::npos);
    EXPECT_NE(index.find("src=\"pictures/room01.jpg\" alt=\"Room 1\" width=\"80\" "
                         "height=\"120\""),
              std::string::npos);
    EXPECT_NE(page.find("<figcaption>The lit bulbs</figcaption>"), std::string::npos);
    for (const std::string& p : {page, index}) {
        EXPECT_NE(p.find("<meta name=\"description\" content=\""), std::string::npos);
        size_t images = 0, sized = 0;
        for (size_t at = p.find("<img"); at != std::string::npos; at = p.find("<img", at + 1)) {
            ++images;
            const std::string tag = p.substr(at, p.find('>', at) - at);
            if (tag.find(" width=\"") != std::string::npos &&
                tag.find(" height=\"") != std::string::npos)
                ++sized;
        }
        EXPECT_EQ(sized, images);
    }
    // The index says what a room's page holds, in the order it holds it.
    EXPECT_LT(at(index, "Hint"), at(index, "Where to look"));
    EXPECT_LT(at(index, "Where to look"), at(index, "The whole solution"));
}

TEST(GuideSite, IndexListsEveryRoomWithItsPicture) {
    const std::string index = guide::indexPage(twoRooms());
    // Links are compared with links and pictures with pictures, so the layout within one entry
    // stays free.
    EXPECT_LT(at(index, "href=\"room01.html\""), at(index, "href=\"room02.html\""));
    EXPECT_LT(at(index, "pictures/room01.jpg"), at(index, "t2.jpg"));
}

}  // namespace
