#include "actors/stage/ZScript.h"

#include "core/world/ZGame.h"

namespace game {

void ZScript::checkAppearanceStyle()
{
    ZObject::checkAppearanceStyle();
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
