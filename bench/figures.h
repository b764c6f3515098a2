#pragma once

// How the benchmarks report: one line a figure, "NAME: R (target T)", R being the
// measured ratio against its limit; bench/run counts the lines whose R is within T.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

inline void printFigure(const std::string& name, double ratio, double target) {
    std::printf("%s: %.3g (target %.3g)\n", name.c_str(), ratio, target);
    std::fflush(stdout);
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Whether bench/run --quick asked for short runs ($NIMBLEROOT_BENCH_QUICK): each
// benchmark once, to see that it works, its figures only a sketch.
inline bool quick() {
    const char* v = std::getenv("NIMBLEROOT_BENCH_QUICK");
    return v && *v && std::string(v) != "0";
}

// How long a benchmark leaves the game alone: the full time, or a fifth of it when quick.
inline double runMs(double fullMs) { return quick() ? fullMs / 5 : fullMs; }

// Repetitions of a timed step; $NIMBLEROOT_BENCH_ITERATIONS overrides the default.
inline int iterations(int fallback) {
    const char* v = std::getenv("NIMBLEROOT_BENCH_ITERATIONS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : fallback;
}

}  // namespace bench
