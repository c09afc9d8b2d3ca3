#pragma once

#include "core/tables/Prize.h"
#include "core/text/GbkText.h"

namespace game {

/// A shop. Its lists hold the shared templates, so whoever sells one makes a copy.
class Merchant : public Ref {
public:
    // The two special merchants have no rare items and charge a currency of their own. Any other kind is ordinary.
    static constexpr int kExploitKind = 1;
    static constexpr int kTowerKind = 2;

    static Merchant* create();

    /// The text's leading number becomes the kind.
    void setDescribe(GbkText text);
    bool isOrdinary() const { return kind != kExploitKind && kind != kTowerKind; }

    /// Equipment goes to its place in the order, goods to the end. Null adds nothing.
    void addAObject(Weapon* weapon, bool rare);
    void addAObject(GoodsBase* goods, bool rare);
    /// The order is: highest colour, lowest type, highest level, highest id.
    static int insertEquipPosition(const Weapon& weapon, const RewardList& list);

    /// The rare items, then the normal ones.
    RewardList getGoodsList() const;
    void updateRareList();

    /// Its row of the merchant table, which need not be its position in `MerchantSystem`.
    int id = 0;
    float value = 0;
    GbkText name;
    GbkText description;
    bool sellsGoods = false;
    int kind = 0;
    RewardList rareList;
    RewardList normalList;

private:
    friend class MerchantSystem;
    void addStencil(int itemId, bool rare);
};

} // namespace game
