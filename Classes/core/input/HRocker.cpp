/*
 * Turns a touch on the left half of the screen into movement of the hero. A landing thumb sets the
 * centre, each move places the knob and passes direction and step sizes to the hero, and lifting
 * the thumb stops him. `m_active` ties these together: it is set only when a touch is accepted,
 * and once `endHRocker` clears it, further moves of the same thumb steer nothing.
 */
#include "core/input/HRocker.h"

#include "actors/hero/ZHero.h"
#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Sprite.h"

namespace game {
namespace {

using namespace platform;

constexpr int kAreaWidthPoints = kScreenWidth / 2;
constexpr float kFadeSeconds = 1;
constexpr float kDegreesPerRadian = 57.2958f;
constexpr int kCenteredStepPoints = 8;
// The ground is seen at a slant, so walking into the depth is slower.
constexpr int kDepthSpeedNumerator = 3;
constexpr int kDepthSpeedDenominator = 4;

struct Sector {
    int firstDegree, lastDegree;
    Direction direction;
};

// Clockwise from the left. What remains is right.
constexpr Sector kSectors[] = {
    {-164, -120, Direction::DownRight}, {-119, -90, Direction::Down}, {-89, -30, Direction::DownLeft},
    {-29, 0, Direction::Left},          {1, 60, Direction::UpLeft},   {61, 90, Direction::Up},
    {91, 150, Direction::UpRight},
};

// The angle is that of the centre seen from the thumb, negated, so 0 is left and 90 is up. A thumb
// up and to the left by equal amounts gives 45, which is `UpLeft`.
Direction directionOf(Point center, Point thumb)
{
    // The cast drops the fraction, so sectors that end and begin on neighbouring whole degrees
    // leave no gap: -29.5 becomes -29 and counts as left.
    const int degrees = static_cast<int>(-HRocker::getRad(thumb, center) * kDegreesPerRadian);
    for (const Sector& sector : kSectors) {
        if (isWithin(degrees, sector.firstDegree, sector.lastDegree))
            return sector.direction;
    }
    return Direction::Right;
}

bool playerSteers()
{
    return world().curState == GameState::Run && world().scriptVar(ScriptVar::InputLock) != 1;
}

} // namespace

HRocker* HRocker::createHRocker(std::string_view knobPicture, std::string_view basePicture, Point point)
{
    auto* rocker = makeParked<HRocker>();
    rocker->rockerInit(knobPicture, basePicture, point);
    return rocker;
}

void HRocker::rockerInit(std::string_view knobPicture, std::string_view basePicture, Point point)
{
    m_base = Sprite::create(basePicture);
    m_knob = Sprite::create(knobPicture);
    for (Sprite* part : {m_base, m_knob}) {
        part->setVisible(false);
        part->setPosition(point);
        addChild(part);
    }
    m_center = point;
    m_radius = m_base->contentSize().width / 2;
}

void HRocker::startRocker(bool swallow)
{
    m_base->setVisible(true);
    m_knob->setVisible(true);
    setTouchMode(swallow ? TouchMode::Swallowing : TouchMode::Targeted);
    setTouchEnabled(true);
}

void HRocker::stopRocker()
{
    m_base->setVisible(false);
    m_knob->setVisible(false);
    // Without this, a hero whose joystick is taken away under the thumb would keep his pressed
    // direction.
    endHRocker();
    setTouchEnabled(false);
}

void HRocker::endHRocker()
{
    // The world or its hero may be gone already; the joystick itself is still reset.
    if (ZHero* hero = ZGame::exists() ? world().hero.get() : nullptr) {
        hero->setPressLeft(false);
        hero->setPressRight(false);
    }
    m_base->setPosition(kRestPoint);
    m_knob->setPosition(kRestPoint);
    m_active = false;
}

bool HRocker::checkHRockerMoveState()
{
    // `steerHero` uses the hero without a test of its own and relies on this check having passed.
    if (m_active && playerSteers() && world().hero && world().hero->canBeMove())
        return true;
    endHRocker();
    return false;
}

void HRocker::fadeIn()
{
    for (Sprite* part : {m_base, m_knob})
        part->runAction(actions::fadeIn(kFadeSeconds));
}

void HRocker::fadeOut()
{
    for (Sprite* part : {m_base, m_knob})
        part->runAction(actions::fadeOut(kFadeSeconds));
}

bool HRocker::touchBegan(const Touch& touch)
{
    const Point thumb = touch.location;
    // `Rect::contains` counts the edges in, so the separate test keeps the middle line of the
    // screen out of the area.
    if (!playerSteers() || thumb.x >= kAreaWidthPoints || !Rect(0, 0, kAreaWidthPoints, kScreenHeight).contains(thumb))
        return false;
    m_active = true;
    // The offset is measured from where the thumb landed, so it starts at zero.
    m_center = thumb;
    m_base->setPosition(thumb);
    m_knob->setPosition(thumb);
    setVisible(true);
    return true;
}

void HRocker::touchMoved(const Touch& touch)
{
    // The knob has to move before the check: if steering is not allowed, the check puts the knob
    // back at the rest point, and a later move would pull it away again.
    moveKnob(touch.location);
    if (checkHRockerMoveState())
        steerHero(touch.location);
}

void HRocker::touchEnded(const Touch&)
{
    endHRocker();
}

float HRocker::getRad(Point from, Point to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

Point HRocker::getAnglePosition(float radius, float radians)
{
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

void HRocker::moveKnob(Point thumb)
{
    // Keeps the knob on the base. With a radius of 50 and a thumb 100 to the right of the centre,
    // the knob stops 50 to the right.
    const bool inside = (thumb - m_center).length() < m_radius;
    m_knob->setPosition(inside ? thumb : m_center + getAnglePosition(m_radius, getRad(m_center, thumb)));
}

void HRocker::steerHero(Point thumb) const
{
    const int dx = static_cast<int>(thumb.x - m_center.x);
    const int dy = static_cast<int>(thumb.y - m_center.y);
    const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    // Needs a sideways offset of at least one whole point. The call does nothing unless the
    // joystick step is showing, so it can be repeated on each move.
    if (dx != 0)
        world().keyCondition->hitKeyConditionsEnd(GuideStep::Joystick);

    ZHero& hero = *world().hero;
    hero.setPressLeft(dx < 0);
    hero.setPressRight(dx > 0);
    const int speed = hero.getAllAttribute(Attribute::MoveSpeed);
    // The steps carry no sign; left and right are in the press flags. Dividing by the distance
    // makes the speed independent of how far the thumb is: an offset of 30, 40 has distance 50,
    // and speed 10 gives `stepX` 6 and `stepY` 6, which would be 8 without the slant. A distance
    // of 0 must not reach the division.
    hero.stepX = distance == 0 ? kCenteredStepPoints : std::abs(dx * speed / distance);
    hero.stepY = distance == 0 ? 0 : std::abs(dy * kDepthSpeedNumerator * speed / (kDepthSpeedDenominator * distance));
    hero.setMoveDirection(directionOf(m_center, thumb));
}

} // namespace game
