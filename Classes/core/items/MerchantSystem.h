#pragma once

#include "core/items/Merchant.h"
#include "core/tables/Record.h"

namespace game {

class MerchantSystem {
public:
    // The positions of the two merchants that screens open by themselves.
    static constexpr int kExploitMerchant = 10;
    static constexpr int kTowerMerchant = 12;

    static MerchantSystem& shardMerchantSystem();
    static void purgeMerchantSystem();

    /// From the world's game data, after the goods and the equipment. A row with both gives two merchants.
    void loadMerchantSystem();
    void loadGoods(int row);
    void loadWeapon(int row);

    /// Null when there is no such position.
    Merchant* merchantAt(int position) const { return rowAt(merchants, position); }

    Table<Merchant> merchants;

private:
    void addMerchant(int row, bool sellsGoods);
};

} // namespace game
