/*
 * Measures characters and packs their glyphs into page textures, on demand and once for each font
 * and character. A lookup goes through the font's Face, which remembers advances and glyphs; a new
 * glyph gets a slot on the current page, and the page's texture is invalidated so that the
 * renderer's copy receives it. Without a rasterizer, measures are rough guesses from the font
 * size. When sweep drops glyphs, the measures stay.
 */
#include "platform/scene/GlyphCache.h"

#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <span>

namespace platform {
namespace {

constexpr float kDensity = 2;
constexpr int kPagePixels = 1024;
constexpr int kGapPixels = 2; // Keeps filtering from reaching a neighbour.
constexpr int kBytesPerPixel = 4;
constexpr char32_t kFirstWideCharacter = 0x80;

int toPixels(float points)
{
    // Rounds up so that a glyph is not cut: 10.2 points are 20.4 pixels and take 21.
    return static_cast<int>(std::ceil(points * kDensity));
}

} // namespace

/// A square filled with rows of glyphs. It keeps where each glyph is, not the pixels: the renderer's copy is mended
/// with the new glyphs, and made anew, which is rare, by rasterising all of them again.
class GlyphCache::Page {
public:
    struct Slot {
        Font font;
        char32_t character;
        int width, height;
        int x = 0, y = 0;
    };

    /// Finds room and sets the slot's x and y. False when the page is full.
    bool add(Slot& slot)
    {
        // With the pen at 1000, a slot 30 wide would need 1032 of 1024 pixels with its gap, so it
        // starts a new row at the left, below the tallest slot of the rows so far.
        const bool newRow = m_penX + slot.width + kGapPixels > kPagePixels;
        slot.x = newRow ? kGapPixels : m_penX;
        slot.y = newRow ? m_rowBottom : m_rowTop;
        // The pen and rows are still untouched here, so a refused slot leaves the page as it was.
        if (slot.y + slot.height + kGapPixels > kPagePixels)
            return false;
        m_penX = slot.x + slot.width + kGapPixels;
        m_rowTop = slot.y;
        m_rowBottom = std::max(m_rowBottom, slot.y + slot.height + kGapPixels);
        m_slots.push_back(slot);
        return true;
    }

    Image pixels()
    {
        Image page = blank(kPagePixels, kPagePixels);
        // The whole page is painted below, so the next patches begin after these slots.
        m_painted = m_slots.size();
        if (GlyphRasterizer* rasterizer = services().glyphs)
            for (const Slot& slot : m_slots)
                copy(rasterizer->rasterize(slot.font, slot.character, kDensity), slot, page, slot.x, slot.y);
        return page;
    }

    /// The glyphs added since the pixels or the patches were last asked for.
    std::vector<Texture::Patch> patches()
    {
        std::vector<Texture::Patch> patches;
        // The exchange yields the old count and marks every slot as painted in one go.
        const auto added = std::span(m_slots).subspan(std::exchange(m_painted, m_slots.size()));
        if (GlyphRasterizer* rasterizer = services().glyphs) {
            for (const Slot& slot : added) {
                const Image glyph = rasterizer->rasterize(slot.font, slot.character, kDensity);
                Texture::Patch& patch = patches.emplace_back(Texture::Patch{
                    slot.x, slot.y, blank(std::min(slot.width, glyph.width), std::min(slot.height, glyph.height))});
                copy(glyph, slot, patch.image, 0, 0);
            }
        }
        return patches;
    }

private:
    static Image blank(int width, int height)
    {
        return {width, height, Bytes(std::size_t(width) * height * kBytesPerPixel)};
    }

    /// Copies the part of `glyph` that fits its slot to `x`, `y` of `to`.
    static void copy(const Image& glyph, const Slot& slot, Image& to, int x, int y)
    {
        // Goes row by row because the two images differ in width. In a page 1024 wide, pixel 3 of
        // row 1 lies at byte (1024 + 3) * 4 = 4108.
        const int rowBytes = std::min(slot.width, glyph.width) * kBytesPerPixel;
        for (int row = 0; row < std::min(slot.height, glyph.height); ++row)
            std::copy_n(glyph.pixels.begin() + row * glyph.width * kBytesPerPixel, rowBytes,
                        to.pixels.begin() + ((y + row) * to.width + x) * kBytesPerPixel);
    }

