#include "bench/soundserver.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "bench/process.h"

namespace bench {
namespace {
// The server's own variables, set afresh; the desktop's session bus is not its business.
bool inherited(const std::string& e) {
    for (const char* name : {"HOME=", "XDG_RUNTIME_DIR=", "PULSE_", "DBUS_SESSION_BUS_ADDRESS="}) {
        if (e.rfind(name, 0) == 0) return false;
    }
    return true;
}
}  // namespace

bool SoundServer::start(std::string& error) {
    const std::string program = findProgram("pulseaudio");
    if (program.empty()) {
        error = "pulseaudio is not installed (scripts/install-deps test installs it)";
        return false;
    }
    dir_ = freshDir("sound-server");
    const std::filesystem::path runtime = dir_ / "runtime", home = dir_ / "home";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    const std::filesystem::path socket = runtime / "native";
    std::vector<std::string> env;
    for (const std::string& e : environment()) {
        if (inherited(e)) env.push_back(e);
    }
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    env.push_back("PULSE_RUNTIME_PATH=" + (runtime / "pulse").string());
    env.push_back("PULSE_STATE_PATH=" + (runtime / "state").string());
    // Left without a client for a while (the benchmark died), it ends by itself.
    pid_ = startSilenced({program, "-n", "--daemonize=no", "--exit-idle-time=10", "--realtime=no",
                          "--high-priority=no", "--use-pid-file=no", "--disallow-exit",
                          // The sink first: once the socket is there, the server is whole.
                          "-L", "module-null-sink sink_name=bench rate=44100", "-L",
                          "module-native-protocol-unix auth-anonymous=1 socket=" + socket.string()},
                         env);
    if (pid_ < 0) {
        error = "cannot start " + program;
        return false;
    }
    for (int waited = 0; waited < 500; ++waited) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error = program + " ended at once (status " + std::to_string(status) + ")";
            return false;
        }
        if (std::filesystem::exists(socket)) {
            setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
            setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
            return true;
        }
        usleep(10000);
    }
    stop();
    error = program + " did not open its socket within 5 s";
    return false;
}

SoundServer::~SoundServer() { stop(); }

void SoundServer::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitAtMost(pid_, 3, status);
    }
    pid_ = -1;
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

}  // namespace bench
