/*
 * Decides when the parts of a level that do not fight come to life, and enters them in the world's
 * lists. Both appearance checks run the ZObject version first and join the lists last, so an
 * object that the screen wakes joins in the same call.
 */
#include "actors/stage/StageObject.h"

#include "core/world/ZGame.h"

namespace game {
namespace {

// How far beside the screen an object wakes, in points.
constexpr int kWakeMarginX = 100;
constexpr int kWakeMarginY = 50;

} // namespace

bool isNearScreen(const ZObject& object)
{
    // The box starts one margin before the camera and is two margins larger than the screen, which
    // leaves one margin on each side.
    const Box view{world().cameraX - kWakeMarginX, world().cameraY - kWakeMarginY, kScreenWidth + 2 * kWakeMarginX,
                   kScreenHeight + 2 * kWakeMarginY};
    return view.contains(object.worldX(), object.worldY());
}

void StageObject::checkAppearanceStyle()
{
    ZObject::checkAppearanceStyle();
    if (!hasFlag(ActorFlag::Active) && hasFlag(ActorFlag::WakeOnScreen) && isNearScreen(*this)) {
        setActived();
        wake();
    }
    joinListsIfActive();
}

void StageObject::followScript()
{
    if (state() == ActorState::AutoMove)
        doAutoMove();
    else if (state() == ActorState::Action)
        doAction();
}

void LogicObject::checkAppearanceStyle()
{
    ZObject::checkAppearanceStyle();
    joinActorsIfActive();
}

void LogicObject::joinActorsIfActive()
{
    if (!hasFlag(ActorFlag::Active))
        return;
    // Visible is cleared at each call, so it does not last if it gets set again.
    clearFlag(ActorFlag::Visible);
    world().add2ActorShell(this);
}

void LogicObject::enableArena(int arenaSlot)
{
    // A slot that yields no object is passed over like a negative one.
    if (ZObject* arena = arenaSlot >= 0 ? world().getZObject(arenaSlot) : nullptr)
        arena->setBoolConditions(kConditionArenaEnabled);
}

} // namespace game
