#pragma once

#include "actors/stage/StageObject.h"

namespace game {

/// What the camera follows in a cut-scene.
class ZCamera : public LogicObject {
public:
    ZCamera() { kind = ActorKind::Plain; }

    void checkAppearanceStyle() override { joinActorsIfActive(); }
    void action() override {}
    void setActived() override
    {
        setFlag(ActorFlag::Active);
        setFlag(ActorFlag::WakeOnScreen);
    }
};

} // namespace game
