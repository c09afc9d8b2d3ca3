/*
 * Turns rows of the reward tables into things to hand out. A clone starts without what was rolled
 * or built before, `updateRandom` rolls the random part anew, and `prizes` lists the result by
 * kind, id and count. A `DailyReward` has to be rolled before its prizes are listed, or its
 * equipment is missing. The sacrifice rows it draws from are shared, and their offers change in
 * the registry itself.
 */
#include "core/tables/RewardRecords.h"

#include "core/ZTools.h"
#include "core/tables/RewardManager.h"
#include "core/tables/RewardRolls.h"

#include <algorithm>

namespace game {

namespace {

/// The running sums of the chances, in percent, with which a pick-one day keeps its first to sixth offer.
constexpr std::array kPickOneLimits{25, 50, 75, 87, 99, 100};

} // namespace

DuplicateReward* DuplicateReward::clone() const
{
    DuplicateReward* copy = Record::clone();
    copy->cleanRewardList();
    return copy;
}

// Only negative ids are skipped, as 0 is a real id here. Goods ids {7, -1, 9} with counts {2, 0,
// 5} give two of 7 and five of 9.
std::vector<Prize> DuplicateReward::prizes() const
{
    std::vector<Prize> prizes;
    for (const int id : equipmentIds) {
        if (id >= 0)
            prizes.push_back({PrizeKind::Equipment, id});
    }
    for (int slot = 0; slot < kItemSlots; ++slot) {
        if (goodsIds[slot] >= 0)
            prizes.push_back({PrizeKind::Goods, goodsIds[slot], goodsCounts[slot]});
    }
    return prizes;
}

DailyReward* DailyReward::clone() const
{
    DailyReward* copy = Record::clone();
    copy->offeredEquipment.clear();
    copy->rewardList.clear();
    return copy;
}

std::vector<Prize> DailyReward::prizes() const
{
    std::vector<Prize> prizes;
    // There are six counts but a free number of ids, so a seventh id is left out instead of
    // reading past the counts.
    for (std::size_t i = 0; i < std::min(goodsIds.size(), goodsCounts.size()); ++i)
        prizes.push_back({PrizeKind::Goods, goodsIds[i], goodsCounts[i]});
    for (const int id : offeredEquipment)
        prizes.push_back({PrizeKind::Equipment, id});
    return prizes;
}

void DailyReward::updateRandom()
{
    offeredEquipment.clear();
    for (const int row : sacrificeRows) {
        // Tables count their rows from 0, so this has to be caught before the lookup, which would
        // take it for the first row.
        if (row == 0)
            continue;
        SacrificeEquipMents* sacrifice = rowAt(RewardManager::sharedRewardManager()->sacrificeOffers, row);
        if (!sacrifice) {
            logError("a daily reward names the missing sacrifice row {}", row);
            continue;
        }
        // This overwrites the offers of the shared row, so they are copied out at once, before
        // another draw replaces them.
        sacrifice->update(false);
        offeredEquipment.insert(offeredEquipment.end(), sacrifice->offers.begin(), sacrifice->offers.end());
    }
    if (!pickOne || offeredEquipment.empty())
        return;
    const int draw = ZTools::getRandomValue(0, ZTools::kPercent);
    // The first limit above the draw gives the place: 60 passes 25 and 50 and keeps the third
    // offer. With fewer than six offers the last one inherits the remaining chances, so of two the
    // second is kept in 75 draws out of 100.
    const std::size_t pick = std::ranges::upper_bound(kPickOneLimits, draw) - kPickOneLimits.begin();
    offeredEquipment = {offeredEquipment[std::min(pick, offeredEquipment.size() - 1)]};
}

SweepReward* SweepReward::clone() const
{
    SweepReward* copy = Record::clone();
    copy->rewardList.clear();
    copy->dungeonName = {};
    return copy;
}

void SweepReward::updateRandom()
{
    rewardList.clear();
    rollDropSlots(*this, [this](int dropGroup) { createDropGoods(dropGroup); });
}

} // namespace game
