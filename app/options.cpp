#include "app/options.h"

#include <cstdlib>

ParsedOptions parseOptions(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--script") {
            if (!value(o.script)) return {std::nullopt, "--script needs a file"};
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return {std::nullopt, "--data-dir needs a directory"};
        } else if (arg == "--platform") {
            if (!value(v) || (v != "android" && v != "ios"))
                return {std::nullopt, "--platform takes android or ios"};
            o.platform = v;
        } else if (arg == "--ads") {
            if (!value(v) || (v != "on" && v != "off"))
                return {std::nullopt, "--ads takes on or off"};
            o.adsOn = v == "on";
        } else {
            return {std::nullopt, "unknown option \"" + arg + "\" (see --help)"};
        }
    }
    return {o, ""};
}

std::string usage() {
    return "usage: nimbleroot [--headless] [--script FILE] [--data-dir DIR]\n"
           "                  [--platform android|ios] [--ads on|off]\n"
           "\n"
           "  (no option)        play the game in a window\n"
           "  --headless         play from a script of input commands, without window or sound\n"
           "  --script FILE      read the commands from FILE (default: standard input)\n"
           "  --data-dir DIR     where settings.json is kept (created if missing)\n"
           "  --platform NAME    the platform the game believes it runs on (default android)\n"
           "  --ads on|off       start the advertising client (default on)\n";
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/nimbleroot";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/nimbleroot";
    }
    return ".nimbleroot";
}
