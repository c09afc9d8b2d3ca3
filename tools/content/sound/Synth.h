#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::sound {

constexpr int kSampleRate = 44100;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

constexpr size_t toSamples(double seconds)
{
    // Seconds are never negative, and std::lround is not constexpr.
    return static_cast<size_t>(seconds * kSampleRate + 0.5); // NOLINT(bugprone-incorrect-roundings)
}

/// Positive values at even steps over a voice's length, joined by geometric glides.
using Curve = std::vector<double>;

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Crackle };

struct Wobble {
    double hertz = 0;
    double depth = 0;
};

/// One oscillator with its envelope and filters. Times are seconds and frequencies hertz; docs/sound.md has more.
struct Voice {
    Wave wave = Wave::Sine;
    Curve pitch;
    double detuneCents = 0;
    double fmRatio = 1;
    Curve fmDepth;
    Wobble vibrato;
    Wobble tremolo;

    Curve lowpass, bandpass, highpass;
    double resonance = 1;
    double drive = 0;

    double length = 0;
    double attack = 0;
    /// The time in which the level falls by 40 dB towards `sustain`; 0 holds it.
    double decay = 0;
    double sustain = 0;
    /// The fade that follows the length.
    double release = 0;
};

/// The seed picks the noise.
Samples synthesise(const Voice& voice, uint32_t seed);

} // namespace content::sound
