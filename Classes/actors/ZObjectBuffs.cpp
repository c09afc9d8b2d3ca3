/*
 * Manages the buffs an actor is under, and looks up those it deals to others. Active slots are
 * ticked, applied, undone and removed over a copy of the list, since a visit can change the list
 * itself. Removal by id, by table or of everything ends in the same method, which takes the slot
 * out, undoes its effect, ends its particles and recomputes the attributes. The buffs an actor
 * deals sit in separate lists, and its attack style decides which one is searched.
 */
#include "actors/ZObject.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffInfo.h"
#include "actors/buffs/BuffName.h"
#include "actors/buffs/BuffSystem.h"
#include "actors/particles/ZParticle.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

// A packed buff is id x 100,000 + level x 1000 + extra chance.
constexpr int kPackedIdUnit = 100000;
constexpr int kPackedLevelUnit = 1000;

enum class Order { FirstToLast, LastToFirst };

// Compares by address, so two slots with the same buff id count as different.
bool holds(const ZObject& holder, const BuffInfo* slot)
{
    return std::ranges::count(holder.activeBuffs, slot, &RefPtr<BuffInfo>::get) != 0;
}

/// Visiting one slot can remove any others: a hit wakes or kills the holder, and some buffs cure debuffs.
template <class Visit>
void forEachSlot(ZObject& holder, Order order, Visit visit)
{
    // The copied references keep a removed slot alive until the pass ends, while the test in the
    // loop skips it. A slot added during the pass waits for the next one.
    std::vector slots = holder.activeBuffs;
    if (order == Order::LastToFirst)
        std::ranges::reverse(slots);
    for (BuffInfo* slot : slots) {
        if (holds(holder, slot))
            visit(*slot);
    }
}

template <class Test>
void removeBuffsIf(ZObject& holder, Test test)
{
    forEachSlot(holder, Order::LastToFirst, [&](BuffInfo& slot) {
        if (test(slot.buff->buffID))
            holder.removeABuffInfo(&slot);
    });
}

template <class Test>
BuffInfo* findSlot(const ZObject& holder, Test test)
{
    const auto slot = std::ranges::find_if(holder.activeBuffs, [&](const BuffInfo* held) { return test(*held->buff); });
    return slot == holder.activeBuffs.end() ? nullptr : slot->get();
}

bool isLookOf(const ZParticle& particle, const BuffBase& buff)
{
    return particle.buffId == buff.buffID && particle.buffLevel == buff.level;
}

} // namespace

void ZObject::addValidBuffInfos(BuffInfo* info)
{
    activeBuffs.emplace_back(info);
}

void ZObject::addValidBuffName(BuffName* name)
{
    buffNames.emplace_back(name);
}

void ZObject::logicBuffSystem()
{
    forEachSlot(*this, Order::LastToFirst, [&](BuffInfo& held) { held.logic(*this); });
    for (BuffName* name : buffNames) {
        // Finished names are first made unavailable and then swept out, together with names that
        // became unavailable elsewhere.
        if (name->finished)
            name->setAvailable(false);
    }
    std::erase_if(buffNames, [](const BuffName* name) { return !name->available; });
}

void ZObject::releaseBuffNames()
{
    // The member list is emptied before the loop, so changes that finish() may cause to buffNames
    // can't disturb the iteration.
    for (BuffName* name : std::exchange(buffNames, {})) {
        name->finish();
        name->setAvailable(false);
    }
}

BuffInfo* ZObject::getBuffInfo(BuffId id) const
{
    return findSlot(*this, [&](const BuffBase& buff) { return buff.buffID == id; });
}

BuffInfo* ZObject::getBuffInfo(BuffId id, int buffLevel) const
{
    return findSlot(*this, [&](const BuffBase& buff) { return buff.buffID == id && buff.level == buffLevel; });
}

BuffInfo* ZObject::checkExsitBuff(BuffId id) const
{
    return getBuffInfo(id);
}

bool ZObject::checkExsitBuffInTables(BuffTable table) const
{
    return findSlot(*this, [&](const BuffBase& buff) { return isInBuffTable(table, buff.buffID); }) != nullptr;
}

int ZObject::getBuffLevel(const ZObject& holder, BuffId id)
{
    const BuffInfo* held = holder.getBuffInfo(id);
    // Level 0 stands for an absent buff, which lets damage code multiply by the level without a
    // test.
    return held ? held->buff->level : 0;
}

bool ZObject::checkSufferBuff(BuffId id) const
{
    // Despite the name, this asks about the buffs the actor deals with its current attack style,
    // not those in activeBuffs.
    return getOwnBuff(*this, id) != nullptr;
}

