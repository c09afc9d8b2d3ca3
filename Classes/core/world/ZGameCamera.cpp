/*
 * Places the camera each time adjustCamera runs and keeps it within bounds. An edge bounce leaves
 * it alone; otherwise a smooth pan goes before an automatic one, and without either the camera
 * centres on cameraTarget. The pan setters only store a goal and a speed, and later adjustCamera
 * calls do the moving step by step. Bounds come from mapArea, or from lockScreenArea while the
 * lock on the hero applies.
 */
#include "core/world/ZGame.h"

#include "actors/hero/ZHero.h"
#include "core/graphics/MapDrawer.h"

namespace game {
namespace {

constexpr int kHalfWidth = kScreenWidth / 2;
constexpr int kHalfHeight = kScreenHeight / 2;
// Points of the map on each side that the camera never reaches; shakes and zooms show them.
constexpr int kMapMargin = 162;
constexpr int kSmoothPanSpeed = 10;

/// One step of `speed` from `from` toward `to` that never passes it.
int approach(int from, int to, int speed)
{
    // With speed 10 and a goal of 100, 80 moves to 90, but 95 lands on 100.
    if (std::abs(speed) >= std::abs(to - from))
        return to;
    return from < to ? from + speed : from - speed;
}

/// The low edge wins when the bounds are narrower than the screen and the camera lies before them.
int keepInside(int camera, int extent, int low, int high)
{
    if (camera < low)
        return low;
    // With extent 480 and high 1000, a camera at 700 is pulled back to 520.
    return camera + extent > high ? high - extent : camera;
}

/// A pan is over on one axis when the screen has met a bound or its centre the target.
bool hasArrived(int camera, int extent, int low, int high, int target)
{
    // Exact comparison works because checkCameraBoundary puts the camera right on a bound it would
    // cross, so it must run first. Without the bound tests, a pan to a target near the map's edge
    // would never end.
    return camera == low || camera + extent == high || camera + extent / 2 == target;
}

Bounds clampedTo(const Bounds& map, const Bounds& area)
{
    return {std::max(area.x0, map.x0), std::min(area.x1, map.x1), std::max(area.y0, map.y0), std::min(area.y1, map.y1)};
}

} // namespace

void ZGame::adjustCamera()
{
    if (edgeBounceCount > 0)
        return;
    if (pan.smoothMove)
        return checkCameraSmoothlyMove();
    if (pan.autoMove)
        return checkCameraAutoMove();
    updateCamare(cameraTarget);
    checkCameraBoundary();
}

void ZGame::checkCameraSmoothlyMove()
{
    // Tracks the hero's current place, which replaces the x that started the pan.
    pan.smoothTargetX = hero->worldX();
    cameraX = approach(cameraX, pan.smoothTargetX - kHalfWidth, pan.smoothSpeed);
    checkCameraBoundary();
    const Bounds bounds = getBoundaryArray(nullptr);
    if (hasArrived(cameraX, kScreenWidth, bounds.x0, bounds.x1, pan.smoothTargetX))
        pan.smoothMove = false;
}

void ZGame::checkCameraAutoMove()
{
    cameraX = approach(cameraX, pan.autoTargetX - kHalfWidth, pan.autoSpeed);
    cameraY = approach(cameraY, pan.autoTargetY - kHalfHeight, pan.autoSpeed);
    checkCameraBoundary();
    const Bounds bounds = getBoundaryArray(nullptr);
    const bool arrived = hasArrived(cameraX, kScreenWidth, bounds.x0, bounds.x1, pan.autoTargetX) &&
                         hasArrived(cameraY, kScreenHeight, bounds.y0, bounds.y1, pan.autoTargetY);
    // The skip variable ends the pan wherever the camera stands.
    if (!arrived && scriptVar(ScriptVar::Skip) != kSkipping)
        return;
    // With no target, updateCamare leaves the camera where the pan ended until cameraFollowBy
    // names a new one.
    cameraTarget = nullptr;
    pan.autoMove = false;
    switchToState(prevState);
}

void ZGame::cameraFollowBy(ZObject* target)
{
    cameraTarget = target;
    adjustCamera();
}

void ZGame::updateCamare(const ZObject* target)
{
    if (!target)
        return;
    cameraX = target->worldX() - kHalfWidth;
    cameraY = target->groundY() - kHalfHeight;
}

Bounds ZGame::getBoundaryArray(const ZObject* object) const
{
    // The lock holds only while the camera follows the hero in the Run state, so a camera on
    // another target may roam the whole map.
    const bool locked = lockScreen && cameraTarget == hero.get() && curState == GameState::Run;
    // A null object stands for the camera itself.
    const bool confined = !object || object->classId() == ClassId::Hero || object->lockedInBattle;
    return locked && confined ? lockScreenArea : mapArea;
}

void ZGame::checkCameraBoundary()
{
    const Bounds bounds = getBoundaryArray(nullptr);
    cameraX = keepInside(cameraX, kScreenWidth, bounds.x0, bounds.x1);
    cameraY = keepInside(cameraY, kScreenHeight, bounds.y0, bounds.y1);
}

void ZGame::adjustLockMapArea()
{
    const MapDrawer& map = MapDrawer::sharedMapDrawer();
    // A map 2000 wide gives x bounds of 162 and 1838; the height has no margin.
    mapArea = {kMapMargin, map.mapWidth() - kMapMargin, 0, map.mapHeight()};
}

void ZGame::adjustLockScreenArea(int x0, int x1, int y0, int y1)
{
    // Cut to mapArea as it is at this moment, so adjustLockMapArea must run first.
    lockScreenArea = clampedTo(mapArea, {x0, x1, y0, y1});
}

void ZGame::adjustLockScreenMinArea(int x0, int x1, int y0, int y1)
{
    lockScreenMinArea = clampedTo(mapArea, {x0, x1, y0, y1});
}

void ZGame::setLockScreen(bool locked)
{
    lockScreen = locked;
}

void ZGame::setCameraSmoothlyMove(int x)
{
    pan.smoothMove = true;
    pan.smoothTargetX = x;
    pan.smoothSpeed = kSmoothPanSpeed;
}

void ZGame::setCameraAutoMove(int speed, int x, int y)
{
    pan.autoMove = true;
    pan.autoTargetX = x;
    pan.autoTargetY = y;
    pan.autoSpeed = speed;
}

} // namespace game
