// The links the desktop is asked to open for the game's popups.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/links.h"

using engine::linkFor;
using engine::Opened;

// Every part of a mail is percent-encoded, so that nothing in a subject or body can end
// its part or start another.
TEST(SdlLinks, MailPartsArePercentEncoded) {
    struct Case {
        Opened opened;
        const char* link;
    } cases[] = {
        {{.kind = "mail", .to = "a@b.org", .subject = "Hi", .body = "Play it"},
         "mailto:a@b.org?subject=Hi&body=Play%20it"},
        {{.kind = "mail", .to = "", .subject = "Room 5 & 6?", .body = "a=b&c#d"},
         "mailto:?subject=Room%205%20%26%206%3F&body=a%3Db%26c%23d"},
        {{.kind = "mail", .to = "x?y@z", .subject = "", .body = "line1\nline2"},
         "mailto:x%3Fy@z?body=line1%0Aline2"},
        {{.kind = "mail", .to = "a@b", .subject = "Caf\xC3\xA9 100%", .body = ""},
         "mailto:a@b?subject=Caf%C3%A9%20100%25"},
        {{.kind = "mail", .to = "a@b", .subject = "", .body = ""}, "mailto:a@b"},
    };
    for (const Case& c : cases) EXPECT_EQ(linkFor(c.opened, "android"), c.link);
}

TEST(SdlLinks, SmsStoreAndPlainLinks) {
    struct Case {
        Opened opened;
        const char* platform;
        const char* link;
    } cases[] = {
        {{.kind = "sms", .body = "Try this: https://x.example/?a=1"},
         "android",
         "sms:?body=Try%20this%3A%20https%3A%2F%2Fx.example%2F%3Fa%3D1"},
        {{.kind = "store", .ios = "123456789", .android = "com.example.game"},
         "android",
         "https://play.google.com/store/apps/details?id=com.example.game"},
        {{.kind = "store", .ios = "123456789", .android = "com.example.game"},
         "ios",
         "https://apps.apple.com/app/id123456789"},
        {{.kind = "url", .url = "https://example.org/guide"}, "ios", "https://example.org/guide"},
    };
    for (const Case& c : cases) EXPECT_EQ(linkFor(c.opened, c.platform), c.link);
}

// A file's link is absolute, and a space, "#", "?" or "%" in a folder's name stays part of
// the path instead of ending it.
TEST(SdlLinks, FileLinksAreAbsoluteAndEncoded) {
    const std::filesystem::path cwd = std::filesystem::current_path();
    struct Case {
        std::filesystem::path file;
        std::string link;
    } cases[] = {
        {"/usr/share/nimbleroot/guide/index.html", "file:///usr/share/nimbleroot/guide/index.html"},
        {"/tmp/my games/#1?%/guide/index.html",
         "file:///tmp/my%20games/%231%3F%25/guide/index.html"},
        {"/opt/a/../b/./guide/index.html", "file:///opt/b/guide/index.html"},
        {"guide/index.html",
         "file://" + engine::percentEncode(cwd.string(), "/") + "/guide/index.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::fileLink(c.file), c.link) << c.file;
}
