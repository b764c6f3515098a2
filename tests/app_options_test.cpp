// The command line: the options of the game, and a clear error for anything else.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "app/options.h"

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
        {{"--data-dir", ""}, "--data-dir"},
        {{"--script", ""}, "--script"},
        {{"--platform=windows"}, "--platform"},
        {{"--headless=yes"}, "--headless"},
        {{"--version=2"}, "--version"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"nimbleroot"};
        std::string line;
        for (const char* a : c.args) {
            argv.push_back(a);
            line += std::string(" ") + a;
        }
        const ParsedOptions parsed = parseOptions(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(line);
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

// The data folder by the XDG rules: XDG_DATA_HOME only when it is an absolute path, else
// the home's .local/share; no home at all is none.
TEST(Options, TheDataFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/data", "/home/a", "/data/nimbleroot"},
        {nullptr, "/home/a", "/home/a/.local/share/nimbleroot"},
        {"", "/home/a", "/home/a/.local/share/nimbleroot"},
        {"data", "/home/a", "/home/a/.local/share/nimbleroot"},
        {"./data", "/home/a", "/home/a/.local/share/nimbleroot"},
        {"/data", nullptr, "/data/nimbleroot"},
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dataDirFrom(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

// Without HOME, the home is the one the password database has for the user, never the
// folder the game was started in.
TEST(Options, WithoutHomeTheDataFolderIsInThePasswordDatabasesHome) {
    const struct passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/') GTEST_SKIP() << "no home here";
    const std::string expected = std::string(entry->pw_dir) + "/.local/share/nimbleroot";
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative"}) {
        if (value)
            ::setenv("HOME", value, 1);
        else
            ::unsetenv("HOME");
        EXPECT_EQ(defaultDataDir(), expected) << (value ? value : "(unset)");
    }
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
    if (xdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// An empty --data-dir is no folder: one line and status 2, before anything is made.
TEST(Options, AnEmptyDataDirIsAUsageError) {
    const std::string command = std::string("d=$(mktemp -d) && cd \"$d\" && '") +
                                NIMBLEROOT_BINARY +
                                "' --headless --data-dir '' </dev/null 2>&1; s=$?; ls -A; cd /; "
                                "rm -rf \"$d\"; exit $s";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) said += buffer;
    const int status = ::pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(said, "nimbleroot: --data-dir needs a directory\n");
}
