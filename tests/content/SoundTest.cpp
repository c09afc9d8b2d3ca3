/*
 * Checks the sound compiler at three levels: synthesised waves measured at single frequencies,
 * small recipes and scores compiled from temporary sources, and the shipped effects and tracks
 * decoded from their files. Samples are floats with 1 as full scale, and stereo is interleaved, so
 * lengths in stereo are twice the number of frames. Nothing is compared by ear or with stored
 * recordings; the tests rely on strength at a frequency, on loudness over a window, and on equal
 * bytes.
 */
#include "CompilerFixture.h"
#include "sound/Mixing.h"
#include "sound/Notes.h"
#include "sound/Score.h"
#include "sound/Sounds.h"

#include <numbers>
#include <sndfile.h>

namespace content::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The amplitude at one frequency.
double strengthAt(const Samples& samples, double hertz)
{
    // Correlates the samples with a cosine and a sine, so the phase of the wave does not matter.
    // The factor 2 / size makes a sine of amplitude 1 score 1 at its own frequency, provided that
    // whole cycles fit into the samples.
    double real = 0;
    double imaginary = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate;
        real += samples[i] * std::cos(angle);
        imaginary += samples[i] * std::sin(angle);
    }
    return 2 * std::hypot(real, imaginary) / static_cast<double>(samples.size());
}

Samples decode(const std::string& asset)
{
    // Zeroed because `sf_open` expects that when it reads; it then fills in the real format.
    SF_INFO info{};
    SNDFILE* file = sf_open((ZORAD_ASSET_DIR "/" + asset).c_str(), SFM_READ, &info);
    Samples samples(info.frames * info.channels);
    if (file) {
        // Counts in frames, not in single values, so a stereo file fills twice `info.frames`
        // floats, just as many as were reserved.
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
    }
    return samples;
}

TEST(SynthTest, EveryPitchedWaveIsInTune)
{
    const double hertz = hertzOf(parseKey("A5").value());
    EXPECT_DOUBLE_EQ(hertz, 880);
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Pluck}) {
        const Samples samples = synthesise({.wave = wave, .pitch = {hertz}, .length = 0.5}, 1);
        EXPECT_GT(strengthAt(samples, hertz), 0.1);
        // Half a second holds 440 cycles of 880 Hz and 441 of 882 Hz, so a steady wave in tune
        // scores almost nothing at the second. A wave at 881 Hz would score about the same on both
        // and fail.
        EXPECT_GT(strengthAt(samples, hertz), 4 * strengthAt(samples, hertz + 2));
    }
}

TEST(SynthTest, FiltersKeepTheirSideOfTheCutoff)
{
    const auto tilt = [](Curve Voice::*filter) {
        // The saw's tone at 100 Hz and its harmonic at 5000 Hz lie on either side of the 1000 Hz
        // cutoff. The ratio is scaled so that no filter gives about 1; a lowpass has to push it
        // below 0.1 and a highpass above 10.
        Voice voice{.wave = Wave::Saw, .pitch = {100}, .length = 0.2};
        voice.*filter = {1000};
        const Samples samples = synthesise(voice, 1);
        // A plain saw's 50th harmonic has a fiftieth of the strength.
        return 50 * strengthAt(samples, 5000) / strengthAt(samples, 100);
    };
    EXPECT_LT(tilt(&Voice::lowpass), 0.1);
    EXPECT_GT(tilt(&Voice::highpass), 10);
}

TEST(TuneTest, ReadsHoldsRestsAndChordTones)
{
    const Yaml place;
    const Chord chord = Chord::parse(place.withText("F#m"));
    // A3 is key 57, the lowest key that chord tones are placed on: each tone of the chord goes
    // into the octave from 57 to 68.
    Tune tune(parseKey("A3").value());
    int step = 0;
    // One word for each step: `+` joins keys that sound together, `-` holds what sounded before,
    // `.` is a rest, and `*` plays the whole chord. A hold after a rest, as in step 3, prolongs
    // nothing.
    for (const std::string& word : splitWords("Bb2+10 - . - *"))
        tune.add(place.withText(word), step++, 1, &chord);
    std::vector<std::array<double, 3>> notes;
    for (const Note& note : tune.notes())
        notes.push_back({double(note.key), note.start, note.length});
    // Bb2 is key 46. F#m has its root at 66, and the tenth above it is a minor one of 15
    // semitones, so 81. Both last 2 steps through the hold. The chord follows as root 66, third 57
    // and fifth 61, the upper two folded down into the octave from 57.
    EXPECT_EQ(notes, (decltype(notes){{46, 0, 2}, {81, 0, 2}, {66, 4, 1}, {57, 4, 1}, {61, 4, 1}}));
}

class SoundSourceTest : public CompilerFixture {
protected:
    SoundSourceTest()
    {
        formats = {{"sound", planSounds}};
        // `again` plays itself, which is an error only for a recipe that uses it: the noise test
        // below compiles cleanly with it in place.
        source("sound/_instruments.yaml", "{ring: [{wave: sine, decay: 1}], again: [{play: again}]}");
    }
};

TEST_F(SoundSourceTest, GivesTheSameBytesEachRun)
{
    source("sound/effects.yaml", "Hiss: {room: 0.2, layers: [{wave: noise, decay: 0.1}, {play: ring, notes: C4 E4}]}");
    ASSERT_THAT(compile().errors, testing::IsEmpty());
    const std::string first = asset("effect/Hiss.ogg").value();
    // A changed identity makes the build run the sound again though its source is the same.
    // Without it the second compile could keep the old file, and the comparison would prove
    // nothing about the noise or the room.
    formats[0].identity = "changed";
    EXPECT_THAT(compile().ran, ElementsAre("sound:Hiss"));
    EXPECT_TRUE(asset("effect/Hiss.ogg") == first);
}

