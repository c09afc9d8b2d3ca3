/*
 * Turns layout entries into placed pieces and checks that solid pieces leave no hole. Each entry
 * gets its own random generator, seeded from text, so its layout depends on its seed and content
 * and not on other entries. Pieces are appended to the layer in painting order, later ones in
 * front. The gap search works along one axis; the cover check applies it to selected rows.
 */
#include "maps/Scenery.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <set>

namespace content {
namespace {

constexpr int kFarthestPoints = 100000;

/// The standard fixes this generator's output, but not that of its distributions.
class Dice {
public:
    explicit Dice(const std::string& seed)
    {
        // Unsigned, because the sign of plain `char` differs between platforms and would change
        // the seed for text beyond ASCII.
        const std::vector<unsigned char> bytes(seed.begin(), seed.end());
        std::seed_seq sequence(bytes.begin(), bytes.end());
        m_engine.seed(sequence);
    }

    int between(int low, int high)
    {
        // `high` must not be below `low`, or the divisor could become 0. Equal ends return `low`
        // but still use up a number.
        return low + static_cast<int>(m_engine() % static_cast<unsigned>(high - low + 1));
    }

    /// A number as it stands, or a roll within [low, high].
    int roll(const Yaml& value, int least = -kFarthestPoints)
    {
        // A plain number uses none of the generator's output, so turning it into a range changes
        // the rolls after it.
        if (!value.isList())
            return value.integer(least, kFarthestPoints);
        const std::vector<Yaml> range = value.items(2, 2);
        const int low = range[0].integer(least, kFarthestPoints);
        return between(low, range[1].integer(low, kFarthestPoints));
    }

private:
    std::mt19937 m_engine;
};

class Placer {
public:
    Placer(const Yaml& entry, const Theme& theme, const std::string& seed, std::vector<PlacedPiece>& layer)
        : m_entry(entry), m_theme(theme), m_dice(seed), m_layer(layer)
    {
        // Equal means both or neither is given.
        if (entry.has("top") == entry.has("bottom"))
            entry.fail("needs either 'top' or 'bottom'");
    }

    void place()
    {
        m_entry.allowKeys({"place", "x", "top", "bottom", "flip"});
        const Theme::Piece& piece = m_theme.piece(m_entry["place"]);
        const Yaml centres = m_entry["x"];
        if (!centres)
            m_entry.fail("needs an 'x'");
        for (const Yaml& centre : centres.oneOrMany())
            add(piece, centre.integer(-kFarthestPoints, kFarthestPoints) - piece.place.width / 2);
    }

    void repeat(Span reach)
    {
        m_entry.allowKeys({"repeat", "from", "to", "top", "bottom", "flip"});
        const Span span = narrowed(reach);
        // Pieces stand edge to edge, and the last may pass the end: from -80 to 200, pieces 100
        // wide start at -80, 20 and 120.
        for (int x = span.from; x < span.to;) {
            const Theme::Piece& piece = pick(m_entry["repeat"]);
            add(piece, x);
            x += piece.place.width;
        }
    }

    void scatter(Span reach)
    {
        m_entry.allowKeys({"scatter", "every", "from", "to", "top", "bottom", "flip"});
        const Span span = narrowed(reach);
        const size_t first = m_layer.size();
        const auto step = [&] { return m_dice.roll(m_entry["every"], 1); };
        // The first centre falls within one step of the start, so the row doesn't begin at the
        // same distance everywhere. A step is at least 1, which keeps the loop moving.
        for (int centre = span.from + m_dice.between(0, step() - 1); centre < span.to; centre += step()) {
            const Theme::Piece& piece = pick(m_entry["scatter"]);
            add(piece, centre - piece.place.width / 2);
        }
        // What stands lower on the screen is nearer.
        std::ranges::stable_sort(std::span(m_layer).subspan(first), {},
                                 [](const PlacedPiece& placed) { return placed.y + placed.piece->place.height; });
    }

private:
    // `from` and `to` replace the ends of the reach and aren't clipped to it.
    Span narrowed(Span reach) const
    {
        return {m_entry["from"].integerOr(reach.from, -kFarthestPoints, kFarthestPoints),
                m_entry["to"].integerOr(reach.to, -kFarthestPoints, kFarthestPoints)};
    }

