#include "actors/stage/ZScript.h"

#include "core/world/ZGame.h"

namespace game {

void ZScript::checkAppearanceStyle()
{
    // Not LogicObject's, which would join the lists before the script wakes.
    ZObject::checkAppearanceStyle(); // NOLINT(bugprone-parent-virtual-call)
    if (!hasFlag(ActorFlag::Active) && isNearScreen(*this)) {
        setActived();
        initDefaultState();
    }
    joinActorsIfActive();
}

void ZScript::action()
{
    if (world().tickingState == GameState::Run)
        scanScript();
}

} // namespace game
