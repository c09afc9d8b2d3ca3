#pragma once

#include "platform/scene/DrawList.h"

namespace platform {

/// A part of a texture. All measures are in points, with y from the top.
struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;       ///< Where the pixels lie in the texture.
    Point offset;    ///< Where they lie in the picture, whose clear border may have been trimmed.
    Size sourceSize; ///< The untrimmed picture.

    /// An empty frame for no texture.
    static SpriteFrame whole(Texture* texture);
    static SpriteFrame part(Texture* texture, const Rect& rect) { return {texture, rect, {}, rect.size()}; }

    /// The picture with its bottom left corner at the origin; flips mirror it in place.
    Quad quad(std::array<std::uint8_t, 4> color, bool flipX = false, bool flipY = false) const;
};

/// An upright quad over `place` that shows `uv`, a rectangle in texture fractions with y from the top.
Quad makeQuad(const Rect& place, const Rect& uv, std::array<std::uint8_t, 4> color);

} // namespace platform