TEST_F(SoundSourceTest, TheEndOfAScoreRingsOnIntoItsBeginning)
{
    // At tempo 240 a bar of four beats lasts 1 second, and A4 starts at 0.75. Its decay of 1
    // second reaches past the end of the score, so the rest of it has to wrap round.
    source("score.yaml", "{tempo: 240, level: -20, parts: {p: {play: ring}}, order: [a],"
                         " sections: {a: {chords: C, p: . . . A4}}}");
    Sources sources(options.sources);
    const Names names;
    Job job("score.yaml", sources, names);
    const Samples stereo = renderScore(job, job.yaml(job.name()));
    ASSERT_EQ(stereo.size(), 2u * kSampleRate);
    // The first beat is a rest, so whatever sounds in these 500 stereo frames can only be the
    // wrapped tail.
    EXPECT_GT(loudness({stereo.begin(), stereo.begin() + 1000}, 1000), 0.03);
}

TEST_F(SoundSourceTest, RefusesFaultyRecipesAndScores)
{
    source("sound/effects.yaml", "A: {layers: [{play: again}]}\nB: {layers: [{play: ring, notes: C4 H4}]}");
    // Three chords cannot be spread evenly over the two bars of `p`.
    source("sound/music/1.yaml", "{tempo: 99, level: -20, parts: {p: {play: ring}}, order: [a],"
                                 " sections: {a: {chords: C G C, p: 1 | 5}}}");
    EXPECT_THAT(compile().errors, ElementsAre(HasSubstr("bars do not divide"), HasSubstr("plays itself"),
                                              HasSubstr("effects.yaml:2: B.layers[0].notes = 'H4'")));
}

TEST(GameSoundTest, EveryEffectHasItsIdAndIsAudibleWithoutClipping)
{
    Sources sources(ZORAD_CONTENT_DIR);
    Names names;
    Plan plan(sources, names);
    planSounds(plan);
    EXPECT_EQ(names.all("sound").size(), 86u);
    EXPECT_EQ(names.find("sound", "Hit0"), 76);
    // Ids go beyond the count of 86, so they have gaps and cannot be taken from a sound's place in
    // the list.
    EXPECT_EQ(names.find("sound", "Gold_Had"), 135);
    for (const auto& [name, id] : names.all("sound")) {
        const Samples samples = decode("effect/" + name + ".ogg");
        // -20 decibels is a tenth of full scale, measured over 0.05 seconds so that a single click
        // does not pass for an audible sound. The window of one sample below gives the peak
        // instead.
        EXPECT_GT(loudness(samples, toSamples(0.05)), fromDecibels(-20)) << name;
        EXPECT_LT(loudness(samples, 1), 1) << name;
    }
}

TEST(GameSoundTest, BothTracksDecode)
{
    for (const char* track : {"music/6.mp3", "music/8.mp3"}) {
        const Samples stereo = decode(track);
        EXPECT_GT(stereo.size(), 2 * toSamples(45)) << track;
        EXPECT_GT(loudness(stereo, stereo.size()), fromDecibels(-30)) << track;
        EXPECT_LT(loudness(stereo, 1), 1) << track;
    }
}

// Where a track starts over, the wave runs on as it does around that place: no jump larger than those within a
// millisecond on either side, which would click, and no silence that the encoder padded on at either end.
TEST(GameSoundTest, BothTracksRunOnAcrossTheirEnd)
{
    constexpr long kChannels = 2;
    constexpr long kNear = static_cast<long>(toSamples(0.001));
    const size_t edge = kChannels * toSamples(0.02);
    for (const char* track : {"music/6.mp3", "music/8.mp3"}) {
        const Samples stereo = decode(track);
        // Keeps the stretches at the beginning and the end from overlapping, and the frame numbers
        // below within one turn of the track.
        ASSERT_GT(stereo.size(), 2 * edge) << track;
        const long frames = static_cast<long>(stereo.size()) / kChannels;
        for (long channel = 0; channel < kChannels; ++channel) {
            // Frame -1 is the last, so step 0 is the one from the end over to the beginning.
            const auto at = [&](long frame) {
                // Adding `frames` first keeps the remainder from being negative, which `%` would
                // give for frame -1.
                return stereo[static_cast<size_t>(((frame + frames) % frames) * kChannels + channel)];
            };
            const auto step = [&](long frame) { return std::abs(at(frame) - at(frame - 1)); };
            float near = 0;
            for (long frame = -kNear; frame <= kNear; ++frame) {
                // The step across the seam is left out, or `near` would be at least as large as it
                // and the check could never fail.
                if (frame != 0)
                    near = std::max(near, step(frame));
            }
            EXPECT_LE(step(0), near) << track << ", channel " << channel;
        }
        // -40 decibels is a hundredth of full scale, enough to tell music from silence in these
        // 0.02 seconds.
        EXPECT_GT(loudness({stereo.begin(), stereo.begin() + static_cast<std::ptrdiff_t>(edge)}, edge),
                  fromDecibels(-40))
            << track;
        EXPECT_GT(loudness({stereo.end() - static_cast<std::ptrdiff_t>(edge), stereo.end()}, edge), fromDecibels(-40))
            << track;
    }
}

} // namespace
} // namespace content::sound
