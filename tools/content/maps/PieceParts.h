#pragma once

#include "frame/Bitmap.h"

#include <vector>

namespace content {

/// A rectangle of a piece, in points from its corner, drawn as a sprite of its own.
struct PiecePart {
    PixelRect place;
    bool opaque = false; ///< Every pixel that it shows is opaque, so it is drawn without blending.

    bool operator==(const PiecePart&) const = default;
};

/// The rectangles that show all of a piece's picture, filtered at any scale, and nothing of what lies outside them:
/// bands of rows, each cut down to its visible columns and split where its middle is opaque. Fewer pixels to blend
/// cost the renderer less than a few more sprites. Every part's sides keep the parity of the piece's, so that each
/// lands on the same half points as the whole piece would. A picture with nothing visible has no parts.
std::vector<PiecePart> visibleParts(const Bitmap& picture, int widthPoints, int heightPoints);

} // namespace content
