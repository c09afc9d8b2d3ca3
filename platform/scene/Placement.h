#pragma once

#include "platform/base/Geometry.h"

#include <numbers>

namespace platform {

/// The map that scales about the origin, turns clockwise, and then moves the origin to `position`.
inline Transform placement(Point position, float degrees, Point scale = {1, 1})
{
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

} // namespace platform
