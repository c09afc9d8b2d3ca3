/*
 * Moves an actor that a hit has launched or pushed, one step for each update, and sets its state
 * along the way. A flight rises and falls above the ground height taken at its start, while a
 * slide either slows down by itself or runs to the screen's edge and pauses there. The flight
 * waits while its owner holds a slide to the edge, and both wait while the owner is frozen. Each
 * reports its end through a flag.
 */
#include "actors/HitReactions.h"

#include "actors/ZObject.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

// The flight has its own clock and its own unit of length.
constexpr float kFlightTimePerTick = 0.02f;
// Heights are worked out in flight units and divided by this: a lift of 12 units draws the actor
// 80 points above the ground.
constexpr double kFlightUnitsPerPoint = 0.15;
constexpr double kSideTimePerTick = 0.03;
constexpr int kLandingHeight = 15;

// Points a tick.
constexpr int kPushSpeed = 80;
constexpr int kPushSlowing = 20;
constexpr int kPushFallingSpeed = 40;
constexpr int kBounceSpeed = 90;

constexpr int kBounceLeftEdge = 90;
constexpr int kBounceRightEdge = 709;
constexpr int kBouncePauseTicks = 20;
constexpr int kStrongShake = 5;
constexpr int kEndStrongShake = 15;

int moveBackward(ZObject& actor, int points)
{
    return actor.moveAStep(actor.facesLeft() ? Direction::Right : Direction::Left, points, 0);
}

} // namespace

Attackfly::Attackfly(ZObject& owner, int gravity, int upSpeed, int sideSpeed)
    : m_owner(owner), m_gravity(gravity), m_upSpeed(upSpeed), m_sideSpeed(sideSpeed), m_groundY(owner.groundY()),
      m_y(m_groundY)
{
}

// The height gained is banked by the next rise, which m_relaunched tells to do so. A flight that
// was already falling starts again from the top of its last rise, not from where it is.
void Attackfly::addAttackfy(const Attackfly& newer)
{
    m_upSpeed = newer.m_upSpeed;
    m_sideSpeed = 0;
    m_time = 0;
    m_relaunched = true;
    m_falling = m_landing = m_done = false;
}

void Attackfly::update()
{
    if (m_owner.status.frozen || (m_owner.pushBack && m_owner.pushBack->isEdgeBounce()))
        return;
    m_time += kFlightTimePerTick;
    if (m_falling)
        fall();
    else
        rise();
    moveBackward(m_owner, static_cast<int>(m_sideSpeed * kSideTimePerTick / kFlightUnitsPerPoint));
    m_owner.setWorldY(m_y);
}

void Attackfly::rise()
{
    const auto speed = static_cast<float>(m_upSpeed);
    if (speed - static_cast<float>(m_gravity) * m_time <= 0) {
        // The fall counts its time from the apex.
        m_time = 0;
        m_apexY = m_y;
        m_falling = true;
        return m_owner.setState(ActorState::UpToDown);
    }
    if (std::exchange(m_relaunched, false))
        m_bankedLift += std::exchange(m_lift, 0);
    else
        m_lift = static_cast<int>(speed * m_time - static_cast<float>(m_gravity / 2) * m_time * m_time);
    m_y = static_cast<int>(m_groundY - (m_bankedLift + m_lift) / kFlightUnitsPerPoint);
}

void Attackfly::fall()
{
    m_y = static_cast<int>(m_apexY + static_cast<float>(m_gravity) * m_time * m_time / kFlightUnitsPerPoint);
    // The exchange lets the landing state start once, at 15 points above the ground or lower,
    // while the fall goes on.
    if (m_y >= m_groundY - kLandingHeight && !std::exchange(m_landing, true))
        m_owner.setState(ActorState::Landing);
    if (m_y >= m_groundY) {
        m_y = m_groundY;
        m_done = true;
    }
}

AttackBack::AttackBack(ZObject& owner, Mode mode)
    : m_owner(owner), m_mode(mode), m_speed(mode == Mode::Push ? kPushSpeed : kBounceSpeed)
{
}

void AttackBack::update()
{
    if (m_owner.status.frozen)
        return;
    if (isEdgeBounce())
        logicSCBoundray();
    else
        logicCommon();
}

void AttackBack::logicCommon()
{
    // Steps of 80, 60, 40 and 20 make a slide of 200 points; the fifth call takes the speed below
    // 0, moves by 0 and ends the push.
    const int step = std::exchange(m_speed, m_speed - kPushSlowing);
    if (m_speed < 0) {
        m_done = true;
        m_owner.setState(ActorState::Landing);
    } else if (m_speed < kPushFallingSpeed) {
        m_owner.setState(ActorState::UpToDown);
    }
    moveBackward(m_owner, step);
}

void AttackBack::logicSCBoundray()
{
    if (!m_stopped) {
        // A wall of the map stops the throw too, or it would never end.
        const bool blocked = (moveBackward(m_owner, m_speed) & kBlockedHorizontally) != 0;
        const int onScreen = m_owner.worldX() - world().cameraX;
        if (blocked || onScreen <= kBounceLeftEdge || onScreen > kBounceRightEdge) {
            m_stopped = true;
            m_pauseTicks = kBouncePauseTicks;
            m_owner.sparkKind = SparkKind::Normal;
            m_owner.addACommonEffect();
            m_owner.doSpareEffect(kStrongShake);
        }
    } else if (--m_pauseTicks <= 0) {
        m_owner.doSpareEffect(kEndStrongShake);
        m_owner.setState(ActorState::Landing);
        m_done = true;
    }
}

} // namespace game
