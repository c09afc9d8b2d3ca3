/*
 * Blends map layers into one small bitmap, a pixel for each point, cut to a fixed band of the
 * view. Layers must be added from back to front, because each is painted straight over what the
 * bitmap holds.
 */
#include "maps/ScenePicture.h"

#include <algorithm>

namespace content {
namespace {

// One pixel for each point of the map.
constexpr PixelRect kBand{0, 70, 800, 270};
constexpr uint32_t kOpaque = 255;
constexpr int kChannelBits = 8;
constexpr int kAlphaShift = 24;

/// Both are premultiplied.
uint32_t over(uint32_t above, uint32_t below)
{
    const uint32_t clearness = kOpaque - (above >> kAlphaShift);
    // Each channel adds what shows through: 100 at alpha 128 over 200 gives 100 + 200 * 127 / 255
    // = 199. Premultiplied channels never exceed their alpha, so no sum spills into the next
    // channel.
    for (int shift = 0; clearness != 0 && shift <= kAlphaShift; shift += kChannelBits)
        above += ((below >> shift & kOpaque) * clearness / kOpaque) << shift;
    return above;
}

} // namespace

ScenePicture::ScenePicture() : m_bitmap(kBand.width, kBand.height, kDefaultDensity) {}

void ScenePicture::addLayer(Job& job, const Theme& theme, const std::vector<PlacedPiece>& layer, int scroll)
{
    std::map<const Theme::Piece*, Bitmap> drawn;
    for (const PlacedPiece& placed : layer) {
        const int left = placed.x - scroll;
        if (left >= kBand.width || left + placed.piece->place.width <= 0)
            continue;
        // Each piece is drawn once per call; flipping is left to blend, so both directions share
        // the bitmap.
        if (!drawn.contains(placed.piece))
            drawn[placed.piece] = theme.draw(job, *placed.piece, 1);
        blend(drawn[placed.piece], left, placed.y - kBand.y, placed.flipped);
    }
}

void ScenePicture::blend(const Bitmap& art, int left, int top, bool flipped)
{
    const int right = std::min(left + art.width, kBand.width);
    const int bottom = std::min(top + art.height, kBand.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            uint32_t& pixel = m_bitmap.pixels[y * kBand.width + x];
            pixel = over(art.at(flipped ? left + art.width - 1 - x : x - left, y - top), pixel);
        }
    }
}

} // namespace content
