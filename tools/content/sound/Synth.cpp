/*
 * Synthesises one voice: oscillators make the raw wave, then come drive, the low, band and high
 * filters, a level correction for noisy waves, and the envelope. Pitch, FM depth and filter
 * cutoffs follow curves over the voice's length and hold their last value through the release.
 * Random numbers come from a seeded engine, so a voice and a seed fix the result. The voice's
 * length must be above 0, because progress along the curves is time divided by it.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace content::sound {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// 19845 Hz, kept below half the sample rate, where the tangent in filter() has its pole.
constexpr double kHighestHertz = kSampleRate * 0.45;
/// Curves and wobbles move once in so many samples.
constexpr size_t kControlSamples = 16;
/// ln(100): a fall of 40 dB.
constexpr double kDecayExponent = 4.605;

// Needs a curve that is not empty and holds positive values, since it glides by ratio: {100, 400}
// at progress 0.5 gives 100 * 4^0.5 = 200. Progress beyond 1 stays on the last value.
double valueAt(const Curve& curve, double progress)
{
    const double place = std::min(progress, 1.0) * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= curve.size())
        return curve.back();
    return curve[index] * std::pow(curve[index + 1] / curve[index], place - static_cast<double>(index));
}

/// Rounds off a jump at phase 0, which would alias.
double edgeCorrection(double phase, double step)
{
    // Bends the one sample on either side of the jump. With step 0.1, phase 0.05 gives -0.25 and
    // phase 0.95 gives 0.25, so a saw passes 0.65 and -0.65 there instead of 0.9 and -0.9.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return 0;
}

double wrapped(double phase)
{
    return phase - std::floor(phase);
}

class Oscillator {
public:
    // m_phase draws from m_random, so m_random must stay declared before it. The untuned
    // oscillator starts at phase 0, the detuned ones at a random phase. The voice is held by
    // reference and must outlive the oscillator.
    Oscillator(const Voice& voice, double tuning, uint32_t seed)
        : m_voice(voice), m_tuning(tuning), m_random(seed), m_phase(tuning == 1 ? 0 : wrapped(noise()))
    {
        if (voice.wave == Wave::Pluck)
            pluck(voice.pitch.front() * tuning);
    }

    double next(double hertz, double fmDepth)
    {
        const double step = std::min(hertz * m_tuning, kHighestHertz) / kSampleRate;
        double phase = m_phase;
        // The modulator shifts only the phase that is read, by up to fmDepth radians, while
        // m_phase runs on evenly. Its speed is a multiple of the step, so the timbre follows the
        // pitch.
        if (fmDepth > 0) {
            phase = wrapped(phase + fmDepth * std::sin(kTurn * m_fmPhase) / kTurn);
            m_fmPhase = wrapped(m_fmPhase + step * m_voice.fmRatio);
        }
        m_phase = wrapped(m_phase + step);
        switch (m_voice.wave) {
        case Wave::Sine:
            return std::sin(kTurn * phase);
        case Wave::Triangle:
            // The quarter turn makes the wave start at 0 and rise, as the sine does.
            return 1 - 4 * std::abs(wrapped(phase + 0.25) - 0.5);
        case Wave::Saw:
            return 2 * phase - 1 - edgeCorrection(phase, step);
        case Wave::Square:
            // The square jumps up at phase 0 and down at 0.5, so the second correction is shifted
            // by half a turn and has the opposite sign.
            return (phase < 0.5 ? 1 : -1) + edgeCorrection(phase, step) - edgeCorrection(wrapped(phase + 0.5), step);
        case Wave::Pluck:
            // The string was tuned in the constructor from the first value of the pitch curve;
            // later glides, vibrato and FM do not reach it.
            return nextOfString();
        case Wave::Noise:
            return noise();
        case Wave::Crackle:
            return nextOfCrackle(step);
        }
        return 0;
    }

private:
    // The engine's sequence is the same everywhere; the standard distributions' is not.
    double noise() { return static_cast<double>(m_random()) * 2 / std::mt19937::max() - 1; }

    double nextOfCrackle(double popsPerSample)
    {
        constexpr double kPopDecay = 0.985;
        // The absolute noise is spread evenly over 0 to 1, so a pop starts with probability
        // popsPerSample: 441 Hz gives one in about 100 samples. Between pops the level halves in
        // about 46 samples.
        m_popLevel = std::abs(noise()) < popsPerSample ? 2 * std::abs(noise()) : m_popLevel * kPopDecay;
        return m_popLevel * noise();
    }

    /// A string is a loop of noise that grows duller on each round. An all-pass adds the fraction of a sample.
    void pluck(double hertz)
    {
        // The averaging in nextOfString delays by half a sample, which is taken off here. At least
        // 3 samples remain, so the string is never empty.
        const double period = std::max(kSampleRate / hertz - 0.5, 3.0);
        // Taking off 0.1 keeps the fraction between 0.1 and 1.1, and so the all-pass coefficient
        // well away from 1. At 440 Hz the period is 99.73, the string 99 long, the fraction 0.73
        // and the coefficient about 0.16.
        m_string.resize(static_cast<size_t>(period - 0.1));
        const double fraction = period - static_cast<double>(m_string.size());
        m_allPass = (1 - fraction) / (1 + fraction);
        for (size_t i = 0; i < m_string.size(); ++i)
            m_string[i] = 0.4 * noise() + 1.2 * (static_cast<double>(i) / static_cast<double>(m_string.size()) - 0.5);
    }

    double nextOfString()
    {
        const double sample = m_string[m_place];
        const double duller = (sample + m_lastSample) / 2;
        m_lastOutput = m_allPass * (duller - m_lastOutput) + m_lastInput;
        m_lastInput = duller;
        m_lastSample = sample;
        // Replaces the sample just played, to be heard one round later.
        m_string[m_place] = m_lastOutput;
        m_place = (m_place + 1) % m_string.size();
        return sample;
    }

    const Voice& m_voice;
    double m_tuning;
    std::mt19937 m_random;
    double m_phase;
    double m_fmPhase = 0;
    double m_popLevel = 0;
    std::vector<double> m_string;
    size_t m_place = 0;
    double m_allPass = 0, m_lastSample = 0, m_lastInput = 0, m_lastOutput = 0;
};

Samples oscillate(const Voice& voice, uint32_t seed)
{
    std::vector<Oscillator> oscillators{{voice, 1, seed}};
    if (voice.detuneCents > 0)
        for (const double cents : {voice.detuneCents, -voice.detuneCents})
            oscillators.emplace_back(voice, std::exp2(cents / 1200), ++seed);
    // The phases of the copies are unrelated, so their powers add up rather than their peaks:
    // three oscillators get 0.577 each and sound about as loud as one.
    const double share = 1 / std::sqrt(oscillators.size());

    Samples samples(toSamples(voice.length + voice.release));
    double hertz = 0;
    double fmDepth = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlSamples == 0) {
            const double time = static_cast<double>(i) / kSampleRate;
            const double semitones = voice.vibrato.depth * std::sin(kTurn * voice.vibrato.hertz * time);
            hertz = valueAt(voice.pitch, time / voice.length) * std::exp2(semitones / 12);
            fmDepth = voice.fmDepth.empty() ? 0 : valueAt(voice.fmDepth, time / voice.length);
        }
        for (Oscillator& oscillator : oscillators)
            samples[i] += static_cast<float>(share * oscillator.next(hertz, fmDepth));
    }
    return samples;
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable while its cutoff sweeps.
void filter(Samples& samples, Pass pass, const Curve& cutoff, const Voice& voice)
{
    if (cutoff.empty())
        return;
    // More resonance means less damping. The band output is not scaled back, so at the cutoff it
    // is amplified by the resonance.
    const double damping = 1 / voice.resonance;
    double g = 0;
    double bandState = 0;
    double lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlSamples == 0) {
            const double hertz = valueAt(cutoff, static_cast<double>(i) / kSampleRate / voice.length);
            g = std::tan(std::numbers::pi * std::min(hertz, kHighestHertz) / kSampleRate);
        }
        const double band = (bandState + g * (samples[i] - lowState)) / (1 + g * (g + damping));
        const double low = lowState + g * band;
        // The states carry over when g changes, so a sweep goes on without a restart.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        const double high = samples[i] - damping * band - low;
        samples[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::Band ? band : high);
    }
}

/// Filters leave noise at any level. This gives it about a sine's, so that gains in a recipe compare.
void evenOut(Samples& samples)
{
    constexpr double kNoiseRms = 0.5;
    constexpr double kNoisePeak = 2.5;
    // These tiny floors keep silent samples from causing a division by zero.
    double energy = 1e-12;
    double peak = 1e-6;
    for (const float sample : samples) {
        energy += sample * sample;
        peak = std::max<double>(peak, std::abs(sample));
    }
    // The smaller gain wins. Sparse crackle with an RMS of 0.01 and a peak of 1 would need 50 for
    // the RMS, but the peak limits it to 2.5.
    const double gain =
        std::min(kNoiseRms / std::sqrt(energy / static_cast<double>(samples.size())), kNoisePeak / peak);
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

double envelopeAt(const Voice& voice, double time)
{
    double level = 1;
    if (time < voice.attack)
        level = (time / voice.attack) * (time / voice.attack);
    else if (voice.decay > 0)
        level = std::lerp(voice.sustain, 1.0, std::exp(-kDecayExponent * (time - voice.attack) / voice.decay));
    // Multiplies the level already reached, so a note cut short in its attack or decay fades from
    // there without a jump. Halfway through the release a quarter is left.
    if (time > voice.length)
        level *= std::pow(1 - (time - voice.length) / voice.release, 2);
    if (voice.tremolo.depth > 0)
        level *= 1 - voice.tremolo.depth * (1 - std::cos(kTurn * voice.tremolo.hertz * time)) / 2;
    return level;
}

} // namespace

Samples synthesise(const Voice& voice, uint32_t seed)
{
    Samples samples = oscillate(voice, seed);
    if (voice.drive > 0)
        for (float& sample : samples)
            sample = static_cast<float>(std::tanh(sample * voice.drive) / std::tanh(voice.drive));
    filter(samples, Pass::Low, voice.lowpass, voice);
    filter(samples, Pass::Band, voice.bandpass, voice);
    filter(samples, Pass::High, voice.highpass, voice);
    if (voice.wave == Wave::Noise || voice.wave == Wave::Crackle)
        evenOut(samples);
    // The envelope comes after evenOut, which measures the whole sound: shaped earlier, short and
    // fading sounds would be boosted to make up for their quiet parts.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(envelopeAt(voice, static_cast<double>(i) / kSampleRate));
    return samples;
}

} // namespace content::sound
