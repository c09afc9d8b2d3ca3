/*
 * Turns the worth of a kill into experience by scaling it twice, first by the dungeon mode and
 * then by the level gap between victim and hero. The first product is already cut to a whole
 * number when the second factor meets it, so swapping the two steps can change the result. No
 * state is kept between calls.
 */
#include "forms/overlay/KillExperience.h"

#include <algorithm>

// Each factor is applied in its own precision and truncated on its own. Changing either moves results by one.

namespace game {
namespace {

struct ModeFactor {
    float online;
    float offline;
};
constexpr ModeFactor kTowerFactor{1.5f, 1.2f};
constexpr ModeFactor kCompeteFactor{3, 1.5f};

constexpr int kLowestFairGap = -14;
constexpr int kHighestFairGap = 15;
constexpr int kHighestPlainGap = 5;
constexpr double kUnfairFactor = 0.2;
constexpr float kLossPerLevel = 0.03f;
constexpr double kGainPerLevel = 0.1;

template <class Real>
int scaled(int experience, Real factor)
{
    return static_cast<int>(static_cast<Real>(experience) * factor);
}

int withMode(int experience, DungeonMode mode, bool online)
{
    if (!isTower(mode) && mode != DungeonMode::Compete)
        return experience;
    const ModeFactor factor = isTower(mode) ? kTowerFactor : kCompeteFactor;
    return scaled(experience, online ? factor.online : factor.offline);
}

// A base of 101 in an online tower arrives here as 151. A gap of 7 is 2 above the plain range, so
// the factor is 1 + 0.1 * 2 = 1.2 and the result 181.
int withLevelGap(int experience, int gap)
{
    if (!isWithin(gap, kLowestFairGap, kHighestFairGap))
        return scaled(experience, kUnfairFactor);
    if (gap <= 0)
        return scaled(experience, 1 + kLossPerLevel * static_cast<float>(gap));
    if (gap <= kHighestPlainGap)
        return experience;
    return scaled(experience, 1 + kGainPerLevel * (gap - kHighestPlainGap));
}

} // namespace

int killExperience(int base, int levelGap, DungeonMode mode, bool online)
{
    return std::max(1, withLevelGap(withMode(base, mode, online), levelGap));
}

} // namespace game
