// Words from outside quoted in a message line: plain text stays as it is, anything a
// terminal would act on is escaped, and a long word is cut.

#include <gtest/gtest.h>

#include <string>

#include "engine/quote.h"

TEST(Quote, EscapesWhatATerminalWouldActOnAndCutsLongWords) {
    struct Case {
        std::string text;
        size_t most;
        std::string quoted;
    } cases[] = {
        {"tap", 80, "\"tap\""},
        {"", 80, "\"\""},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\xaa", 80,
         "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\xaa\""},
        {"a\"b\\c", 80, "\"a\\\"b\\\\c\""},
        {"\n\t\r\x1b[31m\x7f", 80, "\"\\n\\t\\r\\x1b[31m\\x7f\""},
        {std::string("a\0b", 3), 80, "\"a\\x00b\""},
        {"\xc2\x85\xc2\x9b", 80, "\"\\u0085\\u009b\""},  // C1 controls
        {"\xff\xc0\x80\xed\xa0\x80\xe2\x82", 80,         // not UTF-8
         "\"\\xff\\xc0\\x80\\xed\\xa0\\x80\\xe2\\x82\""},
        {"\xf4\x90\x80\x80", 80, "\"\\xf4\\x90\\x80\\x80\""},  // beyond U+10FFFF
        {std::string(81, 'w'), 80, "\"" + std::string(80, 'w') + "...\""},
        {std::string(80, 'w'), 80, "\"" + std::string(80, 'w') + "\""},
        {"\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\"\xc3\xa9\xc3\xa9...\""},  // characters, not bytes
        {"\x01\x02\x03", 2, "\"\\x01\\x02...\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::quoted(c.text, c.most), c.quoted) << c.quoted;
    }
}
