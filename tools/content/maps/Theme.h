#pragma once

#include "frame/Bitmap.h"
#include "frame/Job.h"
#include "maps/PieceParts.h"

namespace content {

/// A set of scenery pieces, packed into the map images that all of its maps share.
/// The layout follows from the YAML alone, so a map is compiled without drawing anything.
class Theme {
public:
    static constexpr std::string_view kNameKind = "map theme";
    static constexpr std::string_view kFolder = "maps/themes";

    struct Piece {
        Yaml source;
        int imageId = 0;
        PixelRect place; ///< In its image, in points.
        bool solid = false;
    };

    Theme(Job& job, const Yaml& name);

    const Piece& piece(const Yaml& name) const;
    /// Draws the pieces and writes "maps/%d.am" for each image.
    void write(Job& job) const;
    Bitmap draw(Job& job, const Piece& piece, int density = kDefaultDensity) const;
    /// What of the piece is worth drawing, in sprites of their own.
    const std::vector<PiecePart>& visibleParts(Job& job, const Piece& piece) const;

private:
    void pack(int firstImageId);

    Yaml m_source;
    std::map<std::string, Piece> m_pieces;
    mutable std::map<const Piece*, std::vector<PiecePart>> m_visibleParts;
};

} // namespace content
