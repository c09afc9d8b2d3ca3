// Where the reward records meet the items, the hero and the save store.

#include "actors/hero/ZHero.h"
#include "core/ids/RecordName.h"
#include "core/items/GoodsSystem.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardRecords.h"
#include "core/tables/RewardRolls.h"
#include "core/world/ZGame.h"

namespace game {

namespace {

// Empty while the world has no hero, which lets callers tell that case from a real level.
std::optional<int> heroLevel()
{
    return world().hero ? std::optional(world().hero->level) : std::nullopt;
}

/// A list that only shows equipment holds the shared template; a drop is a piece of its own.
enum class Piece { Template, Fresh };

// Only equipment has the template path; goods are created anew for either piece, because they
// carry their own count.
void addItem(RewardList& list, const Prize& prize, Piece piece)
{
    RewardItem item;
    if (prize.kind == PrizeKind::Equipment && piece == Piece::Template)
        item.weapon = WeaponSystem::sharedWeaponSystem().getAWeaponStencil(prize.id);
    else
        item = createItem(prize);
    // A prize that yields no item is dropped, so a list can be shorter than the prizes it was
    // built from.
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

// Empty for an id without a template. rollDrop and poolNearLevel receive this function as their
// level lookup.
std::optional<int> equipmentLevel(int id)
{
    const Weapon* stencil = WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id);
    return stencil ? std::optional(stencil->level) : std::nullopt;
}

RewardItem createItem(const Prize& prize)
{
    RewardItem item;
    if (prize.kind == PrizeKind::Equipment)
        item.weapon = WeaponSystem::sharedWeaponSystem().createAWeapon(prize.id);
    else if (prize.kind == PrizeKind::Goods)
        item.goods = GoodsSystem::sharedGoodsSystem().createAGoods(prize.id);
    // The count applies to goods alone; equipment is made as one piece, whatever the prize's
    // count.
    if (item.goods)
        item.goods->setCount(prize.count);
    return item;
}

void DuplicateReward::updateRewardList()
{
    rewardList = listOf(prizes());
}

void DailyReward::updateRewardList()
{
    rewardList = listOf(prizes());
}

// Appends to the list instead of rebuilding it as updateRewardList does, so repeated calls gather
// their drops. A roll that gives no prize leaves the list as it was.
void SweepReward::createDropGoods(int dropGroup)
{
    if (const std::optional<Prize> prize = rollDrop(dropGroup, level, equipmentLevel))
        addItem(rewardList, *prize, Piece::Fresh);
}

// By level, poolNearLevel first narrows the candidates around the hero's level and the draw is
// made from that pool. Without a hero there is no level to go by, and the offers end up empty.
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
    if (makeAwardsDue(count))
        GameRecord::sharedGameRecord().saveRMS(record::kChapterAward);
}

} // namespace game
