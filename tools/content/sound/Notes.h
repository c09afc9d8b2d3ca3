#pragma once

#include "frame/Yaml.h"

#include <optional>

namespace content::sound {

/// Keys count semitones: 60 is C4, and 69 is A4 at 440 Hz.
constexpr int kDefaultKey = 69;
constexpr int kOctave = 12;

double hertzOf(double key);
/// "C4", "F#5", "Bb2".
std::optional<int> parseKey(std::string_view name);
std::vector<std::string> splitWords(std::string_view text, char separator = ' ');

struct Chord {
    /// From 0 for C to 11.
    int root = 0;
    /// Semitones above the root.
    std::vector<int> intervals;

    /// "C", "F#m", "G7", "Am7", "Fmaj7", "Dsus", "Bdim".
    static Chord parse(const Yaml& name);
};

struct Note {
    int key = kDefaultKey;
    double start = 0;
    double length = 0;
    double gain = 1;
};

/// Turns the words of a tune into notes, one step each.
class Tune {
public:
    /// Chord tones are laid out from `lowestKey` up.
    explicit Tune(int lowestKey = kDefaultKey) : m_lowestKey(lowestKey) {}

    void add(const Yaml& word, double start, double step, const Chord* chord = nullptr);
    const std::vector<Note>& notes() const { return m_notes; }

private:
    std::vector<int> keysOf(const Yaml& word, const Chord* chord) const;

    int m_lowestKey;
    std::vector<Note> m_notes;
    /// The notes from here on still sound, and a "-" holds them.
    size_t m_firstSounding = 0;
};

} // namespace content::sound
