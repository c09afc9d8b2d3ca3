/*
 * Mixes buffers of samples, adds echo and reverberation, and prepares the result for encoding. The
 * echo and the reverberation both build on addRepeats, a feedback delay. Most functions change
 * their buffer in place and keep nothing between calls. Some lengthen it with a tail, so
 * foldIntoLoop and trimSilence belong after them.
 */
#include "sound/Mixing.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// About 0.002 of full scale. It sets both how long an echo rings and what trimSilence cuts.
constexpr double kSilenceDecibels = -54;
/// How much of the high notes a wall or an echo keeps from one sample to the next.
constexpr float kBrightness = 0.55f;
/// Keeps dying feedback away from denormal numbers, which are very slow.
constexpr float kFloor = 1e-20f;

/// The repeats alone of a damped feedback delay, added to `out`.
void addRepeats(Samples& out, const Samples& in, size_t delay, double feedback, double gain)
{
    // A ring of the last `delay` values, so the delay must be at least 1. Where `in` has ended,
    // silence goes in and the repeats ring on to the end of `out`.
    Samples line(delay);
    float damped = 0;
    for (size_t i = 0, place = 0; i < out.size(); ++i, place = place + 1 == delay ? 0 : place + 1) {
        damped += kBrightness * (line[place] - damped);
        line[place] = (i < in.size() ? in[i] : 0) + damped * static_cast<float>(feedback) + kFloor;
        out[i] += damped * static_cast<float>(gain);
    }
}

/// An all-pass, which smears single repeats into a wash.
void diffuse(Samples& samples, size_t delay)
{
    constexpr float kFeedback = 0.6f;
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + delayed * kFeedback;
        // Uses the value just stored, not the old one. A single 1 comes out as -0.6 at once and as
        // 0.64 one delay later.
        samples[i] = delayed - line[i % delay] * kFeedback;
    }
}

} // namespace

double fromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

void mixInto(Samples& target, const Samples& source, double atSeconds, double gain)
{
    const size_t start = toSamples(atSeconds);
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i)
        target[start + i] += source[i] * static_cast<float>(gain);
}

void addEcho(Samples& samples, double delaySeconds, double feedback)
{
    // The copy is needed because addRepeats writes into `samples` while it still reads the input.
    const Samples dry = samples;
    // Counts the repeats until they are inaudible: a feedback of 0.5 takes about 9. The feedback
    // must lie between 0 and 1, both excluded.
    const double repeats = std::log(fromDecibels(kSilenceDecibels)) / std::log(feedback);
    samples.resize(dry.size() + toSamples(delaySeconds * repeats));
    addRepeats(samples, dry, toSamples(delaySeconds), feedback, feedback);
}

Samples reverberation(const Samples& samples, double decaySeconds, int variant)
{
    // Primes, so that the repeats do not pile up into a tone.
    constexpr size_t kWallDelays[2][6] = {{1009, 1181, 1327, 1499, 1693, 1901}, {1051, 1153, 1373, 1471, 1741, 1867}};
    constexpr size_t kDiffusionDelays[] = {601, 379, 173};
    constexpr double kWallGain = 0.25;
    Samples wet(samples.size() + toSamples(decaySeconds));
    for (const size_t delay : kWallDelays[variant]) {
        // Each delay gets the feedback that makes it fall by 60 dB in decaySeconds, so all of them
        // fade together. A delay of a tenth of that time loses 6 dB per round, a factor of about
        // 0.5.
        const double feedback = fromDecibels(-60.0 * static_cast<double>(delay) / kSampleRate / decaySeconds);
        addRepeats(wet, samples, delay, feedback, kWallGain);
    }
    for (const size_t delay : kDiffusionDelays)
        diffuse(wet, delay);
    return wet;
}

void foldIntoLoop(Samples& samples, size_t length)
{
    // A long tail wraps more than once: with a length of 100, sample 250 lands on 50. The length
    // must not be 0. A shorter buffer is filled up with silence below.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void removeRumble(Samples& samples)
{
    constexpr double kFollowRate = 0.004; // A corner near 28 Hz.
    double drift = 0;
    for (float& sample : samples) {
        // Follows the slow average of the signal, which is then subtracted, so that only faster
        // movement remains.
        drift += kFollowRate * (sample - drift) + kFloor;
        sample -= static_cast<float>(drift);
    }
}

void trimSilence(Samples& samples)
{
    constexpr double kFadeSeconds = 0.01;
    const double threshold = fromDecibels(kSilenceDecibels);
    while (!samples.empty() && std::abs(samples.back()) < threshold)
        samples.pop_back();
    const size_t fade = std::min(samples.size(), toSamples(kFadeSeconds));
    // Counts back from the end, so the last sample becomes exactly 0 and the cut does not click.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

double loudness(const Samples& samples, size_t window)
{
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Takes out the sample that has left the window, so the sum need not be built anew at each
        // step.
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter, as if silence followed: two samples
    // of 1 in a window of 4 give about 0.71.
    return std::sqrt(most / static_cast<double>(window));
}

void amplifyAndLimit(Samples& samples, double gain)
{
    constexpr double kKnee = 0.5;
    constexpr double kCeiling = 0.8;
    for (float& sample : samples) {
        double size = std::abs(sample * gain);
        // Up to the knee nothing is bent. Above it the curve goes on with the same slope and nears
        // 0.8: a size of 1 becomes about 0.78.
        if (size > kKnee)
            size = kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee));
        sample = std::copysign(static_cast<float>(size), sample);
    }
}

Samples interleave(const Samples& left, const Samples& right)
{
    // The left side sets the length, so the right must be at least as long.
    Samples both(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        both[2 * i] = left[i];
        both[2 * i + 1] = right[i];
    }
    return both;
}

} // namespace content::sound
