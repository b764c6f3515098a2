#pragma once

// A PulseAudio server of the benchmark's own, as a player's desktop runs one: Debian's
// pulseaudio, with a private runtime folder, a null sink and no other module, stopped when
// this goes. This process's sound goes to it from then on (PULSE_SERVER, and SDL's
// pulseaudio driver).

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace bench {

class SoundServer {
  public:
    // Starts it and waits (a few seconds at most) until it takes clients; false, with the
    // reason, when it cannot.
    bool start(std::string& error);
    ~SoundServer();
    pid_t pid() const { return pid_; }

  private:
    void stop();
    pid_t pid_ = -1;
    std::filesystem::path dir_;
};

}  // namespace bench
