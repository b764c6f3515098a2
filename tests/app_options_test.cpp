// The command line: the options of the game, and a clear error for anything else.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

// These tests hand parseOptions a count and an array of words, as main would get them, and look at
// the result: either options is set or error says what was wrong. A table first sorts command
// lines into accepted and rejected, then two tests check the values that the spaced and the "="
// forms produce, along with the defaults. The last test checks the help text for the words a
// player needs.
TEST(Options, TheCommandLine) {
    struct Case {
        std::vector<const char*> args;
        const char* error;  // what the message must mention; "" when the line is fine
    } cases[] = {
        {{}, ""},
        {{"--headless"}, ""},
        {{"--headless", "--script", "play.txt", "--data-dir", "/tmp/x"}, ""},
        {{"--headless", "--platform", "ios", "--ads", "off"}, ""},
        {{"--help"}, ""},
        {{"--frobnicate"}, "--frobnicate"},
        {{"--headless", "extra"}, "extra"},
        {{"--script"}, "--script"},
        {{"--data-dir"}, "--data-dir"},
        {{"--platform", "windows"}, "--platform"},
        {{"--platform"}, "--platform"},
        {{"--ads", "maybe"}, "--ads"},
        {{"-x"}, "-x"},
        {{"--version"}, ""},
        {{"--headless", "--ads=off", "--platform=ios", "--data-dir=/tmp/x"}, ""},
        {{"--script=play.txt"}, ""},
        {{"--ads=maybe"}, "--ads"},
        {{"--ads="}, "--ads"},
        {{"--data-dir="}, "--data-dir"},
        {{"--platform=windows"}, "--platform"},
        {{"--headless=yes"}, "--headless"},
        {{"--version=2"}, "--version"},
    };
    for (const Case& c : cases) {
        // The program's name takes the first place, so the case without arguments still passes a
        // count of 1.
        std::vector<const char*> argv{"nimbleroot"};
        std::string line;
        for (const char* a : c.args) {
            argv.push_back(a);
            line += std::string(" ") + a;
        }
        // Unlike main's argv, this array has no null pointer after its last word, so the parser
        // has to stop at the count.
        const ParsedOptions parsed = parseOptions(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(line);
        // An empty string marks a line that must be accepted. For the others only the mention of
        // the offending word is checked, so the rest of the message can be reworded freely.
        if (*c.error) {
            EXPECT_FALSE(parsed.options);
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        } else {
            EXPECT_TRUE(parsed.options) << parsed.error;
        }
    }
}

// What the options set.
TEST(Options, Values) {
    const char* argv[] = {"nimbleroot", "--headless", "--script", "play.txt", "--data-dir",
                          "/tmp/x",     "--platform", "ios",      "--ads",    "off"};
    // The count is written by hand and must equal the number of words in argv, the program's name
    // included.
    const ParsedOptions parsed = parseOptions(10, argv);
    // An ASSERT and not an EXPECT: it leaves the test here, before the next line would dereference
    // an empty optional.
    ASSERT_TRUE(parsed.options);
    const Options& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.script, "play.txt");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.platform, "ios");
    EXPECT_FALSE(o.adsOn);

    const char* plain[] = {"nimbleroot"};
    // Copied, not bound to a reference, because the ParsedOptions it comes from is gone at the end
    // of this statement.
    const Options d = *parseOptions(1, plain).options;
    EXPECT_FALSE(d.headless);
    EXPECT_EQ(d.platform, "android");
    EXPECT_TRUE(d.adsOn);
    EXPECT_EQ(d.script, "");
}

// A value after "=" sets what the value as the next word sets.
TEST(Options, ValuesAfterEquals) {
    const char* argv[] = {"nimbleroot",     "--ads=off",      "--data-dir=/tmp/a=b",
                          "--platform=ios", "--script=s.txt", "--version"};
    const ParsedOptions parsed = parseOptions(6, argv);
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Options& o = *parsed.options;
    EXPECT_FALSE(o.adsOn);
    // Only the first "=" separates the name from the value; the second one in /tmp/a=b belongs to
    // the path.
    EXPECT_EQ(o.dataDir, "/tmp/a=b");
    EXPECT_EQ(o.platform, "ios");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_TRUE(o.version);
}

// The help names every key of the window and where progress is kept.
TEST(Options, HelpNamesTheKeysAndTheDataFolder) {
    const std::string help = usage();
    for (const char* word : {"Escape", "Enter", "Backspace", "Page Up", "wheel", "F11", "F12",
                             "--version", "settings.json"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
    // The folder is asked of defaultDataDir rather than spelled out, so the test holds wherever
    // that function points.
    EXPECT_NE(help.find(defaultDataDir()), std::string::npos) << help;
}
