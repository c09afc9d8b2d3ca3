#pragma once

#include "maps/Scenery.h"

namespace content {

/// A small picture of the band of a map's view that holds its skyline.
class ScenePicture {
public:
    ScenePicture();

    /// Lays a layer over those before it. `scroll` is the layer's x at the left edge of the view.
    void addLayer(Job& job, const Theme& theme, const std::vector<PlacedPiece>& layer, int scroll);
    const Bitmap& bitmap() const { return m_bitmap; }

private:
    void blend(const Bitmap& art, int left, int top, bool flipped);

    Bitmap m_bitmap;
};

} // namespace content
