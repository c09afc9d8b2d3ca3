#pragma once

#include "core/ids/Enum.h"

namespace game {

/// Where an actor moves. A facing is `Left` or `Right`.
enum class Direction {
    None = -1, ///< Moves by the signs of its step. As a facing in a request, keeps the present one.
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpLeft = 4,
    DownLeft = 5,
    UpRight = 6,
    DownRight = 7,
};

} // namespace game
