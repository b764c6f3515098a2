// Music memory: a ten-minute Ogg Vorbis music played looped on the music channel, as the
// window plays it (streamed), on SDL's silent audio driver; the growth of the resident
// memory meanwhile, against 8 MiB. The same file asked for as a sound played once is
// refused once its decoding passes the length such a sound may have: what that cost is
// reported beside it.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "engine/sdl/audio.h"
#include "tools/sound/oggwriter.h"
#include "tools/sound/synth.h"

namespace {

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

}  // namespace

int main() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("nimbleroot-bench-music-" + std::to_string(::getpid()));
    const std::string file = "assets/audio/long.ogg";
    {
        const std::vector<float> loop = sound::music();
        std::vector<float> tenMinutes;
        while (tenMinutes.size() < size_t{600} * sound::sampleRate)
            tenMinutes.insert(tenMinutes.end(), loop.begin(), loop.end());
        sound::writeOgg(tenMinutes, sound::sampleRate, dir / file);
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::string error, refused;
    auto audio = engine::sdl::MixerAudio::open(
        {dir}, error, [&refused](const std::string& what) { refused = what; });
    if (!audio) {
        std::fprintf(stderr, "music memory: no audio device (%s)\n", error.c_str());
        return 1;
    }
    const double before = residentMiB();
    audio->play(1, file, -1);
    SDL_Delay(2000);
    const double streamed = residentMiB() - before;
    audio->stop(1);
    const double beforeWhole = residentMiB();
    audio->play(2, file, 0);
    const double whole = residentMiB() - beforeWhole;
    audio.reset();
    std::filesystem::remove_all(dir);
    std::printf(
        "(ten minutes of music: %.1f MiB more while streamed; %.1f MiB more asked for "
        "as a sound played once: %s)\n",
        streamed, whole, refused.empty() ? "it plays" : refused.c_str());
    bench::printFigure("music memory", streamed / 8, 1);
    return 0;
}
