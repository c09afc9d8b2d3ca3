/*
 * Implements what the player's hero and the arena rivals have in common. Attacks form a chain that
 * goes on while a combo window is open, and strike carries one blow from the touch test through
 * damage and hurt reaction to the buffs of both sides. Worn pieces supply carried buffs, elements
 * and looks at once, but their attribute values enter baseProperties only through
 * addtionEquipMent.
 */
#include "actors/hero/ZFighter.h"

#include "actors/AttributeSets.h"
#include "actors/hero/HeroLook.h"
#include "actors/hero/HeroStates.h"
#include "core/items/GoodsBase.h"
#include "core/items/Skill.h"
#include "core/items/Weapon.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

using enum ActorState;
using namespace hero_state;

constexpr int kComboWindowTicks = 40;

} // namespace

ZFighter::ZFighter()
{
    // startAttack walks these by index: 0, 1, 2, then 0 again.
    attackStates = {Attack, Attack1, Attack3};
    // The position is the hurt id that a hit carries, so the order matters: id 4 is Hurt4, the
    // only one here that is not light.
    hurtStates = {Hurt, Hurt1, Hurt2, Hurt3, Hurt4, kHurt5};
    initAttackCombo();
}

ZFighter::~ZFighter() = default;

bool ZFighter::isLightHurt(ActorState state)
{
    return isOneOf(state, Hurt, Hurt1, Hurt2, Hurt3, kHurt5);
}

bool ZFighter::needSwitchToHurt(int id) const
{
    if (status.frozen || isInvincible())
        return false;
    // In the arena only heavy hits interrupt.
    const bool light = id >= 0 && id < std::ssize(hurtStates) && isLightHurt(hurtStates[id]);
    // An id outside hurtStates is not light either, so it interrupts in the arena too.
    return world().fightMode != FightMode::Arena || !light;
}

bool ZFighter::canAttachBuff() const
{
    return acceptsBuffs && !isOneOf(state(), Die, kLie);
}

bool ZFighter::canAttachDebuff() const
{
    return acceptsDebuffs && !isOneOf(state(), Die, kLie) && !status.abnormalResistance && !status.disperseMatrix;
}

void ZFighter::initAttackCombo()
{
    m_comboTicks = kComboWindowTicks;
}

void ZFighter::updateAttackCombo()
{
    // With the window already closed the count drops to -1 and is put back to 0, so it cannot
    // drift further down.
    if (--m_comboTicks <= 0)
        cleanAttackCombo();
}

void ZFighter::cleanAttackCombo()
{
    m_comboTicks = 0;
}

void ZFighter::turnToAttack(int index)
{
    if (index >= 0 && index < std::ssize(attackStates))
        setState(attackStates[index]);
}

void ZFighter::startAttack()
{
    attributes[Attribute::AttackType] = kPhysicalAttackType;
    // An open window moves on by one and wraps, (2 + 1) % 3 = 0; a closed one restarts at 0
    // whatever the index was. Opening the window again is left to initAttackCombo.
    m_attackIndex = m_comboTicks > 0 ? (m_attackIndex + 1) % static_cast<int>(attackStates.size()) : 0;
    turnToAttack(m_attackIndex);
}

bool ZFighter::strike(ZObject& enemy, const HitFrame& frame, int depth, bool staggers)
{
    if (!touches(enemy, frame.kind, depth) || !enemy.canBeHurt() || isHitZObject(enemy))
        return false;

    calculateAttack(*this, enemy);
    enemy.addACommonEffect();
    // Damage is dealt either way; only the hurt reaction depends on this. It lasts for both
    // freezes together: 3 and 2 ticks give 5.
    if (staggers)
        enemy.addAHurt(frame.kind, frame.hitId, frame.victimFreezeTicks + frame.attackerFreezeTicks);
    if (enemy.needSwitchToHurt(frame.hitId) && enemy.needFace2Attack())
        enemy.setFace2Obj(*this);
    fireParticleOnHit(enemy);
    if (canAttachBuff())
        addBuff(*this, BuffTable::SelfOnHit);
    if (enemy.canAttachDebuff())
        addBuff(enemy, BuffTable::VictimOnHit);
    return true;
}

void ZFighter::startCooling(Skill& skill)
{
    skill.cooling = true;
    skill.coolDownCount = skill.getCoolDown();
}

