#pragma once

#include "core/Engine.h"
#include "core/ids/BuffId.h"
#include "core/items/ItemIds.h"
#include "core/text/GbkText.h"

#include <vector>

namespace game {

class BuffBase;
class ZObject;

/// All that a stack takes over from its template.
struct GoodsProperties {
    GbkText name;
    GbkText description;
    /// A `GoodsId`, and the number of the icon.
    int classId = -1;
    int id = -1;
    /// 0 to 6: the number of the frame around the icon.
    int color = 0;
    int subKind = 0;
    int quality = 0;
    int price = 0;
    Currency priceType = Currency::Exploit;
    /// Twenty times what a merchant pays for one.
    int sellValue = 0;
    SellKind sellKind = SellKind::Common;
    int coolDownTicks = 0;
    int arenaCoolDownTicks = 0;
    bool newTips = false;
    int buffLevel = 0;
    std::vector<BuffId> buffIds;
};

/// A stack of one consumable. Whoever uses it calls `affactObject` and sees to the count and the cool-down.
class GoodsBase : public Ref, public GoodsProperties {
public:
    static constexpr int kSellValuePerCoin = 20;

    static GoodsBase* create();

    /// Uses one on the actor and sets `effectText`.
    virtual void affactObject(ZObject*) {}
    virtual GoodsBase* createCloneInstance() const { return create(); }
    virtual void copySpecialProperties(const GoodsBase*) {}

    /// An empty stack of the same class, with buffs of its own.
    GoodsBase* clone() const;
    void copyProperties(const GoodsBase* from);

    int getCount() const { return m_count; }
    void setCount(int count) { m_count = count; }
    /// In ticks, for the world's fight mode.
    int getCoolDown() const;
    void updateColor();
    void addABuff(BuffId buffId);
    const std::vector<BuffId>& getBuffBaseList() const { return buffIds; }
    void setBuffBaseList(std::vector<BuffId> ids) { buffIds = std::move(ids); }

    bool is(GoodsId goods) const { return classId == toInt(goods); }
    /// Using it opens the sacrifice page.
    bool opensSacrifice() const
    {
        return isWithin(GoodsId{classId}, GoodsId::SilverSacrifice, GoodsId::ImplySacrifice);
    }
    /// In money, for one.
    int sellPrice() const { return sellValue / kSellValuePerCoin; }

    /// What the screens say about the last use.
    GbkText effectText;
    bool isStencil = false;
    int coolDownLeft = 0; ///< Ticks.
    bool cooling = false;
    /// Templates hold none.
    std::vector<RefPtr<BuffBase>> buffs;

private:
    int m_count = 0;
};

} // namespace game
