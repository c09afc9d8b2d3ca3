#pragma once

#include "frame/Bitmap.h"
#include "frame/Job.h"
#include "frame/Plan.h"

#include <array>

namespace content {

constexpr int kMapLayers = 4;

/// What a level needs to know of its map. In points, y from the top.
struct MapInfo {
    int width = 0;
    int height = 0;
    /// Feet may stand on the rows from `walkTop` to just before `walkBottom`.
    int walkTop = 0;
    int walkBottom = 0;
    std::vector<PixelRect> blocked;
    /// In tenths, far layer first: the two lists of the level's row in "data/MapExtrat.bin".
    std::array<int, kMapLayers> parallaxX{};
    std::array<int, kMapLayers> parallaxY{};

    bool isWalkable(int x, int y) const;
};

/// Describes the map that `name` holds. Its number is `job.number("map", name)`.
MapInfo readMapInfo(Job& job, const Yaml& name);

/// Compiles content/maps, and declares each map's name as a "map".
void planMaps(Plan& plan);

} // namespace content
