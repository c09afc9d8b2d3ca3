/*
 * Takes a buff from its chance roll to its effect on a holder, and back off again. For buffs that
 * last, `affectObject` weighs the new buff against the held one, and `addNewBuff` fills a slot,
 * applies it and hands it to the holder. The slot then calls back: `addAffect` and `removeAffect`
 * at the ends of its life, `logic` in between. Attribute changes are written into the slot as they
 * are granted, so removal gives back exactly those amounts, whatever the buff or holder has become
 * since.
 */
#include "actors/buffs/BuffFamilies.h"

#include "actors/AttributeSets.h"
#include "actors/SpawnRecords.h"
#include "actors/buffs/BuffInfo.h"
#include "actors/buffs/BuffSystem.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

/// A scale of 0 leaves the amount whole.
int withDebuffScale(int amount, const ZObject& holder)
{
    return holder.debuffScalePercent == 0 ? amount : scaled(amount, holder.debuffScalePercent, ZTools::kPercent);
}

} // namespace

bool BuffAffectOnce::affectObject(ZObject& holder)
{
    // The result tells whether the roll succeeded, so it is true even for a holder that
    // `addNewBuff` finds immune.
    if (!isHappend())
        return false;
    addNewBuff(holder);
    return true;
}

void BuffAffectOnce::addNewBuff(ZObject& holder)
{
    if (checkImmune(holder))
        return;
    act(holder);
    show(holder);
}

bool HeldBuff::affectObject(ZObject& holder)
{
    if (!isHappend())
        return false;
    BuffInfo* held = holder.checkExsitBuff(buffID);
    // A tie keeps the old buff and its remaining time: against a held level 3, a new level 3 fails
    // and a level 4 goes on.
    if (held && held->buff->level >= level)
        return false;
    holder.removeABuffInfo(held);
    addNewBuff(holder);
    return true;
}

bool HeldBuff::addNewBuff(ZObject& holder, BuffInfo* previous)
{
    if (checkImmune(holder))
        return false;
    // A crowd may use up the pool, and its buffs must work all the same.
    BuffInfo* pooled = BuffSystem::sharedBuffSystem().createBuffInfo();
    const RefPtr<BuffInfo> slot = pooled ? pooled : BuffInfo::create();
    if (const std::optional<BuffItems> items = world().getBuffItems(buffID))
        icon = fmt::format("{}.png", items->iconID);
    slot->setBuff(this);
    // This claims the slot. The pool hands out the first inactive one, so until now another
    // request would get the same slot.
    slot->active = true;
    prepareSlot(*slot);
    // The old buff must go before the new one is applied: both may share a status flag, and
    // `removeAffect` would switch off what the new one had just set.
    holder.removeABuffInfo(previous);
    slot->applyTo(holder);
    holder.addValidBuffInfos(slot);
    show(holder);
    return true;
}

void HeldBuff::prepareSlot(BuffInfo& slot) const
{
    if (affectTime == kPermanent)
        slot.permanent = true;
    else
        slot.remainTime = affectTime;
}

void HeldBuff::setStatus(ZObject& holder, bool on) const
{
    using Status = ZObject::Status;
    if (!m_flag)
        return;
    holder.status.*m_flag = on;
    // These three need further handling by the holder, both when the flag goes on and when it goes
    // off.
    if (isOneOf(m_flag, &Status::frozen, &Status::dazed, &Status::asleep))
        holder.DealSpecialBuff(buffID);
}

void BuffAffectInterval::prepareSlot(BuffInfo& slot) const
{
    slot.remainTime = static_cast<std::int16_t>(affectTime);
}

void BuffAffectInterval::logic(ZObject& holder, BuffInfo& slot)
{
    // The count goes up first, so a full period passes before the first hit: a period of 30 hits
    // at ticks 30, 60 and 90. The period must not be 0.
    if (++slot.tick % period == 0)
        OnceAffect(holder);
}

void BuffAffectInterval::OnceAffect(ZObject& holder) const
{
    // The level is the least a hit can take: if the scale brings it down to 4, a level 6 buff
    // still takes 6.
    if (holder.getHP() > 0)
        holder.changeHPWithDamage(std::max(withDebuffScale(damage(holder), holder), level), NumberStyle::Burst, false);
}

void BuffAffectSpecial::addAffect(ZObject& holder, BuffInfo&)
{
    // First, because nothing can be taken off an actor that the flag has made invincible.
    if (m_cure)
        holder.cleanAllBuff(*m_cure);
    setStatus(holder, true);
}

void BuffAffectSpecial::removeAffect(ZObject& holder, BuffInfo&)
{
    setStatus(holder, false);
}

void BuffAffectAttribe::addAffect(ZObject& holder, BuffInfo& slot)
{
    // `attribeMap` belongs to the buff, not the slot, so it is worked out anew for this holder
    // before `affectAttribe` reads it.
    affectAttribeMap(holder);
    setStatus(holder, true);
    affectAttribe(holder, slot);
}

void BuffAffectAttribe::removeAffect(ZObject& holder, BuffInfo& slot)
{
    setStatus(holder, false);
    // Amounts are signed, so taking away a granted -12 gives 12 back. Zeroing the record keeps a
    // second call from taking it twice.
    for (std::size_t i = 0; i < slot.granted.size(); ++i)
        holder.bonusProperties[i] -= std::exchange(slot.granted[i], 0);
    holder.updateAllAttribute();
}

void BuffAffectAttribe::affectAttribeMap(const ZObject& holder)
{
    for (const Change& change : m_changes) {
        // With 5 per level and a strength of 3 this is 15: 15 points, or 15 percent of the base
        // value. Bonuses are left out, so percent buffs do not build on one another.
        const int amount = change.perLevel * strength();
        attribeMap[change.attribute] =
            change.percentOf ? scaled(holder.baseProperties[*change.percentOf], amount, ZTools::kPercent) : amount;
    }
}

void BuffAffectAttribe::affectAttribe(ZObject& holder, BuffInfo& slot) const
{
    // The pair is a copy, so the sign and the scale set below do not reach `attribeMap`.
    for (auto [attribute, amount] : attribeMap) {
        if (mode == Mode::Subtract)
            amount = obeysDebuffScale() ? withDebuffScale(-amount, holder) : -amount;
        slot.granted[attribute] = amount;
        holder.bonusProperties[attribute] += amount;
    }
    holder.updateAllAttribute();
}

BuffAffectForever::BuffAffectForever(std::vector<Change> changes)
    : BuffAffectAttribe({{kPermanent}, {.percent = ZTools::kPercent, .fixed = true}}, std::move(changes))
{
}

bool BuffAffectForever::affectObject(ZObject& holder)
{
    // Levels are not compared. The old aura is passed on rather than removed here, so it stays if
    // the holder turns out to be immune.
    return isHappend() && addNewBuff(holder, holder.checkExsitBuff(buffID));
}

void BuffAffectForever::prepareSlot(BuffInfo& slot) const
{
    BuffAffectAttribe::prepareSlot(slot);
    slot.laminate = count;
}

} // namespace game
