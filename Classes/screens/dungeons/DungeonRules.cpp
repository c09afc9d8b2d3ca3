/*
 * Rates a run, works out and grants its reward, and renews the daily runs. The rating and the
 * amounts depend on the arguments alone, while the grants change the hero and the daily checks
 * change the world's state.
 */
#include "screens/dungeons/DungeonRules.h"

#include "actors/hero/ZHero.h"
#include "core/DailyRule.h"
#include "core/data/DuplicateInfos.h"
#include "core/ids/RecordName.h"
#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/tables/Prize.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

// Time, kills and damage give up to 4 points each, so SS at 12 needs full marks in all three.
constexpr int kPointsForA = 8;
constexpr int kPointsForS = 10;
constexpr int kPointsForSS = 12;

constexpr int kOfflineCompeteDivisor = 20;
constexpr int kOfflineTowerDivisor = 10;

constexpr int kDailyBossRuns = 5;
constexpr int kRunPriceStep = 10;
constexpr int kHighestRunPrice = 100;

/// Four for meeting the first limit, down to none for meeting no limit.
template <class Meets>
int pointsFor(const DuplicateInfos::Thresholds& limits, Meets meets)
{
    // The limits must run from the strictest to the loosest, as the first one met decides. Meeting
    // only the second of four and those after it gives 4 - 1 = 3 points.
    return static_cast<int>(limits.end() - std::ranges::find_if(limits, meets));
}

} // namespace

Grade gradeOfRun(const DuplicateInfos& dungeon, int seconds, int kills, int damageTaken)
{
    // For example, 4 points for time, 3 for kills and 3 for damage make 10, which is an S.
    const int points = pointsFor(dungeon.secondsLimits, [&](int limit) { return seconds <= limit; }) +
                       pointsFor(dungeon.killLimits, [&](int limit) { return kills >= limit; }) +
                       pointsFor(dungeon.damageLimits, [&](int limit) { return damageTaken <= limit; });
    if (points >= kPointsForSS)
        return Grade::SS;
    if (points >= kPointsForS)
        return Grade::S;
    return points >= kPointsForA ? Grade::A : Grade::B;
}

RunReward rewardOfRun(const DuplicateInfos& dungeon, DungeonMode mode, bool online)
{
    // A story dungeon pays only while its difficultyProgress is 0.
    if (mode == DungeonMode::Story && dungeon.difficultyProgress != 0)
        return {};
    int divisor = 1;
    if (!runCounts(mode, online))
        divisor = isTower(mode) ? kOfflineTowerDivisor : kOfflineCompeteDivisor;
    // Whole division rounds down: 250 money becomes 25 in an offline tower and 12 in an offline
    // compete run, where anything below 20 becomes nothing.
    return {dungeon.experience / divisor, dungeon.money / divisor, dungeon.diamonds / divisor};
}

void grant(ZHero& hero, const RunReward& reward)
{
    hero.changeEXP(reward.experience);
    hero.addMoney(reward.money, false);
    hero.addDiamond(reward.diamonds, false);
}

void grant(ZHero& hero, const RewardItem& item)
{
    // An item is either equipment or goods, with equipment tested first; one with neither gives
    // nothing.
    if (item.weapon)
        hero.createAWeapon(item.weapon->id);
    else if (item.goods)
        hero.addAGoods(item.goods->classId, item.goods->getCount());
}

void checkRecieveCPCount(std::int64_t now)
{
    if (turnDay(world().hero->progress.receiveCPCountLastTime, now)) {
        for (DuplicateInfos* dungeon : world().dungeonLists[DungeonMode::Compete])
            dungeon->setCurExcuteCount(dungeon->dailyRuns);
    }
    // Set on every call, whether or not a new day has begun.
    world().setScriptVar(ScriptVar::CompeteVisited, 1);
}

void checkReceiveACTCount(std::int64_t now)
{
    RewardState& rewards = *world().rewards;
    if (!turnDay(rewards.pACTRewardLastTime, now))
        return;
    // Forgetting the purchases also brings the price back to its lowest step.
    rewards.buyACTCount = 0;
    // Tops the runs up to 5 without taking any away: 2 become 5, while 7 stay 7.
    rewards.receiveACTCount = std::max(rewards.receiveACTCount, kDailyBossRuns);
    GameRecord::sharedGameRecord().saveRMS(record::kTimeLimitedCounters);
}

int checkBuyACTNeedDiamond(const RewardState& rewards)
{
    // The first purchase costs 10, the fourth 40, and the tenth and those after it 100. The clamp
    // also keeps a negative count at the lowest price.
    return kRunPriceStep * (std::clamp(rewards.buyACTCount, 0, kHighestRunPrice / kRunPriceStep - 1) + 1);
}

} // namespace game
