/*
 * Renders a recipe, a list of layers, into one channel of samples. Each layer is either read into
 * a Voice and synthesised, or plays a named instrument, which leads back into renderLayers. Touch
 * carries the key, length, tuning, slowness and seed down this recursion; each level changes a
 * copy of its own, so sibling layers do not inherit each other's tuning or depth. Seeds are
 * derived by arithmetic alone, so the same recipe and touch give the same noise.
 */
#include "sound/Recipes.h"

#include "sound/Mixing.h"

#include <cmath>

namespace content::sound {

namespace {

const std::string kInstrumentFile = "sound/_instruments.yaml";
constexpr int kMaxDepth = 8;
constexpr double kMaxSeconds = 20;
constexpr double kMinSeconds = 0.001;
constexpr double kMaxHertz = 20000;
constexpr double kDefaultRelease = 0.015;
constexpr double kDefaultStep = 0.1;

/// Numbers or note names, one or several.
Curve readCurve(const Yaml& values, double factor, double min = 1)
{
    Curve curve;
    for (const Yaml& value : values.oneOrMany()) {
        const auto key = parseKey(value.text());
        curve.push_back(factor * (key ? hertzOf(*key) : value.number(min, kMaxHertz)));
    }
    return curve;
}

Wobble readWobble(const Yaml& pair, double maxDepth)
{
    // Without a pair the depth is 0, and the wobble has no effect.
    return pair ? Wobble{pair.items(2, 2)[0].number(0, kMaxHertz), pair[1].number(0, maxDepth)} : Wobble{};
}

void readEnvelope(Voice& voice, const Yaml& layer, const Touch& touch)
{
    // The limits hold for the value as written, before slowness scales it. Attack and release come
    // out above 0, and envelopeAt relies on that when it divides by the release.
    const auto seconds = [&](const char* key, double fallback) {
        return touch.slowness * layer[key].numberOr(fallback, kMinSeconds, kMaxSeconds);
    };
    voice.attack = seconds("attack", kMinSeconds);
    voice.decay = seconds("decay", 0);
    voice.release = seconds("release", kDefaultRelease);
    voice.sustain = layer["sustain"].numberOr(0, 0, 1);
    const bool ringsOut = voice.decay > 0 && voice.sustain == 0;
    // A length of its own wins. A voice that decays to nothing lasts just that long, so an attack
    // of 0.001 and a decay of 0.3 give 0.301 s whatever the note. Others follow the note, whose
    // length is already in final seconds and is not scaled again.
    voice.length = layer.has("length") ? seconds("length", 0) : ringsOut ? voice.attack + voice.decay : touch.length;
}

Voice readVoice(const Yaml& layer, const Touch& touch)
{
    layer.allowKeys({"wave",    "at",      "gain",    "pitch",   "ratio",    "detune",   "fm",
                     "fmDepth", "vibrato", "tremolo", "lowpass", "bandpass", "highpass", "drive",
                     "length",  "attack",  "decay",   "sustain", "release",  "resonance"});
    constexpr double kLeast = 0.001;
    Voice voice;
    // The index is cast to the enum, so these names must keep the order of Wave.
    voice.wave = Wave(layer["wave"].choice({"sine", "triangle", "saw", "square", "pluck", "noise", "crackle"}));
    const double noteHertz = hertzOf(touch.key) * touch.tuning;
    // A "pitch" is absolute and ignores the key, while a "ratio" multiplies the note's frequency:
    // 2 under key 69 gives 880 Hz. With neither, the voice plays the note itself.
    voice.pitch =
        layer.has("pitch") ? readCurve(layer["pitch"], touch.tuning) : readCurve(layer["ratio"], noteHertz, kLeast);
    if (voice.pitch.empty())
        voice.pitch = {noteHertz};
    voice.detuneCents = layer["detune"].numberOr(0, 0, 1200);
    voice.fmRatio = layer["fm"].numberOr(1, kLeast, 100);
    voice.fmDepth = readCurve(layer["fmDepth"], 1, kLeast);
    voice.vibrato = readWobble(layer["vibrato"], 2 * kOctave);
    voice.tremolo = readWobble(layer["tremolo"], 1);
    voice.lowpass = readCurve(layer["lowpass"], touch.tuning);
    voice.bandpass = readCurve(layer["bandpass"], touch.tuning);
    voice.highpass = readCurve(layer["highpass"], touch.tuning);
    voice.resonance = layer["resonance"].numberOr(0.8, 0.3, 40);
    voice.drive = layer["drive"].numberOr(0, 0, 100);
    readEnvelope(voice, layer, touch);
    return voice;
}

Samples renderPlay(Job& job, const Yaml& layer, Touch touch)
{
    layer.allowKeys({"play", "at", "gain", "notes", "step", "tune", "slow"});
    // The touch is a copy, so this counts nesting and not the number of plays: eight plays inside
    // one another pass and a ninth fails. Without it, an instrument that plays itself would
    // recurse without end.
    if (++touch.depth > kMaxDepth)
        layer["play"].fail("plays itself");
    const Yaml layers = instrument(job, layer["play"]);
    // Taken before "slow" is multiplied in, so "slow" stretches the sounds of the instrument but
    // not the spacing of its notes.
    const double step = touch.slowness * layer["step"].numberOr(kDefaultStep, kMinSeconds, kMaxSeconds);
    touch.tuning *= std::exp2(layer["tune"].numberOr(0, -4 * kOctave, 4 * kOctave) / kOctave);
    touch.slowness *= layer["slow"].numberOr(1, 0.1, 10);
    if (!layer.has("notes"))
        return renderLayers(job, layers, touch);

    Tune tune;
    int position = 0;
    for (const std::string& word : splitWords(layer["notes"].text()))
        tune.add(layer["notes"].withText(word), step * position++, step);
    Samples mix;
    for (const Note& note : tune.notes()) {
        touch.key = note.key;
        touch.length = note.length;
        // A new seed for each note keeps repeated notes from sharing the same noise.
        ++touch.seed;
        mixInto(mix, renderLayers(job, layers, touch), note.start, note.gain);
    }
    return mix;
}

} // namespace

Yaml instrument(Job& job, const Yaml& name)
{
    Yaml layers = job.yaml(kInstrumentFile)[name.text()];
    if (!layers)
        name.fail("there is no such instrument");
    return layers;
}

Samples renderLayers(Job& job, const Yaml& layers, const Touch& touch)
{
    constexpr uint32_t kSeedStride = 7919;
    Samples mix;
    Touch own = touch;
    for (const Yaml& layer : layers.items(1, Yaml::kMaxInt)) {
        // Wraps modulo 2^32, which is well defined for unsigned numbers. The seed moves on with
        // each layer, so two equal noise layers still differ.
        own.seed = own.seed * kSeedStride + 1;
        const Samples part =
            layer.has("play") ? renderPlay(job, layer, own) : synthesise(readVoice(layer, own), own.seed);
        mixInto(mix, part, touch.slowness * layer["at"].numberOr(0, 0, kMaxSeconds), layer["gain"].numberOr(1, 0, 10));
    }
    return mix;
}

void applyEcho(Samples& samples, const Yaml& echo, double secondsPerUnit)
{
    if (echo)
        addEcho(samples, secondsPerUnit * echo.items(2, 2)[0].number(0.01, 4), echo[1].number(0.01, 0.8));
}

} // namespace content::sound
