// Picture decoding: every picture file the game ships (build/assets), PNGs and JPEGs apart,
// decoded one after the other on one thread into the format the window's renderer takes.
// The figure is the time a megapixel takes over all of them, against 4 ms (a room's first
// frame at "@2x" shows about a megapixel and a half); each kind's speed goes to standard
// error beside it.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "engine/sdl/pictures.h"

namespace {

struct Kind {
    std::string name;  // "png" or "jpg"
    std::vector<std::string> files;
    std::vector<double> msPerMegapixel;  // one a pass over the files
    double megapixels = 0;
    long bytes = 0;
};

double now() { return engine::sdl::PictureStore::nowMs(); }

// One pass over the files; its time per megapixel, or a negative number when a file failed.
double pass(const Kind& kind, double& megapixels) {
    megapixels = 0;
    const double t = now();
    for (const std::string& file : kind.files) {
        SDL_Surface* s = engine::sdl::decodePicture(file, SDL_PIXELFORMAT_ABGR8888);
        if (!s) {
            std::fprintf(stderr, "cannot decode \"%s\"\n", file.c_str());
            return -1;
        }
        megapixels += static_cast<double>(s->w) * s->h / 1e6;
        SDL_FreeSurface(s);
    }
    return (now() - t) / megapixels;
}

void decodeAll(benchmark::State& state, Kind* kind) {
    for (auto _ : state) {
        const double ms = pass(*kind, kind->megapixels);
        if (ms < 0) {
            state.SkipWithError("a picture of the game did not decode");
            break;
        }
        kind->msPerMegapixel.push_back(ms);
        state.SetIterationTime(ms * kind->megapixels / 1000);
    }
    state.counters["ms_per_megapixel"] = bench::median(kind->msPerMegapixel);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path assets = std::filesystem::path(NIMBLEROOT_BUILD_DIR) / "assets";
    std::vector<Kind> kinds{{.name = "png"}, {.name = "jpg"}};
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(assets, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        for (Kind& k : kinds) {
            if (ext == "." + k.name) {
                k.files.push_back(it->path().string());
                k.bytes += static_cast<long>(it->file_size(ec));
            }
        }
    }
    for (Kind& k : kinds) {
        if (k.files.empty()) {
            std::fprintf(stderr, "no .%s file under \"%s\": build the game first\n", k.name.c_str(),
                         assets.c_str());
            return 1;
        }
        std::sort(k.files.begin(), k.files.end());
        benchmark::RegisterBenchmark(("decode/" + k.name).c_str(),
                                     [&k](benchmark::State& s) { decodeAll(s, &k); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(bench::iterations(5));
    }
    benchmark::RunSpecifiedBenchmarks();
    double totalMs = 0, totalMegapixels = 0;
    for (const Kind& k : kinds) {
        const double ms = bench::median(k.msPerMegapixel);
        if (ms <= 0) return 1;
        std::fprintf(stderr,
                     "%s: %zu files, %.1f megapixels, %.1f MB on disk: %.2f ms a megapixel, "
                     "%.0f megapixels a second\n",
                     k.name.c_str(), k.files.size(), k.megapixels,
                     static_cast<double>(k.bytes) / 1e6, ms, 1000 / ms);
        totalMs += ms * k.megapixels;
        totalMegapixels += k.megapixels;
    }
    bench::printFigure("picture decoding", totalMs / totalMegapixels / 4, 1);
    benchmark::Shutdown();
    return 0;
}
