/*
 * Turns a frame measured from the top into a textured quad whose y grows upwards.
 */
#include "platform/scene/SpriteFrame.h"

namespace platform {

SpriteFrame SpriteFrame::whole(Texture* texture)
{
    return texture ? part(texture, {Point(), texture->size()}) : SpriteFrame();
}

Quad SpriteFrame::quad(std::array<std::uint8_t, 4> color, bool flipX, bool flipY) const
{
    const Size whole = texture ? texture->size() : Size();
    // Leaves before the divisions below when there is no texture or it has no area.
    if (whole.width <= 0 || whole.height <= 0)
        return {};
    // In a picture 100 high, a part 20 high that lies 10 from the top gets its bottom edge at 100
    // - 10 - 20 = 70.
    Rect place(offset.x, sourceSize.height - offset.y - rect.height, rect.width, rect.height);
    Rect uv(rect.x / whole.width, rect.y / whole.height, rect.width / whole.width, rect.height / whole.height);
    if (flipX) {
        place.x = sourceSize.width - place.maxX();
        // Starting at the far edge with a negative width swaps the two ends of the texture range.
        uv = {uv.maxX(), uv.y, -uv.width, uv.height};
    }
    if (flipY) {
        // Upside down, the gap above the part becomes the gap below it.
        place.y = offset.y;
        uv = {uv.x, uv.maxY(), uv.width, -uv.height};
    }
    return makeQuad(place, uv, color);
}

Quad makeQuad(const Rect& place, const Rect& uv, std::array<std::uint8_t, 4> color)
{
    return {{{{place.x, place.y}, color, {uv.x, uv.maxY()}},
             {{place.maxX(), place.y}, color, {uv.maxX(), uv.maxY()}},
             {{place.maxX(), place.maxY()}, color, {uv.maxX(), uv.y}},
             {{place.x, place.maxY()}, color, {uv.x, uv.y}}}};
}

} // namespace platform
