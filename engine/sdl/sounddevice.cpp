#include "engine/sdl/sounddevice.h"

#include <cstdint>

#include "engine/sdl/audio.h"
#include "engine/sdl/quiet.h"

namespace engine::sdl {

SoundDevice::SoundDevice(Engine& engine, std::vector<std::filesystem::path> assetRoots, Say say,
                         Uint32 lookEveryMs)
    : engine_(engine),
      roots_(std::move(assetRoots)),
      say_(std::move(say)),
      lookEveryMs_(lookEveryMs),
      lookEvent_(SDL_RegisterEvents(1)) {}

SoundDevice::~SoundDevice() {
    stopLooking();
    if (holding_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::open() {
    std::string error;
    if (tryOpen(false, error)) return;
    if (say_) say_("no audio device (" + error + "); playing without sound");
    if (lookEvent_ != static_cast<Uint32>(-1) && lookEveryMs_ > 0)
        timer_ = SDL_AddTimer(lookEveryMs_, lookAgain,
                              reinterpret_cast<void*>(static_cast<uintptr_t>(lookEvent_)));
}

void SoundDevice::handle(const SDL_Event& event) {
    if (present_) {
        // A device fallen quiet is closed, so that silence wakes nothing.
        if (event.type == MixerAudio::quietEvent()) {
            if (auto* audio = dynamic_cast<MixerAudio*>(&engine_.audio())) audio->closeIfQuiet();
        }
        return;
    }
    const bool added = event.type == SDL_AUDIODEVICEADDED && event.adevice.iscapture == 0;
    const bool look = event.type == lookEvent_ && lookEvent_ != static_cast<Uint32>(-1);
    if (!added && !look) return;
    std::string error;
    // A device SDL reports is one its driver knows; the regular look also tries drivers
    // that had nothing to offer before.
    if (tryOpen(look, error) && say_) say_("an audio device is there now; playing with sound");
}

bool SoundDevice::tryOpen(bool probeDrivers, std::string& error) {
    {
        const QuietStandardError quiet;
        if (probeDrivers && holding_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            holding_ = false;
        }
        if (!holding_) holding_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    std::unique_ptr<MixerAudio> audio = MixerAudio::open(roots_, error, say_);
    if (!audio) return false;
    audio->takeOver(engine_.audio());
    engine_.setAudio(std::move(audio));
    present_ = true;
    stopLooking();
    if (holding_) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the device holds its own
    holding_ = false;
    return true;
}

void SoundDevice::stopLooking() {
    if (timer_) SDL_RemoveTimer(timer_);
    timer_ = 0;
}

Uint32 SoundDevice::lookAgain(Uint32 interval, void* eventType) {
    // On SDL's timer thread: only the loop's thread may touch the sound, so it is woken.
    // The event's type is all the timer holds, so that it never reaches a device gone.
    SDL_Event e{};
    e.type = static_cast<Uint32>(reinterpret_cast<uintptr_t>(eventType));
    SDL_PushEvent(&e);
    return interval;
}

}  // namespace engine::sdl
