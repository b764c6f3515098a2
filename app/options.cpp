#include "app/options.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "app/buildconfig.h"

namespace {

// Options that take a value accept it as the next word or after "=" (--ads=off).
bool takesValue(const std::string& name) {
    // Each option whose branch in parseOptions calls value() has to be named here, or its "=" form
    // is refused.
    return name == "--script" || name == "--data-dir" || name == "--platform" || name == "--ads";
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::optional<std::string> attached;
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            attached = arg.substr(eq + 1);
            arg.erase(eq);
            if (!takesValue(arg)) return {std::nullopt, "\"" + arg + "\" takes no value"};
        }
        auto value = [&](std::string& into) {
            if (attached) {
                into = *attached;
                return !into.empty();
            }
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return !into.empty();
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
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
           "                  [--platform android|ios] [--ads on|off] [--version] [--help]\n"
           "\n"
           "  (no option)        play the game in a window\n"
           "  --headless         play from a script of input commands, without window or sound\n"
           "  --script FILE      read the commands from FILE (default: standard input)\n"
           "  --data-dir DIR     where settings.json is kept (created if missing)\n"
           "  --platform NAME    the platform the game believes it runs on (default android)\n"
           "  --ads on|off       start the advertising client (default on)\n"
           "  --version          print the version and end\n"
           "  --help             print this and end\n"
           "Every option with a value also takes it after \"=\" (--ads=off).\n"
           "\n"
           "Progress and the sound setting are kept in settings.json in\n"
           "  " +
           defaultDataDir() +
           "\n"
           "(the data folder: $XDG_DATA_HOME/nimbleroot when that is an absolute path,\n"
           "else ~/.local/share/nimbleroot), or in the folder given with --data-dir.\n"
           "\n"
           "Keys in the window:\n"
           "  mouse or finger    tap, hold and move to drag\n"
           "  mouse wheel        scroll the level select (also Page Up and Page Down)\n"
           "  Escape             answer an alert with the button that changes nothing\n"
           "                     (\"Later\", \"No, Thanks\", the only button), else the back key\n"
           "  Enter              press an alert's only or first button; enter the code on\n"
           "                     the number pad\n"
           "  0 to 9, Backspace  type on the number pad, clear it\n"
           "  F11                full screen on and off\n"
           "  F12                save a screenshot in the pictures folder (its path is printed)\n";
}

std::string versionText() { return std::string("nimbleroot ") + buildconfig::version + "\n"; }

std::string dataDirFrom(const char* xdgDataHome, const char* home) {
    // The XDG rules ignore a relative XDG_DATA_HOME; a relative HOME is no home either.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/nimbleroot";
    if (home && home[0] == '/') return std::string(home) + "/.local/share/nimbleroot";
    return "";
}

std::string defaultDataDir() {
    const char* home = std::getenv("HOME");
    std::string fromPasswords;
    if (!home || home[0] != '/') {
        // Started without HOME (by a service, or env -i): the home the system has for the user.
        std::vector<char> buffer(16384);
        struct passwd entry {};
        struct passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir)
            fromPasswords = found->pw_dir;
        home = fromPasswords.c_str();
    }
    return dataDirFrom(std::getenv("XDG_DATA_HOME"), home);
}