    // Only ever appended to, so one index is enough to split painted slots from new ones.
    std::vector<Slot> m_slots;
    std::size_t m_painted = 0; ///< The slots before this are in the renderer's copy.
    int m_penX = kGapPixels;
    int m_rowTop = kGapPixels;
    int m_rowBottom = kGapPixels;
};

GlyphCache& GlyphCache::shared()
{
    return immortal<GlyphCache>();
}

float GlyphCache::advance(const Font& font, char32_t character)
{
    const auto [entry, isNew] = faceOf(font).advances.try_emplace(character);
    if (isNew) {
        // A size of 20 gives 10 for characters below 0x80 and 20 for the others.
        const float rough = character < kFirstWideCharacter ? font.size / 2 : font.size;
        entry->second = services().glyphs ? services().glyphs->advance(font, character) : rough;
    }
    return entry->second;
}

float GlyphCache::lineHeight(const Font& font)
{
    return faceOf(font).lineHeight;
}

const GlyphCache::Glyph& GlyphCache::glyph(const Font& font, char32_t character)
{
    // The entry stays valid while place runs, as that finds the same face again and adds only to
    // its advances. An empty result is kept too, so an oversized glyph is logged once, not at
    // every lookup.
    const auto [entry, isNew] = faceOf(font).glyphs.try_emplace(character);
    if (isNew)
        entry->second = place(font, character);
    return entry->second;
}

void GlyphCache::purge()
{
    *this = GlyphCache();
}

void GlyphCache::sweep()
{
    // Waits for a second page, since sweeping sooner would only rasterise the same glyphs again.
    if (m_pagesSinceSweep < 2)
        return;
    for (Face& face : m_faces)
        face.glyphs.clear();
    m_page.reset();
    m_pageTexture = nullptr;
    m_pagesSinceSweep = 0;
    ++m_sweeps;
}

GlyphCache::Face& GlyphCache::faceOf(const Font& font)
{
    if (const auto found = std::ranges::find(m_faces, font, &Face::font); found != m_faces.end())
        return *found;
    return m_faces.emplace_back(Face{font, services().glyphs ? services().glyphs->lineHeight(font) : font.size});
}

GlyphCache::Glyph GlyphCache::place(const Font& font, char32_t character)
{
    const int edge = static_cast<int>(std::lround(font.outline * kDensity));
    // The outline adds its width on both sides: an advance of 10 points with an outline of 1 takes
    // 20 + 2 * 2 = 24 pixels.
    Page::Slot slot{font, character, toPixels(advance(font, character)) + 2 * edge,
                    toPixels(lineHeight(font)) + 2 * edge};
    // Also guarantees that the loop below ends, as a slot that passes fits on a fresh page.
    if (std::max(slot.width, slot.height) + 2 * kGapPixels > kPagePixels) {
        logError("The font size {} is too large", font.size);
        return {};
    }
    while (!m_page || !m_page->add(slot))
        openPage();
    m_pageTexture->invalidate();

    const Transform toFractions{.a = 1.f / kPagePixels, .d = 1.f / kPagePixels};
    const Transform toPoints{.a = 1 / kDensity, .d = 1 / kDensity};
    // First the place on the page in fractions, then the box in points around the pen, with y up.
    // An edge of 2 and a height of 44 span -42 to 2 pixels, or -21 to 1 points, so the outline
    // sticks out above the line's top.
    return {m_pageTexture, boundsOf(Rect(slot.x, slot.y, slot.width, slot.height), toFractions),
            boundsOf(Rect(-edge, edge - slot.height, slot.width, slot.height), toPoints)};
}

void GlyphCache::openPage()
{
    constexpr float kPagePoints = kPagePixels / kDensity;
    m_page = std::make_shared<Page>();
    ++m_pagesSinceSweep;
    // The callbacks share ownership of the page, so an older texture can still be repainted after
    // m_page has moved on.
    m_pageTexture = makeRef<Texture>(
        Size(kPagePoints, kPagePoints), [page = m_page] { return page->pixels(); },
        [page = m_page] { return page->patches(); }, kDensity);
}

} // namespace platform
