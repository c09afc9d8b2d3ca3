/*
 * Works out which cleared dungeons a sweep pays for, rolls their rewards and books the sweep.
 * sweepablePositions is the common base, so the check, the reward list and the booking agree as
 * long as nothing changes in between. updateSweepRewardList has to run before
 * AccomplishedSweepRewardList, which raises the tower level that the positions start from.
 */
#include "core/world/ZGame.h"

#include "actors/hero/ZHero.h"
#include "core/data/DuplicateInfos.h"
#include "core/tables/RewardManager.h"
#include "core/world/RewardState.h"
#include "core/world/TowerFloors.h"

#include <algorithm>

namespace game {
namespace {

/// The places in the mode's list of the dungeons that a sweep would pay for.
std::vector<int> sweepablePositions(DungeonMode mode)
{
    std::vector<int> positions;
    if (!isTower(mode) && mode != DungeonMode::Compete)
        return positions;
    const ZGame::Dungeons& list = world().dungeonLists[mode];
    // A tower starts at the level already reached: at level 4 of 10 floors, positions 4 to 9 are
    // looked at. The compete list is searched from its start, and its dungeons also need runs
    // left.
    for (int i = isTower(mode) ? towerLevel(mode) : 0; i < std::ssize(list); ++i) {
        if (list[i]->finished && (isTower(mode) || list[i]->getCurExcuteCount() > 0))
            positions.push_back(i);
    }
    return positions;
}

const SweepReward* sweepRow(DungeonMode mode, int position)
{
    const RewardManager& tables = *RewardManager::sharedRewardManager();
    // Both towers share one table, with the rows of GodTower behind the first kFloorsPerTower. Its
    // position 2 is therefore row kFloorsPerTower + 2.
    const int row = mode == DungeonMode::GodTower ? position + kFloorsPerTower : position;
    const SweepReward* found = rowAt(isTower(mode) ? tables.towerSweeps : tables.competeSweeps, row);
    if (!found)
        logError("The sweep table of mode {} has no row {}", toInt(mode), row);
    return found;
}

} // namespace

// Returns a reference into the hero's progress, so callers can raise the level in place. Modes
// other than GodTower get the ground tower's level, so check isTower first.
int& towerLevel(DungeonMode tower)
{
    ZHero::Progress& progress = world().hero->progress;
    return tower == DungeonMode::GodTower ? progress.mTowerBossRushLevel : progress.mTowerGroundLevel;
}

int& towerTries(DungeonMode tower)
{
    ZHero::Progress& progress = world().hero->progress;
    return tower == DungeonMode::GodTower ? progress.mTowerBossRushCount : progress.mTowerGroundCount;
}

void markFloorCleared(ZHero& hero, int dungeonId)
{
    const auto found = std::ranges::find(hero.towerSets, dungeonId, &TowerSet::dungeonId);
    if (found == hero.towerSets.end())
        return;
    TowerSet& floor = **found;
    floor.dailyRewardState = ClaimState::Ready;
    // Only a locked first reward becomes ready. One in another state keeps it, while the daily
    // reward is made ready on each clearing.
    if (floor.firstRewardState == ClaimState::Locked)
        floor.firstRewardState = ClaimState::Ready;
    floor.bDailyFinished = true;
}

bool ZGame::checkSweepRewardList(DungeonMode mode)
{
    return !sweepablePositions(mode).empty();
}

void ZGame::updateSweepRewardList(DungeonMode mode)
{
    rewards->sweepRewards.clear();
    for (int position : sweepablePositions(mode)) {
        const DuplicateInfos& dungeon = *dungeonLists[mode][position];
        const SweepReward* row = sweepRow(mode, position);
        const int runs = isTower(mode) ? 1 : dungeon.getCurExcuteCount();
        // A compete dungeon with 3 runs left gives 3 separately rolled rewards, a tower floor
        // gives 1, and a missing table row gives none.
        for (int run = 0; row && run < runs; ++run) {
            SweepReward& reward = *rewards->sweepRewards.emplace_back(row->clone());
            reward.dungeonName = dungeon.name;
            reward.updateRandom();
        }
    }
}

void ZGame::AccomplishedSweepRewardList(DungeonMode mode)
{
    // The positions are collected before the loop starts, so raising the tower level inside it
    // does not change which floors are visited. Three floors swept from level 4 leave it at 7.
    for (int position : sweepablePositions(mode)) {
        DuplicateInfos& dungeon = *dungeonLists[mode][position];
        if (isTower(mode)) {
            markFloorCleared(*hero, dungeon.id);
            ++towerLevel(mode);
        } else {
            dungeon.initCurExcuteCount();
        }
    }
}

} // namespace game
