/*
 * Moves a boss between standing, walking and running until the hero is in its attack area, and
 * there asks for the next action. doStand picks a gait and waits a random delay before setting
 * off; doWalk and doMove share pursue, which differs between them in speed. Both paths count down
 * the skill wait and try a pending chain first, so a chained action can start out of reach.
 */
#include "actors/bosses/ZChasingBoss.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr int kReachSlot = 1;
constexpr int kChaseSlot = 2;
constexpr int kLeastDelaySlot = 3;
constexpr int kMostDelaySlot = 4;
constexpr int kRunSpeed = 15;

} // namespace

void ZChasingBoss::doStand()
{
    if (speaking)
        return dealSpeaking();
    if (m_approach) {
        // Until the delay is over nothing below runs, neither the skill wait nor the chain. The
        // exchange empties m_approach, so the next stand chooses afresh.
        if (countDown(m_approach->delayTicks))
            setState(std::exchange(m_approach, std::nullopt)->gait);
        return;
    }
    updateSkillInterval();
    if (checkExcuteNextAction() || holdsBack())
        return;

    if (needMove2Hero())
        prepareApproach(ActorState::Move);
    else if (!checkHeroInAttackArea())
        prepareApproach(ActorState::Walk);
    else if (skillWait == 0 && canBeSkill())
        needAction = true;
}

void ZChasingBoss::prepareApproach(ActorState gait)
{
    m_approach = {gait, ZTools::getRandomValue(property(kLeastDelaySlot), property(kMostDelaySlot))};
}

void ZChasingBoss::doMove()
{
    pursue(kRunSpeed);
}

void ZChasingBoss::doWalk()
{
    pursue(walkSpeed());
}

void ZChasingBoss::pursue(int speed)
{
    updateSkillInterval();
    // The check must stay on the left: it fires the chain for both orders, while the order only
    // decides whether this tick's step is dropped.
    if (checkExcuteNextAction() && m_chainOrder == ChainOrder::BeforeStep)
        return;

    headForHero(speed);
    if (checkHeroInAttackArea()) {
        // The step below is still taken on the tick of arrival.
        setState(ActorState::Stand);
    } else if (state() == ActorState::Walk && isActionOver()) {
        if (needMove2Hero())
            setState(ActorState::Move);
        else if (needWalk2Hero())
            setState(ActorState::Walk);
    }
    moveAStep(moveDirection(), stepX, stepY);
}

bool ZChasingBoss::isHeroBeyond(int distanceSlot)
{
    const ZHero& hero = *world().hero;
    const auto distance = static_cast<int>(std::hypot(hero.worldX() - worldX(), hero.groundY() - groundY()));
    // Offsets of 300 and 400 make 500, which is not beyond a slot of 500. The cast lets a slot
    // hold a negative number: 65535 reads as -1, and every distance is beyond that.
    const bool beyond = distance > static_cast<std::int16_t>(property(distanceSlot));
    if (beyond)
        setFace2Hero();
    return beyond;
}

bool ZChasingBoss::needWalk2Hero()
{
    return isHeroBeyond(kReachSlot);
}

bool ZChasingBoss::needMove2Hero()
{
    return isHeroBeyond(kChaseSlot);
}

bool ZChasingBoss::checkExcuteNextAction()
{
    if (!chainPending || skillWait > 0)
        return false;
    // The chain is spent even if canBeSkill refuses, and the answer is still true.
    chainPending = false;
    needAction = canBeSkill();
    return true;
}

void ZChasingBoss::endAction()
{
    chainPending = chainNext;
    ZBoss::endAction();
}

bool ZChasingBoss::roarOnce()
{
    // The exchange returns the old value, so the first call alone gets past this line.
    if (std::exchange(roared, true))
        return false;
    setState(ActorState::Find);
    return true;
}

void ZChasingBoss::doFind()
{
    whenOver(ActorState::Stand);
}

} // namespace game
