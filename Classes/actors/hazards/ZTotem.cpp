/*
 * Stands in the level as a stone that carries an aura for its caster. It takes up the aura on
 * entering its first state, and can be hurt once it has appeared. When its death animation is
 * over, it gives up the aura and may grant the hero a timed effect.
 */
#include "actors/hazards/ZTotem.h"

#include "actors/hero/ZHero.h"
#include "actors/summons/AuraHolder.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum ActorState;

constexpr ActorState kAppear{14};

constexpr int kRoleProperty = 0;
constexpr int kRankProperty = 1;

constexpr int kHealth = 50000;

} // namespace

ZTotem::ZTotem(BuffId aura, Boon boon) : m_aura(aura), m_boon(boon)
{
    kind = ActorKind::Stone;
    hurtStates = {Hurt};
    acceptsBuffs = acceptsDebuffs = false;
}

void ZTotem::initProperty(const std::vector<int>& values)
{
    ZObject::initProperty(values);
    levelUP(1);
}

void ZTotem::initDefaultProperty()
{
    roleRow = property(kRoleProperty, -1);
    rank = property(kRankProperty);
}

void ZTotem::initState()
{
    setState(kAppear);
    holdCasterAura(*this, m_aura);
}

void ZTotem::updateAllAttribute()
{
    resetBaseProperties();
    // Written after the reset, so that it is not lost, and before the parent's update, so that it
    // is in place there.
    baseProperties[Attribute::HP] = baseProperties[Attribute::MaxHP] = kHealth;
    ZObject::updateAllAttribute();
}

void ZTotem::action()
{
    ZObject::action();
    if (state() == Die)
        doDie();
    else if (isOneOf(state(), Hurt, kAppear) && isActionOver())
        setState(Stand);
}

bool ZTotem::canBeHurt() const
{
    return !isOneOf(state(), kAppear, Die);
}

void ZTotem::doDie()
{
    // Called in every turn of the dying state, so the aura holds until the animation ends.
    if (!isActionOver())
        return;
    dismissAuraHolder(*this, m_aura);
    if (m_boon.effect != TimedEffect::None)
        world().hero->createAZEffect(m_boon.effect, m_boon.ticks);
}

} // namespace game
