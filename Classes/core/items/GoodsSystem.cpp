/*
 * Builds one template for each row of the goods table and clones stacks from it. The row number
 * serves as class id and also picks the class to create. `loadGoodsSystem` needs the world's data
 * in place; until it has run, lookups log a warning and give null.
 */
#include "core/items/GoodsSystem.h"

#include "core/SharedInstance.h"
#include "core/data/GlobalData.h"
#include "core/items/Goods.h"
#include "core/items/ItemColumns.h"
#include "core/items/ItemRules.h"
#include "core/world/ZGame.h"

namespace game {

namespace {

// Gives every factory the same signature, since each `create` returns its own class and could not
// stand in one table of function pointers.
template <class Goods>
GoodsBase* make()
{
    return Goods::create();
}

/// By class id.
constexpr std::array<GoodsBase* (*)(), kGoodsClassCount> kFactories{
    make<GoodsHPPotion>,        make<GoodsMPPotion>,      make<GoodsHPMPPotion>,     make<GoodsHolyPotion>,
    make<GoodsHolyPotionEX>,    make<GoodsGirlyStone>,    make<GoodsSpecialPotion>,  make<GoodSilverSacrifice>,
    make<GoodsGoldenSacrifice>, make<GoodsHolySacrifice>, make<GoodsImplySacrifice>, make<GoodsSkillReset>,
    make<GoodsGiftStrengthen>,  make<GoodsCursePotion>,   make<GoodsEXPPotion>,      make<GoodsLevelUPPotion>,
};

// Common goods get 20, which `sellPrice` divides down to 1. Rare goods get their price, so one
// priced at 500 sells for 25. Any other kind sells for 0.
int sellValueOf(const GoodsBase& goods)
{
    if (goods.sellKind == SellKind::Common)
        return GoodsBase::kSellValuePerCoin;
    return goods.sellKind == SellKind::Rare ? goods.price : 0;
}

} // namespace

GoodsSystem& GoodsSystem::sharedGoodsSystem()
{
    return SharedInstance<GoodsSystem>::get();
}

void GoodsSystem::purgeGoodsSystem()
{
    SharedInstance<GoodsSystem>::purge();
}

GoodsBase* GoodsSystem::produceGoods(int type)
{
    // A number outside the table gives a plain `GoodsBase`, which can be held and cloned but has
    // no effect when used.
    return type >= 0 && type < kGoodsClassCount ? kFactories[type]() : GoodsBase::create();
}

void GoodsSystem::loadGoodsSystem()
{
    m_stencils.clear();
    for (int row = 0; row < std::ssize(world().data->goods); ++row)
        addAGoodsStencil(row);
}

void GoodsSystem::addAGoodsStencil(int row)
{
    namespace column = columns::goods;
    const GoodsRow& source = world().data->goods[row];

    GoodsBase* goods = produceGoods(row);
    // Set here as well because a plain `GoodsBase` starts with -1 in both.
    goods->classId = goods->id = row;
    goods->isStencil = true;
    goods->name = source.name;
    goods->description = source.description;
    // A price that cannot be unpacked leaves the defaults, 0 in `Currency::Exploit`.
    if (const std::optional<Price> price = unpackPrice(source.a(column::Price))) {
        goods->priceType = price->currency;
        goods->price = price->amount;
    }
    goods->sellKind = SellKind{source.a(column::SellKind)};
    // Reads `sellKind` and `price`, so both must be set by now.
    goods->sellValue = sellValueOf(*goods);
    goods->buffLevel = source.b(column::BuffLevel);
    goods->coolDownTicks = source.b(column::CoolDown) * kTicksPerSecond;
    goods->arenaCoolDownTicks = source.b(column::ArenaCoolDown) * kTicksPerSecond;
    // Keeps the low 16 bits as a signed number: 65535 becomes -1.
    goods->quality = static_cast<std::int16_t>(source.b(column::Quality));
    goods->subKind = source.b(column::SubKind);
    for (int position = 0; position < std::ssize(source.buffFlags); ++position) {
        // Buff ids start at 1 and positions at 0: flags at positions 0 and 4 add the buffs 1 and
        // 5.
        if (source.buffFlags[position] == 1)
            goods->addABuff(BuffId{position + 1});
    }
    // Must follow `quality` and `subKind`, from which the color is worked out.
    goods->updateColor();
    m_stencils.emplace_back(goods);
}

GoodsBase* GoodsSystem::createAGoods(int classId) const
{
    const GoodsBase* stencil = getAGoodsStencil(classId);
    return stencil ? stencil->clone() : nullptr;
}

// Gives the shared template itself, which holds no buffs and belongs to the system. For a stack to
// use or change, call `createAGoods`.
GoodsBase* GoodsSystem::getAGoodsStencil(int classId) const
{
    for (GoodsBase* stencil : m_stencils) {
        if (stencil->classId == classId)
            return stencil;
    }
    logWarning("can't find this classID={} goods", classId);
    return nullptr;
}

} // namespace game
