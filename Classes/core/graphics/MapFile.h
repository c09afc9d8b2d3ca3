#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

/// A piece of a map image, placed in a layer. In points, y downwards.
struct MapSprite {
    static constexpr int kEmpty = -1;

    int imageId = kEmpty;
    int sourceX = 0;
    int sourceY = 0;
    int width = 0;
    int height = 0;
    int x = 0; ///< Unused in a grid, where the cell gives the place.
    int y = 0;
    int quarterTurns = 0; ///< Clockwise, after the flip.
    bool flipped = false;
    bool opaque = false; ///< Every pixel of it, so that it needs no blending.

    int drawnWidth() const { return quarterTurns % 2 ? height : width; }
    int drawnHeight() const { return quarterTurns % 2 ? width : height; }
};

/// The contents of "maps/%d.a".
struct MapFile {
    /// A missing or short file is reported as a failure and gives none.
    static std::optional<MapFile> read(int mapId);

    int width() const { return tileWidth * columns; }
    int height() const { return tileHeight * rows; }
    bool isBlocked(int x, int y) const;

    bool freeForm = false;
    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    /// In a grid, one sprite for each tile, row by row.
    std::vector<std::vector<MapSprite>> layers;
    std::vector<std::uint8_t> cells;
    std::vector<int> imageIds;
};

} // namespace game
