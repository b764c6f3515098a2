#pragma once

// The window game's sound device. Looked for once the first frame is up; when there is
// none the game plays silent after one line, and a device that comes later is used from
// then on: one SDL reports (a device added), or one found by looking again every few
// seconds (a sound server started since). The device takes over what the game asked of
// the sound meanwhile, the menu's music above all.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine::sdl {

class SoundDevice {
  public:
    using Say = std::function<void(const std::string&)>;

    SoundDevice(Engine& engine, std::vector<std::filesystem::path> assetRoots, Say say,
                Uint32 lookEveryMs = 3000);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Looks for a device now; says so in one line when there is none.
    void open();
    // An event of the window's loop: a device added, the time to look again, or a device
    // fallen quiet, to be closed.
    void handle(const SDL_Event& event);
    bool present() const { return present_; }

  private:
    bool tryOpen(bool probeDrivers, std::string& error);
    void stopLooking();
    static Uint32 lookAgain(Uint32 interval, void* eventType);

    Engine& engine_;
    std::vector<std::filesystem::path> roots_;
    Say say_;
    Uint32 lookEveryMs_;
    Uint32 lookEvent_ = 0;
    SDL_TimerID timer_ = 0;
    bool holding_ = false;  // the audio subsystem kept up, so that SDL reports new devices
    bool present_ = false;
};

}  // namespace engine::sdl