BuffBase* ZObject::getOwnBuff(const ZObject& owner, BuffId id)
{
    // Any style other than Normal or Skill has no list to search.
    if (!isOneOf(owner.attackStyle, AttackStyle::Normal, AttackStyle::Skill))
        return nullptr;
    return getBuffWithList(owner.attackStyle == AttackStyle::Normal ? owner.carriedBuffs : owner.skillBuffs, id);
}

BuffBase* ZObject::getBuffWithList(const Buffs& list, BuffId id)
{
    const auto buff = std::ranges::find(list, id, &BuffBase::buffID);
    return buff == list.end() ? nullptr : buff->get();
}

int ZObject::getOwnBuffLevel(const ZObject& owner, BuffId id)
{
    const BuffBase* buff = getOwnBuff(owner, id);
    return buff ? buff->level : 0;
}

void ZObject::removeABuffInfo(BuffInfo* info)
{
    // A slot no longer in the list is ignored, so removing it twice doesn't undo its effect twice.
    if (!holds(*this, info))
        return;
    // The list may hold the last reference, so this one must exist before the erase. The slot
    // leaves the list before it is undone, so a nested removal of it stops at the test above.
    const RefPtr<BuffInfo> held = info;
    const RefPtr<BuffBase> buff = held->buff;
    std::erase(activeBuffs, held);
    held->undoFrom(*this);
    endParticlesIf(buffParticles, [&](const ZParticle& particle) { return isLookOf(particle, *buff); });
    held->clean();
    updateAllAttribute();
}

void ZObject::removeABuffInfo(BuffId id)
{
    removeBuffsIf(*this, [&](BuffId held) { return held == id; });
}

void ZObject::removeAllBuffInfo()
{
    removeBuffsIf(*this, [](BuffId) { return true; });
}

void ZObject::removeBuffInTable(BuffTable table)
{
    // An invincible actor keeps its buffs whichever table is asked for, boosts included.
    if (!isInvincible())
        removeBuffsIf(*this, [&](BuffId held) { return isInBuffTable(table, held); });
}

void ZObject::cleanAllBuff(BuffCleaning mode)
{
    // For an invincible actor the table removals do nothing, but the Boosts case still strips
    // auxiliary skills and the GodsCreation case still removes its buff.
    switch (mode) {
    case BuffCleaning::DisperseMatrix:
    case BuffCleaning::Cure:
    case BuffCleaning::Resistance:
        removeBuffInTable(BuffTable::Debuffs);
        break;
    case BuffCleaning::Boosts:
        removeBuffInTable(BuffTable::Boosts);
        removeAllAuxiliarySkill();
        break;
    case BuffCleaning::GodsCreation:
        world().cleanBuffGODSCREATION(BuffId::GodsCreation);
        removeABuffInfo(BuffId::GodsCreation);
        break;
    }
}

void ZObject::cleanBFParticle(const BuffBase& buff)
{
    // Matching particles stay in the list; only their duration is cut to zero.
    for (ZParticle* particle : buffParticles) {
        if (isLookOf(*particle, buff))
            particle->setDuration(0);
    }
}

void ZObject::removeAllBuffAffect()
{
    forEachSlot(*this, Order::FirstToLast, [&](BuffInfo& held) { held.undoFrom(*this); });
}

void ZObject::addAllBuffAffect()
{
    forEachSlot(*this, Order::FirstToLast, [&](BuffInfo& held) { held.applyTo(*this); });
}

void ZObject::refreshAttributes()
{
    // The order matters: without the first step, the last would apply effects a second time on top
    // of those not yet undone.
    removeAllBuffAffect();
    updateAllAttribute();
    addAllBuffAffect();
}

void ZObject::addASpecialBuff(BuffBase* buff)
{
    if (buff && std::ranges::count(specialBuffs, buff, &RefPtr<BuffBase>::get) == 0)
        specialBuffs.emplace_back(buff);
}

void ZObject::updateSpecialBuff()
{
    // Emptying the list first means a special buff queued by affectObject waits for the next call
    // instead of growing the list under the loop.
    for (BuffBase* buff : std::exchange(specialBuffs, {}))
        buff->affectObject(*this);
}

void ZObject::initDefaultBuff(int packed)
{
    // For example, 1203025 gives id 12, level 3 and extra chance 25. The level must stay below 100
    // and the chance below 1000, or they spill into the next field. A null result adds nothing.
    if (BuffBase* buff =
            BuffSystem::produceBuff(BuffId{packed / kPackedIdUnit}, packed % kPackedIdUnit / kPackedLevelUnit))
        carriedBuffs.emplace_back(buff->addExtraProbability(packed % kPackedLevelUnit));
}

bool ZObject::isInvincible() const
{
    return status.distorted || timedEffectOn[TimedEffect::Invincibility];
}

} // namespace game
