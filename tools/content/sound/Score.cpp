/*
 * Renders a score of named sections and parts into one stereo loop. The sections are first laid
 * out in playing order with a chord for each bar; then each part becomes one list of notes over
 * the whole piece, a mono track, and a share of the left, right and room mixes. The room's
 * reverberation joins both sides before they are folded to the length of the loop, so that its
 * tail is folded too. The level is set last, on the finished mix.
 */
#include "sound/Score.h"

#include "sound/Mixing.h"
#include "sound/Recipes.h"

#include <cmath>
#include <numbers>

namespace content::sound {

namespace {

constexpr int kBeatsPerBar = 4;

// One entry of the order. A section named twice there appears twice.
struct Section {
    Yaml source;
    /// One for each bar.
    std::vector<Chord> chords;
};

std::vector<Section> readSections(const Yaml& score)
{
    std::vector<Section> sections;
    for (const Yaml& name : score["order"].items(1, Yaml::kMaxInt)) {
        Section section{score["sections"][name.text()]};
        if (!section.source)
            name.fail("there is no such section");
        // A misspelt part would otherwise go unnoticed, since readNotes takes a part that is
        // missing from a section as a rest.
        for (const auto& [key, value] : section.source.entries())
            if (key != "chords" && !score["parts"].has(key))
                value.key().fail("there is no such part");
        const Yaml chords = section.source["chords"];
        for (const std::string& word : splitWords(chords.text()))
            section.chords.push_back(Chord::parse(chords.withText(word)));
        if (section.chords.empty())
            chords.fail("needs a chord for each bar");
        sections.push_back(std::move(section));
    }
    return sections;
}

/// A line shorter than its section repeats, and the words of a bar share it equally.
std::vector<Note> readNotes(const Yaml& part, const std::vector<Section>& sections, double barSeconds)
{
    const auto lowestKey = parseKey(part["from"].textOr("C3"));
    if (!lowestKey)
        part["from"].fail("is not a note");
    // One tune runs through all the sections, so a "-" at the start of a section holds notes from
    // the one before.
    Tune tune(*lowestKey);
    int barNumber = 0;
    for (const Section& section : sections) {
        const Yaml line = section.source[part.key().text()];
        const std::vector<std::string> bars = splitWords(line.textOr("."), '|');
        // With 8 chords, a line of 2 bars is played four times and a line of 3 bars fails. A part
        // without a line gets the single bar ".", which divides any section.
        if (bars.empty() || section.chords.size() % bars.size() != 0)
            line.fail("its bars do not divide those of the section");
        for (size_t bar = 0; bar < section.chords.size(); ++bar, ++barNumber) {
            const std::vector<std::string> words = splitWords(bars[bar % bars.size()]);
            // There is at least one word to divide by, because splitWords has dropped the blank
            // bars. Four words in a bar of 2 s get 0.5 s each.
            const double step = barSeconds / static_cast<double>(words.size());
            for (int i = 0; i < std::ssize(words); ++i)
                tune.add(line.withText(words[i]), barNumber * barSeconds + i * step, step, &section.chords[bar]);
        }
    }
    return tune.notes();
}

Samples perform(Job& job, const Yaml& part, const std::vector<Note>& notes)
{
    const Yaml layers = instrument(job, part["play"]);
    // Notes of equal key and length are rendered once and mixed in again. That works because the
    // seed comes from the key alone, and the gain is applied only when mixing. Lengths are
    // compared in whole samples, so rounding in sums of steps does not split them.
    std::map<std::pair<int, size_t>, Samples> rendered;
    Samples track;
    for (const Note& note : notes) {
        const auto [sound, added] = rendered.try_emplace({note.key, toSamples(note.length)});
        if (added)
            sound->second =
                renderLayers(job, layers, {.key = note.key, .length = note.length, .seed = uint32_t(note.key)});
        mixInto(track, sound->second, note.start, note.gain);
    }
    return track;
}

} // namespace

Samples renderScore(Job& job, const Yaml& score)
{
    score.allowKeys({"tempo", "level", "roomSeconds", "parts", "sections", "order"});
    const double beatSeconds = 60 / score["tempo"].number(30, 300);
    const std::vector<Section> sections = readSections(score);
    size_t barCount = 0;
    for (const Section& section : sections)
        barCount += section.chords.size();
    // 8 bars at tempo 120 are 8 * 4 * 0.5 = 16 s, or 705600 samples.
    const size_t length = toSamples(static_cast<double>(barCount) * kBeatsPerBar * beatSeconds);

    std::array<Samples, 2> sides;
    Samples room;
    for (const auto& [name, part] : score["parts"].entries()) {
        part.allowKeys({"play", "gain", "pan", "room", "echo", "from"});
        Samples track = perform(job, part, readNotes(part, sections, kBeatsPerBar * beatSeconds));
        applyEcho(track, part["echo"], beatSeconds);
        const double gain = part["gain"].numberOr(1, 0, 10);
        // Maps pan -1 to 1 onto 0 to a quarter turn. The squares of cosine and sine add up to 1,
        // so a part keeps its power wherever it stands; in the middle each side gets about 0.707.
        const double angle = (part["pan"].numberOr(0, -1, 1) + 1) * std::numbers::pi / 4;
        mixInto(sides[0], track, 0, gain * std::cos(angle));
        mixInto(sides[1], track, 0, gain * std::sin(angle));
        mixInto(room, track, 0, gain * part["room"].numberOr(0, 0, 1));
    }
    for (int side = 0; side < 2; ++side) {
        mixInto(sides[side], reverberation(room, score["roomSeconds"].numberOr(1.5, 0.1, 10), side), 0, 1);
        removeRumble(sides[side]);
        foldIntoLoop(sides[side], length);
    }

    Samples stereo = interleave(sides[0], sides[1]);
    const double level = loudness(stereo, stereo.size());
    // Must come before the division by the level below, which would blow up on silence.
    if (level < fromDecibels(-100))
        score.fail("is silent");
    amplifyAndLimit(stereo, fromDecibels(score["level"].number(-60, -6)) / level);
    return stereo;
}

} // namespace content::sound
