/*
 * Packs images into one area, remembers where each lies, and builds a shared texture from them on
 * demand. `addImage` finds a place and drops the current texture, so the next `getTexture` makes
 * one that holds the new image. `getImage` copies the pixels, scaled to one common density. Add
 * the images before taking sprites with `getSprite`, or the sprites will be spread over several
 * textures.
 */
#include "core/graphics/TextureMake.h"

#include <algorithm>

namespace game {
namespace {

using platform::Image;

constexpr int kBytesPerPixel = 4;

// Pixels per point: 200 pixels for 100 points give 2. At least 1, since `paste` divides by it.
int densityOf(const Image& pixels, const Texture& texture)
{
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels.width) / texture.size().width)));
}

/// Copies as much of `from` as fits `place`, which is in pixels, repeating each pixel to match the densities.
void paste(Image& atlas, int atlasDensity, const Rect& place, const Image& from, int fromDensity)
{
    const int width = std::min(static_cast<int>(place.width), from.width * atlasDensity / fromDensity);
    const int height = std::min(static_cast<int>(place.height), from.height * atlasDensity / fromDensity);
    for (int y = 0; y < height; ++y) {
        const std::size_t sourceRow = y * fromDensity / atlasDensity;
        const std::size_t row = static_cast<std::size_t>(place.y) + y;
        const std::uint8_t* source = from.pixels.data() + sourceRow * from.width * kBytesPerPixel;
        std::uint8_t* target = atlas.pixels.data() + (row * atlas.width + static_cast<int>(place.x)) * kBytesPerPixel;
        if (fromDensity == atlasDensity) {
            std::copy_n(source, width * kBytesPerPixel, target);
            continue;
        }
        // At atlas density 2 and image density 1, column 5 takes source column 5 * 1 / 2 = 2. The
        // division comes before the factor of four, so the offset stays on a whole pixel.
        for (int x = 0; x < width; ++x)
            std::copy_n(source + x * fromDensity / atlasDensity * kBytesPerPixel, kBytesPerPixel,
                        target + x * kBytesPerPixel);
    }
}

} // namespace

Rect TextureMake::addImage(Texture* image, int key)
{
    if (const auto known = std::ranges::find(m_placed, key, &RectNode::key); known != m_placed.end())
        return known->rect;
    // Rounded up, so that every place starts on a whole point and `paste` can cut its corner to
    // integers without loss.
    const Size size(std::ceil(image->size().width), std::ceil(image->size().height));
    const std::optional<Rect> place = addImageInRect(m_area, size);
    if (!place)
        return {};
    m_placed.push_back({key, *place, image});
    m_texture.reset();
    return *place;
}

Rect TextureMake::replaceImage(Texture* image, int key)
{
    const auto known = std::ranges::find(m_placed, key, &RectNode::key);
    if (known == m_placed.end())
        return addImage(image, key);
    known->image = image;
    m_texture.reset();
    return {};
}

// Tries the region's corner, then what lies right of the image in the way, then what lies below it.
std::optional<Rect> TextureMake::addImageInRect(const Rect& region, Size size) const
{
    const Rect place(region.origin() + Point(1, 1), size);
    // Going down keeps the region's full width while its corner moves right, so the place is
    // tested against the whole area as well.
    if (region.width < size.width || region.height < size.height || place.maxX() > m_area.width ||
        place.maxY() > m_area.height)
        return std::nullopt;

    const Rect corner(region.origin(), size);
    const auto blocker =
        std::ranges::find_if(m_placed, [&](const RectNode& node) { return node.rect.intersects(corner); });
    if (blocker == m_placed.end())
        return place;

    const float right = blocker->rect.maxX();
    const float bottom = blocker->rect.maxY();
    // In an area of 100 by 100, a first image of 30 by 20 lies at (1, 1) and ends at (31, 21). A
    // second one like it is tried in the region from (32, 1), 69 wide, and lands at (33, 2).
    if (const auto beside = addImageInRect({right + 1, region.y + 1, region.maxX() - right, region.height}, size))
        return beside;
    // With only that first image placed, one that is 80 wide does not fit in the 69, so it is
    // tried from (1, 22) and lands at (2, 23).
    return addImageInRect({region.x + 1, bottom + 1, region.width, region.maxY() - bottom}, size);
}

Rect TextureMake::rectForKey(int key) const
{
    const auto known = std::ranges::find(m_placed, key, &RectNode::key);
    return known == m_placed.end() ? Rect() : known->rect;
}

std::optional<int> TextureMake::lastKey() const
{
    return m_placed.empty() ? std::nullopt : std::optional(m_placed.back().key);
}

Size TextureMake::usedSize() const
{
    // Starts at one point, so that an empty packer still gives a texture with a size.
    Size used(1, 1);
    for (const RectNode& node : m_placed)
        used = {std::max(used.width, node.rect.maxX()), std::max(used.height, node.rect.maxY())};
    return used;
}

Image TextureMake::getImage() const
{
    int density = 1;
    for (const RectNode& node : m_placed)
        density = std::max(density, static_cast<int>(std::lround(node.image->density())));

    const Size used = usedSize();
    Image atlas{static_cast<int>(used.width) * density, static_cast<int>(used.height) * density};
    atlas.pixels.resize(static_cast<std::size_t>(atlas.width) * atlas.height * kBytesPerPixel);
    // One image at a time, so that the atlas is never held twice over.
    for (const RectNode& node : m_placed) {
        const Image source = node.image->pixels();
        const Rect& points = node.rect;
        const Rect place(points.x * density, points.y * density, points.width * density, points.height * density);
        paste(atlas, density, place, source, densityOf(source, *node.image));
    }
    return atlas;
}

// The copy is taken while `m_texture` is null, so the texture's own function does not hold the
// texture and keep it alive for ever.
Texture* TextureMake::getTexture()
{
    // The texture can outlive this packer, so it works from a copy.
    if (!m_texture)
        m_texture = makeRef<Texture>(usedSize(), [copy = *this] { return copy.getImage(); });
    return m_texture;
}

std::optional<platform::SpriteFrame> TextureMake::getSprite(int key, int x, int y, int width, int height)
{
    // Placed images start at (1, 1) or beyond, so the zero rectangle can only mean an unknown key.
    const Rect image = rectForKey(key);
    if (image == Rect())
        return std::nullopt;
    return platform::SpriteFrame::part(getTexture(), {image.origin() + Point(x, y), Size(width, height)});
}

void TextureMake::clear()
{
    m_placed.clear();
    m_texture.reset();
}

} // namespace game
