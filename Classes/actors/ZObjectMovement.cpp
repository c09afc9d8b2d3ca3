/*
 * Moves an actor and turns it. moveAStep is the common step: it applies a direction and two
 * distances, tests the map and the bounds, and reports what it met as bits, 0 for a free step.
 * autoMove stores a target and switches the state; doAutoMove then walks one step per call, with
 * nearToDestination choosing step and direction anew, until endAutoMove closes the walk. The
 * remaining methods set or compare facing and measure the way to the hero.
 */
#include "actors/ZObject.h"

#include "actors/hero/ZHero.h"
#include "core/graphics/MapDrawer.h"
#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"

#include <numbers>

namespace game {
namespace {

constexpr int kMaxBlockedSteps = 3;

// What an NPC does about its facing when it is spoken to.
constexpr int kTurnAndTurnBack = 1;
constexpr int kTurnAndStay = 2;

struct Signs {
    int x;
    int y;
};

// By direction, from `None` on.
constexpr Signs kStepSigns[] = {{1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// The table is indexed by the offset from `None`, so it has to keep the order of the enum. `None`
// leaves dx and dy their own signs, which keyFrameCauseMove relies on.
Signs signsOf(Direction direction)
{
    if (isWithin(direction, Direction::None, Direction::DownRight))
        return kStepSigns[toInt(direction) - toInt(Direction::None)];
    logError("object move direction undefined!");
    return {0, 0};
}

/// Brings `value` inside the range and tells whether it lay outside.
bool confine(int& value, int low, int high)
{
    const int inside = value < low ? low : std::min(value, high);
    return std::exchange(value, inside) != inside;
}

/// Stunned, frozen and sleeping actors do not turn.
void turnToward(ZObject& actor, float x)
{
    if (!actor.status.dazed && !actor.status.frozen && !actor.status.asleep)
        actor.setFacing(static_cast<float>(actor.worldX()) > x ? Direction::Left : Direction::Right);
}

} // namespace

int ZObject::moveAStep(Direction direction, int dx, int dy)
{
    if (isUsingTrailerStep())
        return 0;
    const Signs signs = signsOf(direction);
    int x = worldX() + signs.x * dx;
    int y = worldY() + signs.y * dy;

    int result = 0;
    if (world().curState != GameState::UI) {
        const MapDrawer& map = MapDrawer::sharedMapDrawer();
        // Each axis is tested with the other at its old place, so an actor stopped on one axis can
        // still slide along the other. A launched actor skips the depth test.
        if (map.isCollision(x, groundY()))
            result |= kBlockedHorizontally;
        if (!launch && map.isCollision(worldX(), y))
            result |= kBlockedVertically;
    }
    // Kept before the bounds add their bits: a blocked axis does not move, while a step past a
    // bound still goes as far as the bound. From x = 95, a step of 10 with x1 = 100 ends at 100
    // and reports kAtSideBound.
    const int blocked = result;

    const Bounds bounds = world().getBoundaryArray(this);
    if (confine(x, bounds.x0, bounds.x1))
        result |= kAtSideBound;
    if (confine(y, bounds.y0, bounds.y1))
        result |= kAtDepthBound;

    if (!(blocked & kBlockedHorizontally))
        setWorldX(x);
    if (!(blocked & kBlockedVertically))
        setWorldY(y);
    return result;
}

void ZObject::keyFrameCauseMove(int dx)
{
    if (!status.bound && dx != 0)
        moveAStep(Direction::None, facesLeft() ? -dx : dx, 0);
}

void ZObject::nearToDestination(int x, int y, int speedX, int speedY)
{
    // As on the screen, where y runs up.
    const int dx = x - worldX();
    const int dy = groundY() - y;
    const int distance = static_cast<int>(std::hypot(dx, dy));
    // The speed is shared out by distance: 30 across and 40 up at speed 10 give steps of 6 and 8.
    // At distance 0 both are 0, which avoids a division by zero.
    stepX = distance > 0 ? std::abs(dx * speedX / distance) : 0;
    stepY = distance > 0 ? std::abs(dy * speedY / distance) : 0;

    // Clockwise from the left.
    constexpr Direction kQuadrants[] = {Direction::UpLeft, Direction::UpRight, Direction::DownRight,
                                        Direction::DownLeft};
    // A target 30 right and 40 up lies at 53 degrees, which becomes 126 and picks UpRight. The
    // remainder keeps 360 from reaching past the fourth entry.
    const int degrees = static_cast<int>(180 - std::atan2(dy, dx) * 180 / std::numbers::pi) % 360;
    setMoveDirection(kQuadrants[degrees / 90]);
}

void ZObject::autoMove(int x, int y, Direction finalDirection)
{
    autoWalk.targetX = x;
    autoWalk.targetY = y;
    autoWalk.finalDirection = finalDirection;
    autoWalk.blockedSteps = 0;
    setState(ActorState::AutoMove);
}

void ZObject::doAutoMove()
{
    const int speed = attributes[Attribute::MoveSpeed];
    nearToDestination(autoWalk.targetX, autoWalk.targetY, speed, speed);
    setFacing(getFaceWithDir(autoWalk.finalDirection));
    // Blocked steps add up over the whole walk, and meeting a bound counts as well. The fourth one
    // ends the walk.
    if (moveAStep(moveDirection(), stepX, stepY) != 0)
        ++autoWalk.blockedSteps;

    const Signs signs = signsOf(moveDirection());
    // Positive once the step has gone past the target: walking left to 100 and standing at 98
    // gives -1 x -2 = 2. Without the snap the equality below might not be met.
    if (signs.x * (worldX() - autoWalk.targetX) > 0)
        setWorldX(autoWalk.targetX);
    if (signs.y * (worldY() - autoWalk.targetY) > 0)
        setWorldY(autoWalk.targetY);

    if (autoWalk.blockedSteps > kMaxBlockedSteps || (worldX() == autoWalk.targetX && worldY() == autoWalk.targetY))
        endAutoMove();
}

void ZObject::endAutoMove()
{
    initDefaultState();
    setMoveDirection(autoWalk.finalDirection);
    if (!std::exchange(autoWalk.tracing, false))
        return setFacing(getFaceWithDir(autoWalk.finalDirection));

    frmShelter::Instance->EnableShelter();
    frmPromptTips::mInstance->hideAutoTracing();
    setFacing(Direction::Left);
    world().hero->setFlag(ActorFlag::TalkRequest);
    world().keyCondition->hitKeyConditionsEnd(GuideStep::MissionTrace);
}

Direction ZObject::getFaceWithDir(Direction direction)
{
    using enum Direction;
    return isOneOf(direction, Right, UpRight, DownRight) ? Right : Left;
}

void ZObject::setFace2Hero()
{
    setFace2Obj(*world().hero);
}

void ZObject::setFace2Obj(const ZObject& other)
{
    turnToward(*this, static_cast<float>(other.worldX()));
}

void ZObject::setFace2Point(Point point)
{
    turnToward(*this, point.x);
}

void ZObject::setBack2Other(const ZObject& other)
{
    setFacing(worldX() > other.worldX() ? Direction::Right : Direction::Left);
}

bool ZObject::isFaceOtherObj(const ZObject& a, const ZObject& b)
{
    // Equal positions count as facing, whichever way the actor looks.
    return a.facesLeft() ? b.worldX() <= a.worldX() : b.worldX() >= a.worldX();
}

bool ZObject::isFace2Hero() const
{
    return isFaceOtherObj(*this, *world().hero);
}

bool ZObject::faceToMe(const ZObject& other) const
{
    return isFaceOtherObj(other, *this);
}

bool ZObject::isHeroInView(int radius) const
{
    const ZObject& hero = *world().hero;
    // Measured between ground positions, so the height of a jump does not matter.
    return std::hypot(hero.worldX() - worldX(), hero.groundY() - groundY()) <= radius;
}

bool ZObject::heroIsNear(const ZObject& other)
{
    const ZObject& hero = *world().hero;
    return other.area.contains(hero.worldX(), hero.groundY());
}

void ZObject::initTalkWithFaceReverse()
{
    // Has to run before intoTalkWithFaceReverse, or the turned facing would be the one saved and
    // restored.
    facingBeforeTalk = facing();
}

void ZObject::intoTalkWithFaceReverse()
{
    if (isOneOf(talkFaceMode, kTurnAndTurnBack, kTurnAndStay))
        setFace2Hero();
}

void ZObject::exitTalkWithFaceReverse()
{
    if (talkFaceMode == kTurnAndTurnBack)
        setFacing(facingBeforeTalk);
}

} // namespace game
