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
// Where progress is kept unless --data-dir says otherwise: $XDG_DATA_HOME/nimbleroot when
// that is an absolute path, else HOME's .local/share/nimbleroot, HOME being the one the
// password database has when it is unset. Empty when there is no home at all.
std::string defaultDataDir();
// The same from the two values; either may be null.
std::string dataDirFrom(const char* xdgDataHome, const char* home);
