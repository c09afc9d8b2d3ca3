/*
 * Fills a shop's two lists with shared templates and keeps equipment sorted as it goes in.
 * `MerchantSystem` adds the normal stock through `addStencil`, while `updateRareList` redraws the
 * rare stock from the extras row with the merchant's `id`. `sellsGoods` decides which system an
 * item id is looked up in, so it must be set before either runs.
 */
#include "core/items/Merchant.h"

#include "core/ZTools.h"
#include "core/items/GoodsSystem.h"
#include "core/items/WeaponSystem.h"
#include "core/tables/RewardManager.h"
#include "core/tables/RewardRolls.h"

namespace game {

namespace {

constexpr int kRareItemCount = 3;

bool comesBefore(const Weapon& a, const Weapon& b)
{
    const auto key = [](const Weapon& weapon) {
        // Negated fields sort from high to low: colour 5 gives -5 and so precedes colour 4 at -4.
        return std::array{-weapon.color, toInt(weapon.type), -weapon.level, -weapon.id};
    };
    return key(a) < key(b);
}

} // namespace

Merchant* Merchant::create()
{
    return makeParked<Merchant>();
}

void Merchant::setDescribe(GbkText text)
{
    description = std::move(text);
    // `text` has been moved from, so the number is read from the member.
    kind = ZTools::toInt(description.bytes());
}

void Merchant::addAObject(Weapon* weapon, bool rare)
{
    RewardList& list = rare ? rareList : normalList;
    if (weapon)
        list.insert(list.begin() + insertEquipPosition(*weapon, list), RewardItem{weapon, nullptr});
}

void Merchant::addAObject(GoodsBase* goods, bool rare)
{
    if (goods)
        (rare ? rareList : normalList).push_back({nullptr, goods});
}

void Merchant::addStencil(int itemId, bool rare)
{
    if (sellsGoods)
        addAObject(GoodsSystem::sharedGoodsSystem().getAGoodsStencil(itemId), rare);
    else
        addAObject(WeaponSystem::sharedWeaponSystem().getAWeaponStencil(itemId), rare);
}

int Merchant::insertEquipPosition(const Weapon& weapon, const RewardList& list)
{
    // Searching from the back puts a piece after the last one that precedes it, and before its
    // equals; an empty list gives 0.
    for (int position = static_cast<int>(list.size()); position > 0; --position) {
        if (const Weapon* other = list[position - 1].weapon; other && comesBefore(*other, weapon))
            return position;
    }
    return 0;
}

RewardList Merchant::getGoodsList() const
{
    RewardList shown = rareList;
    shown.insert(shown.end(), normalList.begin(), normalList.end());
    return shown;
}

void Merchant::updateRareList()
{
    if (!isOrdinary())
        return;
    rareList.clear();
    if (const MerchantExtra* extra = rowAt(RewardManager::sharedRewardManager()->merchantExtras, id)) {
        for (const int itemId : drawOffers(extra->candidates, kRareItemCount))
            addStencil(itemId, true);
    }
}

} // namespace game
