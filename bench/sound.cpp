// Sound: the game at its menu in a window, with its real sound device on a real sound
// server that the benchmark starts for itself (PulseAudio on a null sink, bench/soundserver.h)
// and stops at the end. Left alone for 10 s once settled, with the sound off and again
// with the music on, it is measured by the wake-ups a second of every thread of the game
// (ended ones too) and of every thread of the server; the limits are a music player's.
// While the music plays, touch sounds are played as a tap plays them, and timed from the
// play to the first buffer of the device that holds them, plus the one buffer the server
// keeps queued ahead of it.

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

#include "app/sfx.h"
#include "bench/figures.h"
#include "bench/process.h"
#include "bench/soundserver.h"
#include "bench/windowgame.h"
#include "engine/sdl/audio.h"

namespace {

double now() { return engine::sdl::PictureStore::nowMs(); }

struct Cost {
    double gameWakeUps = 0, serverWakeUps = 0;  // a second
    bool musicDevice = false, promptDevice = false;
};

// The moment the device for sounds played once first mixed a sound, after the play.
std::atomic<double> firstSounding{0};
void listen(void*, const Uint8* mixed, int length) {
    if (firstSounding.load() != 0) return;
    const auto* s = reinterpret_cast<const Sint16*>(mixed);
    if (std::any_of(s, s + length / 2, [](Sint16 v) { return v != 0; })) firstSounding = now();
}

engine::sdl::MixerAudio* device(bench::WindowGame& game) {
    return dynamic_cast<engine::sdl::MixerAudio*>(&game.engine().audio());
}

Cost leaveAlone(bench::WindowGame& game, int server, double ms) {
    const uint64_t game0 = bench::processWakeUps(), server0 = bench::wakeUpsOf(server);
    const double t = now();
    game.runFor(ms);
    const double s = (now() - t) / 1000;
    Cost c{static_cast<double>(bench::processWakeUps() - game0) / s,
           static_cast<double>(bench::wakeUpsOf(server) - server0) / s};
    if (auto* audio = device(game)) {
        c.musicDevice = audio->musicDeviceOpen();
        c.promptDevice = audio->promptDeviceOpen();
    }
    return c;
}

// The latest a touch sound was heard after its play, in ms; negative when one never was.
double touchLatencyMs(bench::WindowGame& game, int touches) {
    engine::sdl::MixerAudio* audio = device(game);
    if (!audio) return -1;
    audio->prompt().listen(listen, nullptr);
    double worst = 0;
    for (int n = 0; n < touches; ++n) {
        firstSounding = 0;
        const double played = now();
        sfx::playTouchSound();
        while (firstSounding.load() == 0 && now() - played < 1000) game.runFor(1);
        const double heard = firstSounding.load();
        if (heard == 0) {
            worst = -1;
            break;
        }
        const double queued =
            1000.0 * engine::sdl::PromptOutput::bufferFrames / engine::sdl::soundFormat.rate;
        worst = std::max(worst, heard - played + queued);
        game.runFor(400);  // a person's next tap
    }
    audio->prompt().listen(nullptr, nullptr);
    return worst;
}

Cost run(bool soundOn, int server, double& touchMs) {
    const auto data = bench::freshDir(soundOn ? "music-on" : "sound-off");
    bench::writeOpenSettings(data, soundOn);
    bench::WindowGame game({.dataDir = data, .adsOn = true, .sound = true});
    game.settle(5000);
    // The menu's timers run and its next scenes' pictures are made ready first.
    game.runFor(bench::runMs(5000));
    if (!device(game)) return {-1, -1};
    const Cost c = leaveAlone(game, server, bench::runMs(10000));
    if (soundOn) {
        touchMs = touchLatencyMs(game, bench::quick() ? 2 : 10);
        game.runFor(1000);  // the touch sound's device closed again
    }
    return c;
}

void report(const char* what, const Cost& c) {
    std::fprintf(stderr,
                 "sound: %s: the game's threads woke %.1f times a second, the server's %.1f; "
                 "music's device %s, touch sound's device %s\n",
                 what, c.gameWakeUps, c.serverWakeUps, c.musicDevice ? "open" : "closed",
                 c.promptDevice ? "open" : "closed");
}

}  // namespace

int main() {
    bench::SoundServer server;
    std::string error;
    if (!server.start(error)) {
        std::fprintf(stderr, "bench_sound: %s\n", error.c_str());
        return 1;
    }
    if (!bench::startVideo("bench_sound")) return 1;
    std::printf("(sound server: PulseAudio, pid %d, on a null sink)\n", server.pid());
    double touchMs = 0, unused = 0;
    const Cost off = run(false, server.pid(), unused);
    const Cost on = run(true, server.pid(), touchMs);
    SDL_Quit();
    if (off.gameWakeUps < 0 || on.gameWakeUps < 0) {
        std::fprintf(stderr, "bench_sound: the game found no sound device on the server\n");
        return 1;
    }
    report("sound off", off);
    report("music on", on);
    std::fprintf(stderr, "sound: a touch sound during the music heard within %.1f ms at most\n",
                 touchMs);
    bench::printFigure("sound off, game wake-ups per second", off.gameWakeUps, 1);
    bench::printFigure("sound off, sound server wake-ups per second", off.serverWakeUps, 1);
    bench::printFigure("music on, game wake-ups per second", on.gameWakeUps, 60);
    bench::printFigure("music on, sound server wake-ups per second", on.serverWakeUps, 150);
    if (touchMs < 0) {
        std::fprintf(stderr, "bench_sound: a touch sound was never heard\n");
        return 1;
    }
    bench::printFigure("touch sound during the music heard after ms", touchMs, 50);
    return 0;
}
