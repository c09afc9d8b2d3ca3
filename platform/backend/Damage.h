#pragma once

#include "platform/scene/DrawList.h"

#include <functional>
#include <vector>

namespace platform {

/// A rectangle of pixels, from the top left of the viewport.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    long long area() const { return static_cast<long long>(width) * height; }
    constexpr bool operator==(const PixelRect&) const = default;
};

/// Finds where a frame can come out otherwise than the frame before, so that a renderer that pays for every pixel
/// need draw only there. Every pixel outside the rectangles is covered by the same triangles, in the same order and
/// with the same state, as before: drawing it again would give the same colour.
class Damage {
public:
    /// Whether a texture's pixels may differ from those that it had in the frame before.
    using TextureChanged = std::function<bool(const Texture&)>;

    /// The rectangles where `list` may differ from the list given before, at `scale` pixels a point in a viewport
    /// of `width` x `height`; all of the viewport the first time and after `forget`. None when nothing changed.
    std::vector<PixelRect> compare(const DrawList& list, Point scale, int width, int height,
                                   const TextureChanged& textureChanged);
    /// The next frame is drawn whole.
    void forget() { m_hasPrevious = false; }

private:
    struct Frame;
    class Comparison;

    DrawList m_previous;
    bool m_hasPrevious = false;
    Point m_scale;
    int m_width = 0;
    int m_height = 0;
};

} // namespace platform
