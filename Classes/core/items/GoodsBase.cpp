/*
 * Makes usable stacks out of templates. `clone` gets an object of the right class from the virtual
 * `createCloneInstance`, and `copyProperties` then fills it.
 */
#include "core/items/GoodsBase.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "core/items/ItemRules.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {

GoodsBase* GoodsBase::create()
{
    return makeParked<GoodsBase>();
}

GoodsBase* GoodsBase::clone() const
{
    GoodsBase* copy = createCloneInstance();
    copy->copyProperties(this);
    return copy;
}

void GoodsBase::copyProperties(const GoodsBase* from)
{
    isStencil = false;
    // Copies the `GoodsProperties` part alone, so count, cool-down state and `effectText` stay
    // behind. It must come before the loop, which reads the copied `buffIds` and `buffLevel`.
    GoodsProperties::operator=(*from);
    copySpecialProperties(from);
    for (const BuffId buffId : buffIds) {
        if (BuffBase* buff = BuffSystem::produceBuff(buffId, buffLevel))
            buffs.emplace_back(buff);
    }
}

int GoodsBase::getCoolDown() const
{
    switch (world().fightMode) {
    case FightMode::Normal:
    case FightMode::Endless:
        return coolDownTicks;
    case FightMode::Arena:
        return arenaCoolDownTicks;
    default:
        return 0;
    }
}

void GoodsBase::updateColor()
{
    constexpr int kHighestQuality = 13;
    constexpr std::array kColorOfSubKind{4, 5, 6};

    // Quality decides first. Only when it gives no color does the sub-kind count: 0, 1 and 2 give
    // 4, 5 and 6, and any other leaves `color` alone.
    if (const std::optional<int> plain = colorOfQuality(quality, kHighestQuality))
        color = *plain;
    else if (subKind >= 0 && subKind < std::ssize(kColorOfSubKind))
        color = kColorOfSubKind[subKind];
}

void GoodsBase::addABuff(BuffId buffId)
{
    if (std::ranges::count(buffIds, buffId) > 0)
        logWarning("this buff has already exist");
    else
        buffIds.push_back(buffId);
}

} // namespace game
