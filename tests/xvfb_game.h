#pragma once

// The real game played by a shell script on a virtual X display (Xvfb, no window
// manager), the way the window tests drive it with xdotool.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace xvfbtest {

inline bool installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " > /dev/null 2>&1").c_str()) == 0;
}

inline std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the game in DIR with its pictures folder DIR/pictures, and finds its window
// ($pid, $wid); "status.txt" says "no window" when none comes.
inline constexpr const char* startGame = R"sh(
set -u
mkdir -p config pictures
echo "XDG_PICTURES_DIR=\"$PWD/pictures\"" > config/user-dirs.dirs
XDG_CONFIG_HOME=$PWD/config "$GAME" --data-dir "$PWD/data" --ads off > out.txt 2> err.txt &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Nimbleroot$' | head -1)
if [ -z "$wid" ]; then kill $pid; echo "no window" > status.txt; exit 0; fi
)sh";

// Waits for the game to end and writes "status N" to "status.txt" ("still running" after
// ten seconds).
inline constexpr const char* awaitEnd = R"sh(
for i in $(seq 100); do kill -0 $pid 2> /dev/null || break; sleep 0.1; done
if kill -0 $pid 2> /dev/null; then kill $pid; echo "still running" > status.txt; exit 0; fi
wait $pid
echo "status $?" > status.txt
)sh";

// Runs the game in DIR on a 1024 by 768 screen: started, played by the script's xdotool
// commands, then awaited; returns the shell's status.
inline int play(const std::filesystem::path& dir, const char* script) {
    std::ofstream(dir / "play.sh") << startGame << script << awaitEnd;
    const std::string command = "cd '" + dir.string() + "' && env -u SDL_VIDEODRIVER GAME='" +
                                NIMBLEROOT_BINARY +
                                "' timeout 120 xvfb-run -a -s '-screen 0 1024x768x24' bash play.sh";
    return std::system(command.c_str());
}

}  // namespace xvfbtest
