#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// Where one user of a frame animation stands in it. Start from `{}` and call `ZAnimation::reset`.
struct PlayState {
    int action = 0;
    int waited = 0;   ///< Ticks of the action's wait that have passed.
    int playTime = 0; ///< The action's length in ticks, known once its wait is over.
    int tick = 0;     ///< Within the action.
    bool reverse = false;

    /// True before the first tick, and again each time the animation has come round.
    bool isAtStart() const { return action == 0 && waited == 0; }
    bool operator==(const PlayState&) const = default;
};

/// How one module stands at one tick, in points and clockwise degrees; y runs up.
struct ModulePose {
    /// In either anchor field: the module turns about its centre.
    static constexpr std::int16_t kCentred = -9999;

    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t stepX = 0; ///< Added on every tick on the way to a key frame.
    std::int16_t stepY = 0;
    std::int16_t widthDelta = 0;
    std::int16_t heightDelta = 0;
    std::int16_t rotation = 0;
    std::int16_t fade = 0; ///< Taken off the module's opacity.
    std::int16_t anchorX = 0;
    std::int16_t anchorY = 0;

    bool operator==(const ModulePose&) const = default;
};

/// One pose for each module of the current action.
using ModulePoses = std::vector<ModulePose>;

} // namespace game
