#include "screens/towers/TowerRules.h"

#include "actors/hero/ZHero.h"
#include "core/DailyRule.h"
#include "core/tables/ProgressRecords.h"
#include "core/world/ZGame.h"

namespace game {

void checkRecieveTWCount(std::int64_t now)
{
    ZHero& hero = *world().hero;
    ZHero::Progress& progress = hero.progress;
    if (!turnDay(progress.receiveTWCountLastTime, now))
        return;
    progress.mTowerGroundCount = progress.mTowerBossRushCount = 1;
    progress.mTowerGroundLevel = progress.mTowerBossRushLevel = 0;
    for (TowerSet* floor : hero.towerSets) {
        floor->bDailyFinished = false;
        floor->dailyRewardState = ClaimState::Locked;
    }
}

std::string floorNamePicture(int number)
{
    return fmt::format("icon/dupname/Ta_{}.png", number);
}

} // namespace game
