#include "platform/scene/GlyphCache.h"

#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kDensity = 2;
constexpr int kPagePixels = 1024;
constexpr int kGapPixels = 2; // Keeps filtering from reaching a neighbour.
constexpr int kBytesPerPixel = 4;
constexpr char32_t kFirstWideCharacter = 0x80;

int toPixels(float points)
{
    return static_cast<int>(std::ceil(points * kDensity));
}

} // namespace

/// A square filled with rows of glyphs.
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
        const bool newRow = m_penX + slot.width + kGapPixels > kPagePixels;
        slot.x = newRow ? kGapPixels : m_penX;
        slot.y = newRow ? m_rowBottom : m_rowTop;
        if (slot.y + slot.height + kGapPixels > kPagePixels)
            return false;
        m_penX = slot.x + slot.width + kGapPixels;
        m_rowTop = slot.y;
        m_rowBottom = std::max(m_rowBottom, slot.y + slot.height + kGapPixels);
        m_unpainted.push_back(slot);
        return true;
    }

    const Image& pixels()
    {
        m_image.pixels.resize(std::size_t{kPagePixels} * kPagePixels * kBytesPerPixel);
        if (GlyphRasterizer* rasterizer = services().glyphs)
            for (const Slot& slot : std::exchange(m_unpainted, {}))
                paint(slot, rasterizer->rasterize(slot.font, slot.character, kDensity));
        return m_image;
    }

private:
    void paint(const Slot& slot, const Image& glyph)
    {
        const int rowBytes = std::min(slot.width, glyph.width) * kBytesPerPixel;
        for (int row = 0; row < std::min(slot.height, glyph.height); ++row)
            std::copy_n(glyph.pixels.begin() + row * glyph.width * kBytesPerPixel, rowBytes,
                        m_image.pixels.begin() + ((slot.y + row) * kPagePixels + slot.x) * kBytesPerPixel);
    }

    Image m_image{kPagePixels, kPagePixels};
    std::vector<Slot> m_unpainted;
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
    const auto [entry, isNew] = faceOf(font).glyphs.try_emplace(character);
    if (isNew)
        entry->second = place(font, character);
    return entry->second;
}

void GlyphCache::purge()
{
    *this = GlyphCache();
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
    Page::Slot slot{font, character, toPixels(advance(font, character)) + 2 * edge,
                    toPixels(lineHeight(font)) + 2 * edge};
    if (std::max(slot.width, slot.height) + 2 * kGapPixels > kPagePixels) {
        logError("The font size {} is too large", font.size);
        return {};
    }
    while (!m_page || !m_page->add(slot))
        openPage();
    m_pageTexture->invalidate();

    const Transform toFractions{.a = 1.f / kPagePixels, .d = 1.f / kPagePixels};
    const Transform toPoints{.a = 1 / kDensity, .d = 1 / kDensity};
    return {m_pageTexture, boundsOf(Rect(slot.x, slot.y, slot.width, slot.height), toFractions),
            boundsOf(Rect(-edge, edge - slot.height, slot.width, slot.height), toPoints)};
}

void GlyphCache::openPage()
{
    constexpr float kPagePoints = kPagePixels / kDensity;
    m_page = std::make_shared<Page>();
    m_pageTexture = makeRef<Texture>(
        Size(kPagePoints, kPagePoints), [page = m_page] { return page->pixels(); }, kDensity);
}

} // namespace platform
