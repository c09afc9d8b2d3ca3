// Where the reward records meet the items, the hero and the save store.

#include "core/tables/RewardRecords.h"
#include "core/tables/RewardRolls.h"

namespace game {

namespace {

std::optional<int> equipmentLevel([[maybe_unused]] int id)
{
    // PENDING: the level of WeaponSystem::getAWeaponStencil(id), none when that is null.
    return std::nullopt;
}

std::optional<int> heroLevel()
{
    // PENDING: the level of the world's hero, none without a hero.
    return std::nullopt;
}

/// A list that only shows equipment holds the shared template; a drop is a piece of its own.
enum class Piece { Template, Fresh };

void addItem(RewardList& list, [[maybe_unused]] const Prize& prize, [[maybe_unused]] Piece piece)
{
    RewardItem item;
    // PENDING: item.goods = GoodsSystem::createAGoods(prize.id) with prize.count, or item.weapon =
    // WeaponSystem::getAWeaponStencil(prize.id) for Piece::Template and createAWeapon(prize.id) for Piece::Fresh.
    if (item.weapon || item.goods)
        list.push_back(std::move(item));
}

RewardList listOf(const std::vector<Prize>& prizes)
{
    RewardList list;
    for (const Prize& prize : prizes)
        addItem(list, prize, Piece::Template);
    return list;
}

} // namespace

void DuplicateReward::updateRewardList()
{
    rewardList = listOf(prizes());
}

void DailyReward::updateRewardList()
{
    rewardList = listOf(prizes());
}

void SweepReward::createDropGoods(int dropGroup)
{
    if (const std::optional<Prize> prize = rollDrop(dropGroup, level, equipmentLevel))
        addItem(rewardList, *prize, Piece::Fresh);
}

void SacrificeEquipMents::update(bool byLevel)
{
    if (!byLevel)
        offers = drawOffers(candidates, offerCount);
    else if (const std::optional<int> level = heroLevel())
        offers = drawOffers(poolNearLevel(candidates, offerCount, *level, equipmentLevel), offerCount);
    else
        offers.clear();
}

void AwardChapterObject::checkAwardChapter(int count)
{
    if (makeAwardsDue(count)) {
        // PENDING: GameRecord::saveRMS of the "award" record.
    }
}

} // namespace game
