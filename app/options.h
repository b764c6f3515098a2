#pragma once

// The command line of the game.

#include <optional>
#include <string>

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string script;   // empty: standard input
    std::string dataDir;  // empty: the per-user default
    std::string platform = "android";
    bool adsOn = true;
};

// The parsed options, or an error message.
struct ParsedOptions {
    std::optional<Options> options;
    std::string error;
};

ParsedOptions parseOptions(int argc, const char* const* argv);
// The help text: the options, where progress is kept, the keys of the window.
std::string usage();
std::string versionText();
std::string defaultDataDir();
