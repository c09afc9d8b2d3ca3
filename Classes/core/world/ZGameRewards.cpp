/*
 * Manages the daily and event rewards of a game. The shared tables serve as templates: RewardState
 * holds rolled copies, and the methods of the game work on those. initRewardIPhone6 starts the
 * event and picks its current row, which logicRewardIPhone6 then counts down by one on each call.
 */
#include "core/world/ZGame.h"

#include "core/DailyRule.h"
#include "core/tables/RewardManager.h"
#include "core/world/RewardState.h"
#include "forms/frmManager.h"

#include <algorithm>

namespace game {
namespace {

// Rolling changes a row, so it is done on clones and the shared table keeps its own values.
template <class Row>
Table<Row> rolledCopies(const Table<Row>& table)
{
    Table<Row> copies = cloneRows(table);
    for (Row* copy : copies)
        copy->updateRandom();
    return copies;
}

} // namespace

void RewardState::loadDefaultDailyReward()
{
    dailyRewards = rolledCopies(RewardManager::sharedRewardManager()->dailyRewards);
}

void RewardState::loadDefaultRewardIPhone6()
{
    eventRewards = rolledCopies(RewardManager::sharedRewardManager()->eventRewards);
}

void ZGame::updateDefaultDailyReward(bool reroll)
{
    for (DailyReward* day : rewards->dailyRewards) {
        if (reroll)
            day->updateRandom();
        day->updateRewardList();
    }
}

bool ZGame::checkDailyRewardReceiveState(int kind) const
{
    return isNewDay(rewards->dailyRow(kind).LastTime, ZTools::GetTime());
}

void ZGame::prepareEnterDailyReward(int kind)
{
    rewards->dailyEnterTime = ZTools::GetTime();
    rewards->dailyRewardKind = kind;
    switchToState(GameState::Pause);
    showForm(FormId::DailyReward);
}

void ZGame::checkRewardIPhone6()
{
    // Takes the first unfinished row. If all are finished, currentEventReward keeps its earlier
    // value.
    const auto open = std::ranges::find(rewards->eventRewards, false, &RewardIPhone6::bFinished);
    if (open != rewards->eventRewards.end())
        rewards->currentEventReward = *open;
}

void ZGame::initRewardIPhone6()
{
    if (rewards->eventRewardsAllReceived || tutorialMode)
        return;
    rewards->eventRewardRunning = true;
    checkRewardIPhone6();
}

void ZGame::logicRewardIPhone6()
{
    RewardIPhone6* current = rewards->currentEventReward;
    // Stops at 0: a count of 5 becomes 4, while 1 and 0 both give 0.
    if (current && rewards->eventRewardRunning && !rewards->eventRewardsAllReceived)
        current->countdownTicks = std::max(current->countdownTicks, 1) - 1;
}

} // namespace game