    const Theme::Piece& pick(const Yaml& names)
    {
        std::vector<const Theme::Piece*> pieces;
        for (const Yaml& name : names.oneOrMany())
            pieces.push_back(&m_theme.piece(name));
        if (pieces.empty())
            names.fail("names no piece");
        // A name listed twice is twice as likely.
        return *pieces[m_dice.between(0, static_cast<int>(pieces.size()) - 1)];
    }

    bool nextFlip()
    {
        enum Flip { Never, Always, Alternate, Random };
        // The enumerators must stand in the order of these texts.
        const int flip = m_entry["flip"].choiceOr(Never, {"false", "true", "alternate", "random"});
        const bool odd = m_count++ % 2 == 1;
        // A number is drawn just for `random`, so the other choices leave the sequence of rolls
        // alone.
        return flip == Always || (flip == Alternate && odd) || (flip == Random && m_dice.between(0, 1) == 1);
    }

    void add(const Theme::Piece& piece, int left)
    {
        // A bottom of 400 and a height of 120 give a top of 280. This roll comes before the one
        // for the flip; swapping them would change existing layouts.
        const int top =
            m_entry.has("top") ? m_dice.roll(m_entry["top"]) : m_dice.roll(m_entry["bottom"]) - piece.place.height;
        // Keeps a pointer to the theme's piece, so the theme must outlive the layer.
        m_layer.push_back({&piece, left, top, nextFlip()});
    }

    const Yaml& m_entry;
    const Theme& m_theme;
    Dice m_dice;
    std::vector<PlacedPiece>& m_layer;
    int m_count = 0;
};

} // namespace

void placeEntry(const Yaml& entry, const Theme& theme, Span reach, const std::string& seed,
                std::vector<PlacedPiece>& layer)
{
    Placer placer(entry, theme, seed, layer);
    if (entry.has("place"))
        placer.place();
    else if (entry.has("repeat"))
        placer.repeat(reach);
    else if (entry.has("scatter"))
        placer.scatter(reach);
    else
        entry.fail("needs 'place', 'repeat' or 'scatter'");
}

std::optional<int> firstGap(std::vector<Span> parts, Span whole)
{
    // Sorted by start, a part that begins beyond `covered` leaves a gap that no later part can
    // close. Parts 0 to 100, 90 to 150 and 160 to 200 give 150.
    std::ranges::sort(parts, {}, &Span::from);
    int covered = whole.from;
    for (const Span& part : parts) {
        if (part.from <= covered)
            covered = std::max(covered, part.to);
    }
    return covered < whole.to ? std::optional(covered) : std::nullopt;
}

void checkCover(const std::vector<PlacedPiece>& layer, Span reach, Span rows, const Yaml& claim)
{
    // A hole can only begin in the first row or just below a piece.
    std::set<int> starts{rows.from};
    for (const PlacedPiece& placed : layer) {
        const int below = placed.y + placed.piece->place.height;
        if (placed.piece->solid && below > rows.from && below < rows.to)
            starts.insert(below);
    }
    // With rows 0 to 480 and one solid piece from 0 to 300, rows 0 and 300 are tested. Pieces that
    // aren't solid count for nothing.
    for (const int y : starts) {
        std::vector<Span> parts;
        for (const PlacedPiece& placed : layer) {
            const PixelRect& size = placed.piece->place;
            if (placed.piece->solid && placed.y <= y && y < placed.y + size.height)
                parts.push_back({placed.x, placed.x + size.width});
        }
        if (const std::optional<int> x = firstGap(std::move(parts), reach))
            claim.fail(fmt::format("no solid piece covers the point ({}, {}), which the camera can show", *x, y));
    }
}

} // namespace content
