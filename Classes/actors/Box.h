#pragma once

#include "core/ZTools.h"

#include <array>

namespace game {

/// A rectangle in world points; y runs down. Its edges belong to it.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const
    {
        return ZTools::isPointInRect(static_cast<float>(px), static_cast<float>(py), x, y, width, height);
    }
    /// False when either box has no width or no height.
    bool intersects(const Box& other) const { return ZTools::isRectIntersect(values(), other.values()); }
    std::array<int, 4> values() const { return {x, y, width, height}; }
    bool operator==(const Box&) const = default;
};

} // namespace game
