/*
 * Builds the merchant list from the world's rows. Each row gives a goods merchant, an equipment
 * merchant, both in that order, or none, so list positions drift from row numbers.
 */
#include "core/items/MerchantSystem.h"

#include "core/SharedInstance.h"
#include "core/data/GlobalData.h"
#include "core/world/ZGame.h"

namespace game {

MerchantSystem& MerchantSystem::shardMerchantSystem()
{
    return SharedInstance<MerchantSystem>::get();
}

void MerchantSystem::purgeMerchantSystem()
{
    SharedInstance<MerchantSystem>::purge();
}

void MerchantSystem::loadMerchantSystem()
{
    merchants.clear();
    const std::vector<MerchantRow>& rows = world().data->merchants;
    // If row 0 has both kinds and row 1 only goods, row 1's merchant is at position 2.
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (!rows[row].goodsIds.empty())
            loadGoods(row);
        if (!rows[row].equipmentIds.empty())
            loadWeapon(row);
    }
}

void MerchantSystem::loadGoods(int row)
{
    addMerchant(row, true);
}

void MerchantSystem::loadWeapon(int row)
{
    addMerchant(row, false);
}

void MerchantSystem::addMerchant(int row, bool sellsGoods)
{
    const MerchantRow& source = world().data->merchants[row];
    Merchant* merchant = Merchant::create();
    merchant->id = row;
    merchant->name = source.name;
    merchant->setDescribe(source.description);
    // `addStencil` reads this flag to choose the system, so it is set before the loop.
    merchant->sellsGoods = sellsGoods;
    merchant->value = source.value;
    for (const int itemId : sellsGoods ? source.goodsIds : source.equipmentIds)
        merchant->addStencil(itemId, false);
    merchants.emplace_back(merchant);
}

} // namespace game
