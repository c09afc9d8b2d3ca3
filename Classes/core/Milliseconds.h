#pragma once

#include "core/Engine.h"

// Scripts and tables give their times in milliseconds.
namespace game {

constexpr int kMillisecondsPerSecond = 1000;

/// Rounds towards zero.
constexpr int toTicks(int milliseconds)
{
    return milliseconds / (kMillisecondsPerSecond / kTicksPerSecond);
}

constexpr float toSeconds(int milliseconds)
{
    return static_cast<float>(milliseconds) / kMillisecondsPerSecond;
}

} // namespace game
