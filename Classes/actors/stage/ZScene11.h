#pragma once

#include "actors/stage/StageObject.h"

namespace game {

/// Scenery: it plays one animation and does nothing else.
class ZScene11 : public StageObject {
public:
    void initDefaultState() override { setState(ActorState::FirstOwn + baseInfo[BaseInfo::BornState]); }
    void action() override {}
};

} // namespace game