void ZFighter::beginSkill(Skill& skill)
{
    currentSkill = &skill;
    startCooling(skill);
    addSkillWithBuff(skill);
    // Replaces the physical type, which startAttack sets again for the next plain attack.
    attributes[Attribute::AttackType] = skill.attackType;
}

void ZFighter::stopCooling(GoodsBase& goods)
{
    goods.cooling = false;
    goods.coolDownLeft = 0;
}

void ZFighter::updateGoodsHPMP()
{
    for (GoodsBase* goods : goodsTable) {
        // A count of 1 reaches 0 and ends the cooling in the same tick; goods that are not cooling
        // are left alone.
        if (goods->cooling && --goods->coolDownLeft <= 0)
            stopCooling(*goods);
    }
}

bool ZFighter::isSlot(int slot)
{
    return isWithin(slot, 0, kWornSlotCount - 1);
}

int ZFighter::addRecord(std::span<const int> record)
{
    // Position i of the record belongs to entry i of kSkillBonusAttributes, so both must share one
    // order and the record must be at least as long.
    for (std::size_t i = 0; i < kSkillBonusAttributes.size(); ++i)
        baseProperties[kSkillBonusAttributes[i]] += record[i];
    baseProperties[Attribute::AbsoluteHit] += record[toInt(EquipAttribute::AbsoluteHit)];
    baseProperties[Attribute::AbsoluteDodge] += record[toInt(EquipAttribute::AbsoluteDodge)];
    return record[toInt(EquipAttribute::AttackDefenceBonus)];
}

// Empty slots add 0. The bonuses are summed and returned, not yet applied.
int ZFighter::addtionEquipMent()
{
    int bonus = 0;
    for (const Weapon* piece : worn)
        bonus += piece ? addRecord(piece->totals.values) : 0;
    return bonus;
}

void ZFighter::raiseAttacksAndDefences(int perTenThousand)
{
    // A bonus of 500 on a value of 2000 adds 100. The raised value is written back, so a second
    // call compounds on the first.
    for (Attribute attribute : kAttacksAndDefences)
        baseProperties[attribute] += scaled(baseProperties[attribute], perTenThousand, ZTools::kPerTenThousand);
}

// Leaves the buffs of a piece already in the slot in carriedBuffs, so unfixAEquipMent has to come
// first. Attributes are not recomputed; the caller does that, as wearWholeBag shows.
void ZFighter::fixAEquipMent(int slot, Weapon* weapon)
{
    if (!isSlot(slot) || !weapon)
        return;
    for (const RefPtr<BuffBase>& buff : weapon->totals.buffs) {
        if (buff)
            carriedBuffs.push_back(buff);
    }
    // The slot takes its reference before the bag drops its own, so the piece stays alive in
    // between.
    worn[slot] = weapon;
    std::erase(bag, weapon);
    if (slot == kMainWeaponSlot) {
        // A code of 1207 gives the looks 12 and 7.
        changeSuit(weapon->appearanceCode / kLookBase % kLookBase, weapon->appearanceCode % kLookBase);
        attackElement = weapon->element;
    } else if (slot == kGemSlot) {
        defenceElement = weapon->element;
    }
}

void ZFighter::unfixAEquipMent(int slot)
{
    if (!isSlot(slot) || !worn[slot])
        return;
    for (const RefPtr<BuffBase>& buff : worn[slot]->totals.buffs)
        std::erase(carriedBuffs, buff);
    if (slot == kMainWeaponSlot) {
        changeSuit(0, 0);
        attackElement = 0;
    } else if (slot == kGemSlot) {
        defenceElement = 0;
    }
    // Comes last because the loop above still reads the piece. It is not put back into the bag
    // here.
    worn[slot].reset();
}

void ZFighter::changeSuit(int first, int second)
{
    if (isOneOf(row(), kHero1Row, kRival1Row)) {
        changeEquip(kHero1FirstWeaponSet, first);
        changeEquip(kHero1SecondWeaponSet, second);
    } else if (isOneOf(row(), kHero0Row, kRival0Row)) {
        changeEquip(kHero0WeaponSet, first);
    }
}

void ZFighter::wearWholeBag()
{
    // A copy, since fixAEquipMent erases from the bag during the walk.
    const Weapons pieces = bag;
    std::for_each(pieces.rbegin(), pieces.rend(),
                  [this](Weapon* piece) { fixAEquipMent(piece->getWeaponType(), piece); });
    updateAllAttribute();
    addfullHP(false);
}

} // namespace game
