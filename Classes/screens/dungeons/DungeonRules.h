#pragma once

#include "core/ids/DungeonMode.h"

#include <cstdint>

// What the dungeon screens work out, apart from their widgets.
namespace game {

class DuplicateInfos;
class ZHero;
struct RewardItem;
struct RewardState;

/// Saves hold these numbers.
enum class Grade { None, B, A, S, SS };

Grade gradeOfRun(const DuplicateInfos& dungeon, int seconds, int kills, int damageTaken);

struct RunReward {
    int experience = 0;
    int money = 0;
    int diamonds = 0;

    bool operator==(const RunReward&) const = default;
};

RunReward rewardOfRun(const DuplicateInfos& dungeon, DungeonMode mode, bool online);
void grant(ZHero& hero, const RunReward& reward);
/// Equipment is given as a new piece of the same kind.
void grant(ZHero& hero, const RewardItem& item);

/// Offline runs of the compete mode and the towers leave no grade and no clear behind.
constexpr bool runCounts(DungeonMode mode, bool online)
{
    return online || (mode != DungeonMode::Compete && !isTower(mode));
}

// The daily runs. `now` is in seconds since 1970.
void checkRecieveCPCount(std::int64_t now);
void checkReceiveACTCount(std::int64_t now);
/// The price of one more run against the time-limited boss.
int checkBuyACTNeedDiamond(const RewardState& rewards);

} // namespace game
