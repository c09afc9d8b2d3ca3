/*
 * Turns the words of a tune into timed notes, and names of notes and chords into semitone keys.
 * Tune::add takes words in playing order: a word lengthens the notes that still sound, ends them,
 * or starts new ones whose keys come from keysOf. A pitch class is found first and then raised to
 * a register, by the octave digit of a note name or by the tune's lowest key for chord tones.
 */
#include "sound/Notes.h"

#include <cctype>
#include <cmath>

namespace content::sound {

namespace {

constexpr double kSoftGain = 0.45;

/// Takes a letter and its accidental off the text; the result is in semitones above C.
std::optional<int> takePitchClass(std::string_view& text)
{
    // A letter's place in this string is its semitone above C, with blanks for the black keys: F
    // stands at 5 and G at 7.
    constexpr std::string_view kLetters = "C D EF G A B";
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return std::nullopt;
    const int natural = static_cast<int>(kLetters.find(text[0]));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(std::abs(accidental));
    return natural + accidental;
}

int lowestFrom(int lowestKey, int pitchClass)
{
    // The added octave keeps the remainder from going negative: from key 69 (69 % 12 = 9), pitch
    // class 0 gives (0 - 9 + 12) % 12 = 3, so key 72.
    return lowestKey + (pitchClass - lowestKey % kOctave + kOctave) % kOctave;
}

} // namespace

double hertzOf(double key)
{
    return 440 * std::exp2((key - kDefaultKey) / kOctave);
}

std::optional<int> parseKey(std::string_view name)
{
    const auto pitchClass = takePitchClass(name);
    if (!pitchClass || name.size() != 1 || !std::isdigit(static_cast<unsigned char>(name[0])))
        return std::nullopt;
    return *pitchClass + (name[0] - '0' + 1) * kOctave;
}

std::vector<std::string> splitWords(std::string_view text, char separator)
{
    std::vector<std::string> words(1);
    for (const char c : text) {
        const char plain = c == '\n' ? ' ' : c;
        if (plain == separator)
            words.emplace_back();
        else
            words.back() += plain;
    }
    // Blank words go, so doubled or trailing separators add nothing.
    std::erase_if(words, [](const std::string& word) { return word.find_first_not_of(' ') == std::string::npos; });
    return words;
}

Chord Chord::parse(const Yaml& name)
{
    static const std::map<std::string, std::vector<int>, std::less<>> kinds = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
    const std::string text = name.text();
    std::string_view rest = text;
    const auto root = takePitchClass(rest);
    const auto kind = kinds.find(rest);
    if (!root || kind == kinds.end())
        name.fail("is not a chord");
    // Cb leaves takePitchClass as -1 and B# as 12, so the root is wrapped to 11 and 0.
    return {(*root + kOctave) % kOctave, kind->second};
}

std::vector<int> Tune::keysOf(const Yaml& word, const Chord* chord) const
{
    const std::string text = word.text();
    if (text == "x" || text == "o")
        return {kDefaultKey};
    if (const auto key = parseKey(text))
        return {*key};
    if (!chord || (text != "*" && !word.isNumber()))
        word.fail("is not a note");
    if (text == "*") {
        std::vector<int> keys;
        keys.reserve(chord->intervals.size());
        for (const int interval : chord->intervals)
            keys.push_back(lowestFrom(m_lowestKey, chord->root + interval));
        return keys;
    }
    constexpr int kTriad = 3;
    const int tone = word.choice({"1", "3", "5", "8", "10", "12", "15"});
    // The word's index picks one of the first three intervals and an octave: "10" has index 4, so
    // over Am from key 48 it gives 57 + 3 + 12 = 72. These tones stack on the root, while "*" puts
    // each tone within an octave of the lowest key.
    return {lowestFrom(m_lowestKey, chord->root) + chord->intervals[tone % kTriad] + tone / kTriad * kOctave};
}

void Tune::add(const Yaml& word, double start, double step, const Chord* chord)
{
    const std::string text = word.text();
    if (text == "-") {
        for (size_t i = m_firstSounding; i < m_notes.size(); ++i)
            m_notes[i].length += step;
        return;
    }
    // Moved before the rest is handled, so that a "-" after a "." finds nothing to lengthen.
    m_firstSounding = m_notes.size();
    if (text == ".")
        return;
    for (const std::string& part : splitWords(text, '+'))
        for (const int key : keysOf(word.withText(part), chord))
            m_notes.push_back({key, start, step, part == "o" ? kSoftGain : 1});
}

} // namespace content::sound
