/*
 * Drives a minion that fights like other monsters but also dashes at the hero from time to time.
 * m_skillTicks holds the wait for the dash: initExcuteSkill rolls it, updateCounters lowers it,
 * and checkExcuteSkill tests it before the usual standing or walking. A dash passes through
 * kDashStart, kDash and kDashEnd, and its end rolls the next wait. The aura taken in initState is
 * kept until the last death animation is over.
 */
#include "actors/monsters/ZEnemy50.h"

#include "actors/hero/ZHero.h"
#include "actors/summons/AuraHolder.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum ActorState;
using namespace monster_state;

constexpr ActorState kDashStart{14};
constexpr ActorState kDash{15};
constexpr ActorState kDashEnd{16};

// The minion's own entries of the property vector.
constexpr int kRoleProperty = 7;
constexpr int kLevelProperty = 11;
constexpr int kRankProperty = 14;
constexpr int kAttackPercentProperty = 22;
constexpr int kEffectsProperty = 23;

constexpr int kWalkSpeed = 4;
constexpr int kDashSpeed = 12;
constexpr int kDashArrivalDistance = 49;
constexpr int kMinDashWaitTicks = 100;
constexpr int kMaxDashWaitTicks = 200;
constexpr int kViewBehindDivisor = 3;

} // namespace

ZEnemy50::ZEnemy50() : ZMonster({.lyingPair = 8, .maxPrepareTicks = 10, .warningLink = kNotRead, .maxTrackingRest = 13})
{
    attackStates = {Attack};
}

void ZEnemy50::initProperty(const std::vector<int>& values)
{
    ZMonster::initProperty(values);
    initExcuteSkill();
    setState(Stand);
}

void ZEnemy50::initDefaultProperty()
{
    roleRow = property(kRoleProperty, -1);
    baseLevel = property(kLevelProperty);
    rank = property(kRankProperty);
    attackPercent = property(kAttackPercentProperty);
    effectsAfterDeath = property(kEffectsProperty) == 1;
    baseProperties[Attribute::MoveSpeed] = kWalkSpeed;
    // This comes last, when level, rank and base speed have been set.
    adapterWithLevelMode();
}

void ZEnemy50::initState()
{
    setState(Stand);
    holdCasterAura(*this, BuffId::Polacanthus);
}

void ZEnemy50::checkAppearanceStyle()
{
    // Not ZMonster's: a minion is awake from its summoning, and neither waits for the screen nor locks the fight.
    ZObject::checkAppearanceStyle(); // NOLINT(bugprone-parent-virtual-call)
    joinListsIfActive();
}

void ZEnemy50::updateCounters()
{
    ZMonster::updateCounters();
    m_prepareTicks = std::max(m_prepareTicks, 0);
    // The wait goes on counting in all states and rests at 0, where the dash is due.
    m_skillTicks = std::max(m_skillTicks - 1, 0);
}

void ZEnemy50::runState()
{
    switch (toInt(state())) {
    case toInt(kDashStart):
        return whenOver(kDash);
    case toInt(kDash):
        return doSkill0_1();
    case toInt(kDashEnd):
        return doSkill0_2();
    case toInt(Hurt1):
    case toInt(Hurt4):
        return whenOver(Stand);
    case toInt(kDie1):
        // The state is not changed here. Only the aura is let go, once the animation has ended.
        if (isActionOver())
            dismissAuraHolder(*this, BuffId::Polacanthus);
        return;
    default:
        return ZMonster::runState();
    }
}

void ZEnemy50::doStand()
{
    // A due dash goes before the normal behaviour, here and in doWalk. doAttack does not ask for
    // it, so a swing is finished first.
    if (!checkExcuteSkill())
        ZMonster::doStand();
}

void ZEnemy50::doWalk()
{
    if (!checkExcuteSkill())
        ZMonster::doWalk();
}

void ZEnemy50::doAttack()
{
    if (isActionOver())
        endAttack();
}

void ZEnemy50::doDie()
{
    // Death takes two animations, and the aura is still held during the first.
    whenOver(kDie1);
}

int ZEnemy50::rollPrepareTicks() const
{
    return ZTools::getRandomValue(0, maxPrepareTicks());
}

void ZEnemy50::headForHero()
{
    const int speed = attributes[Attribute::MoveSpeed];
    nearToDestination(world().hero->worldX(), world().hero->groundY(), speed, speed);
}

int ZEnemy50::viewDistance() const
{
    // With a view distance of 400, the minion notices the hero at 400 points in front of it but at
    // 133 behind.
    return static_cast<std::int16_t>(property(kViewDistance) / (isFace2Hero() ? 1 : kViewBehindDivisor));
}

bool ZEnemy50::isDashing() const
{
    return isWithin(state(), kDashStart, kDashEnd);
}

void ZEnemy50::initExcuteSkill()
{
    m_skillTicks = ZTools::getRandomValue(kMinDashWaitTicks, kMaxDashWaitTicks);
}

bool ZEnemy50::checkExcuteSkill()
{
    // If the minion cannot use a skill right now, the count stays at 0 and the dash is tried again
    // in the next tick.
    if (m_skillTicks > 0 || !canBeSkill())
        return false;
    setFace2Hero();
    // The target is fixed at the start, so the hero can step out of the way of the dash.
    m_dashX = world().hero->worldX();
    m_dashY = world().hero->groundY();
    setState(kDashStart);
    return true;
}

void ZEnemy50::doSkill0_1()
{
    nearToDestination(m_dashX, m_dashY, kDashSpeed, kDashSpeed);
    // The distance is taken before the step. From 100 points away along one axis, steps of 12
    // bring it to 40 after five ticks; the sixth ends the dash and still moves. The cast drops the
    // fraction, so 49.9 counts as arrived.
    if (static_cast<int>(std::hypot(m_dashX - worldX(), m_dashY - groundY())) <= kDashArrivalDistance)
        setState(kDashEnd);
    moveAStep(moveDirection(), stepX, stepY);
}

void ZEnemy50::doSkill0_2()
{
    if (!isActionOver())
        return;
    // Without a new wait the count would still be 0, and the next dash would start at once from
    // Stand.
    initExcuteSkill();
    setState(Stand);
}

void ZEnemy50::checkAttackStyle()
{
    // The start and the end of the dash count as the skill too, not just the run.
    attackStyleRequest = isDashing() ? AttackStyle::Skill : state() == Attack ? AttackStyle::Normal : AttackStyle::None;
}

bool ZEnemy50::canBeHurt() const
{
    return !isOneOf(state(), Die, kDie1, kLie, kStandUp);
}

bool ZEnemy50::needSwitchToHurt(int id) const
{
    // A hit during the dash can still hurt, as canBeHurt allows it, but it does not interrupt the
    // dash.
    return !isDashing() && ZMonster::needSwitchToHurt(id);
}

bool ZEnemy50::canAttachBuff() const
{
    // Unlike other monsters, its resistances keep off the good buffs, and nothing keeps off the bad ones.
    return !isOneOf(state(), Die, kDie1, kDie2) && ZMonster::canAttachDebuff();
}

} // namespace game
