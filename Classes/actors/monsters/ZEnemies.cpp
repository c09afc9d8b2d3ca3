/*
 * Varies the common monster through the hooks that ZMonster offers for states, counters, targets
 * and deaths. ZEnemy30 heads for the hero's own spot, while the skirmishers stop at their reach
 * and can run away. An escape takes three stages: considerEscape makes the plan and starts a
 * delay, checkEscape tests it again and picks a destination, and doEscape walks there. ZEnemy31
 * and ZEnemy32 pass the states they do not handle on to ZSkirmisher, which does the same with
 * ZMonster.
 */
#include "actors/monsters/ZEnemies.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using namespace monster_state;

// The skirmishers' own entries of the property vector.
constexpr int kEscapeDistance = 27;
constexpr int kEscapeDelay = 28;

constexpr int kEscapeTicks = 40;
// Within this many points a monster counts as cornered at a bound, or as arrived.
constexpr int kEscapeSlack = 10;

// The animation row whose monsters rise from the ground instead of using the appearance effect.
constexpr int kRisingRow = 29;

} // namespace

ZEnemy30::ZEnemy30() : ZMonster({.element = 28, .auraGroup = 29, .deathLink = 27, .moveSpeed = 30}) {}

void ZEnemy30::runState()
{
    // Of its two deaths only this one gives drops and leaves the battle list; the one in doDie
    // does neither.
    if (state() == kDie1)
        dieWhenOver({.drops = true, .leavesBattleList = true});
    else
        ZMonster::runState();
}

void ZEnemy30::doDie()
{
    dieWhenOver({.drops = false, .leavesBattleList = false});
}

int ZEnemy30::rollPrepareTicks() const
{
    // The roll starts at 1, while a skirmisher's may be 0 and let it act without a wait.
    return ZTools::getRandomValue(1, maxPrepareTicks());
}

void ZEnemy30::headForHero()
{
    const int speed = attributes[Attribute::MoveSpeed];
    nearToDestination(world().hero->worldX(), world().hero->groundY(), speed, speed);
}

ZSkirmisher::ZSkirmisher() : ZMonster({.element = 29, .auraGroup = 30, .deathLink = 31, .moveSpeed = 32}) {}

void ZSkirmisher::updateEscapeDelay()
{
    if (m_escapeDelayTicks > 0)
        --m_escapeDelayTicks;
}

void ZSkirmisher::updateCounters()
{
    updateEscapeDelay();
    ZMonster::updateCounters();
    // The count is kept from going below 0 after the base class has run.
    m_prepareTicks = std::max(m_prepareTicks, 0);
}

void ZSkirmisher::runState()
{
    if (state() == kEscape)
        doEscape();
    else
        ZMonster::runState();
}

void ZSkirmisher::doDie()
{
    dieWhenOver({.drops = true, .leavesBattleList = true});
}

int ZSkirmisher::rollPrepareTicks() const
{
    return ZTools::getRandomValue(0, maxPrepareTicks());
}

void ZSkirmisher::headForHero()
{
    const ZObject& hero = *world().hero;
    // Each axis is settled separately. With a reach of 200 and the hero 150 points away but too
    // deep, the monster keeps its x and walks only in depth.
    const int x = std::abs(hero.worldX() - worldX()) <= property(kReach) ? worldX() : hero.worldX();
    const int y = std::abs(hero.groundY() - groundY()) > kAttackDepth ? hero.groundY() : groundY();
    const int speed = attributes[Attribute::MoveSpeed];
    nearToDestination(x, y, speed, speed);
}

void ZSkirmisher::startTracking()
{
    ZMonster::startTracking();
    // Going after the hero drops an escape that was still waiting.
    clearEscape();
}

bool ZSkirmisher::needEscape() const
{
    const Bounds bounds = world().getBoundaryArray(this);
    const bool cornered =
        std::abs(worldX() - bounds.x0) <= kEscapeSlack || std::abs(worldX() - bounds.x1) <= kEscapeSlack;
    // A monster already planning an escape is refused, so its delay is not restarted. One near a
    // bound has no room to run: with x0 at 100, it is cornered at 108.
    return !m_escaping && !cornered && distanceToHero() <= shortProperty(kEscapeDistance);
}

bool ZSkirmisher::considerEscape()
{
    if (!needEscape() || !canBeMove())
        return false;
    setEscape();
    return true;
}

void ZSkirmisher::setEscape()
{
    m_escaping = true;
    m_escapeDelayTicks = property(kEscapeDelay);
}

void ZSkirmisher::clearEscape()
{
    m_escaping = false;
    m_escapeDelayTicks = 0;
}

bool ZSkirmisher::checkEscape()
{
    if (!m_escaping || m_escapeDelayTicks > 0)
        return false;
    // The plan must be cleared before needEscape is asked again, since that is false while
    // m_escaping is set. The second test drops the escape if the hero has moved off during the
    // delay.
    clearEscape();
    if (!needEscape() || !canBeMove())
        return false;
    // The turn comes first, because the facing decides the side of the destination.
    setBack2Other(*world().hero);
    const int distance = kEscapeTicks * attributes[Attribute::MoveSpeed];
    const Bounds bounds = world().getBoundaryArray(this);
    // At speed 3 the run is 120 points long. From x 50 to the left that would be -70, which a
    // bound at 0 cuts to 0.
    m_escapeX = std::max(bounds.x0, std::min(worldX() + (facesLeft() ? -distance : distance), bounds.x1));
    setState(kEscape);
    return true;
}

void ZSkirmisher::doEscape()
{
    // Arrival is measured before the step, so one more step follows in the last tick. The vertical
    // speed of 0 keeps the monster at its depth.
    const bool arrived = std::abs(worldX() - m_escapeX) <= kEscapeSlack;
    nearToDestination(m_escapeX, groundY(), attributes[Attribute::MoveSpeed], 0);
    const bool blocked = (moveAStep(moveDirection(), stepX, stepY) & kAtSideBound) != 0;
    if (arrived || blocked) {
        setFace2Hero();
        setState(ActorState::Stand);
    }
}

void ZEnemy31::runState()
{
    // Unlike the skirmisher's death in doDie, this one stays in the battle list.
    if (state() == kDie1)
        dieWhenOver({.drops = true, .leavesBattleList = false});
    else
        ZSkirmisher::runState();
}

void ZEnemy31::doFind()
{
    // The dormant flag is cleared before the search for the hero begins.
    clearFlag(ActorFlag::Dormant);
    ZSkirmisher::doFind();
}

void ZEnemy32::initState()
{
    setState(kAppear);
}

void ZEnemy32::initDefaultState()
{
    setState(row() == kRisingRow ? kAppear : ActorState::Stand);
}

bool ZEnemy32::appearsAtOnce() const
{
    return ZSkirmisher::appearsAtOnce() || row() == kRisingRow;
}

void ZEnemy32::runState()
{
    // Both states simply play out and return to Stand, so Hurt4 does not reach the base class.
    if (isOneOf(state(), kAppear, ActorState::Hurt4))
        whenOver(ActorState::Stand);
    else
        ZSkirmisher::runState();
}

void ZEnemy32::setDeadState()
{
    setState(ActorState::Die);
}

bool ZEnemy32::needSwitchToHurt(int id) const
{
    // A hit during the entrance does not cut its animation short.
    return state() != kAppear && ZSkirmisher::needSwitchToHurt(id);
}

bool ZEnemy32::canAttachBuff() const
{
    return state() != kDie2 && ZSkirmisher::canAttachBuff();
}

} // namespace game
