#pragma once

#include "maps/Theme.h"

namespace content {

struct PlacedPiece {
    const Theme::Piece* piece = nullptr;
    /// The top left corner in its layer.
    int x = 0;
    int y = 0;
    bool flipped = false;
};

/// A stretch along one axis, in points; `to` is just outside it.
struct Span {
    int from = 0;
    int to = 0;
};

/// Lays out one `place`, `repeat` or `scatter` entry. `reach` is all of the layer that the camera can show.
/// The same `seed` gives the same scatter.
void placeEntry(const Yaml& entry, const Theme& theme, Span reach, const std::string& seed,
                std::vector<PlacedPiece>& layer);

/// The first point of `whole` that none of `parts` holds.
std::optional<int> firstGap(std::vector<Span> parts, Span whole);

/// Fails at `claim` unless solid pieces fill the rectangle `reach` by `rows`.
void checkCover(const std::vector<PlacedPiece>& layer, Span reach, Span rows, const Yaml& claim);

} // namespace content
