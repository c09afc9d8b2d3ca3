#pragma once

#include "core/ids/Enum.h"

namespace game {

/// Each mode has its own list of dungeons.
enum class DungeonMode {
    Story = 0,
    Compete = 1,
    TrialTower = 2,
    Epic = 3,
    GodTower = 4,
    TimeLimited = 5,
};

constexpr int kDungeonModeCount = 6;
constexpr int kDifficultyCount = 3;
constexpr int kFloorsPerTower = 15;

constexpr bool isTower(DungeonMode mode)
{
    return isOneOf(mode, DungeonMode::TrialTower, DungeonMode::GodTower);
}

} // namespace game
