#include "tools/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double loopSeconds = 16;
constexpr int loopLength = static_cast<int>(loopSeconds * sampleRate);

// The nearest frequency that fits a whole number of cycles into the loop.
double fitted(double hz) { return std::round(hz * loopSeconds) / loopSeconds; }

double wave(double hz, int sample) {
    // Whole cycles per loop: reduce the phase exactly, in integers, before the sine.
    long long cycles16 = std::llround(hz * loopSeconds);
    long long step = (cycles16 * sample) % loopLength;
    return std::sin(2 * pi * static_cast<double>(step) / loopLength);
}

// Distance in seconds from t to the window [start, end) on the loop's circle.
double circularDistance(double t, double start, double end) {
    auto wrap = [](double x) {
        return std::fmod(std::fmod(x, loopSeconds) + loopSeconds, loopSeconds);
    };
    double into = wrap(t - start);
    double length = end - start;
    if (into < length) return 0;
    return std::min(into - length, loopSeconds - into);
}

struct Chord {
    double start;
    std::vector<double> notes;
};

}  // namespace

std::vector<float> music() {
    // Four slow chords, four seconds each, crossfading round the loop.
    const std::vector<Chord> chords = {
        {0, {130.81, 164.81, 196.00, 246.94}},  // C major seventh
        {4, {110.00, 130.81, 164.81, 196.00}},  // A minor seventh
        {8, {87.31, 110.00, 130.81, 164.81}},   // F major seventh
        {12, {98.00, 123.47, 146.83, 196.00}},  // G major
    };
    // A few soft bell notes of the pentatonic scale above them.
    const std::vector<std::pair<double, double>> bells = {
        {0.5, 659.26},  {2.0, 783.99},  {3.0, 587.33},  {4.5, 523.25},
        {6.0, 659.26},  {8.5, 880.00},  {10.0, 783.99}, {11.0, 659.26},
        {12.5, 587.33}, {14.0, 783.99}, {15.0, 659.26},
    };
    const double fade = 1.2;
    std::vector<double> mix(loopLength, 0.0);
    for (int i = 0; i < loopLength; ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double s = 0;
        for (const auto& chord : chords) {
            double d = circularDistance(t, chord.start, chord.start + 4);
            if (d >= fade) continue;
            double env = 0.5 + 0.5 * std::cos(pi * d / fade);
            for (double hz : chord.notes) {
                double f = fitted(hz);
                // A slow beat between two close partials gives the pad its warmth.
                s += env * (0.5 * wave(f, i) + 0.5 * wave(f + 0.125, i) + 0.25 * wave(2 * f, i) +
                            0.08 * wave(3 * f, i));
            }
        }
        mix[i] = s * 0.06;
    }
    for (const auto& [start, hz] : bells) {
        const double f = fitted(hz);
        const int begin = static_cast<int>(start * sampleRate);
        const int length = static_cast<int>(3.5 * sampleRate);
        for (int k = 0; k < length; ++k) {
            int i = (begin + k) % loopLength;  // tails wrap round into the start
            double t = static_cast<double>(k) / sampleRate;
            double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.7) *
                         std::min(1.0, (length - k) / (0.3 * sampleRate));
            mix[i] += 0.09 * env * (wave(f, i) + 0.2 * wave(2 * f, i));
        }
    }
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    std::vector<float> out(loopLength);
    for (int i = 0; i < loopLength; ++i) out[i] = static_cast<float>(mix[i] * (0.6 / peak));
    return out;
}

std::vector<float> touch() {
    const int length = static_cast<int>(0.06 * sampleRate);
    std::vector<float> out(length);
    for (int i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double attack = std::min(1.0, t / 0.0015);
        double release = std::min(1.0, (length - 1 - i) / (0.01 * sampleRate));
        double env = attack * release * std::exp(-t / 0.012);
        double s = std::sin(2 * pi * 1250 * t) + 0.35 * std::sin(2 * pi * 2500 * t) +
                   0.15 * std::sin(2 * pi * 620 * t);
        out[i] = static_cast<float>(0.45 * env * s);
    }
    return out;
}

}  // namespace sound
