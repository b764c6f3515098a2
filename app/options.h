#pragma once

// The command line of the game.

#include <optional>
#include <string>

struct Options {
    bool headless = false;
    bool help = false;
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
std::string usage();
std::string defaultDataDir();
