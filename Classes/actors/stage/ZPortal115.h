#pragma once

#include "actors/stage/StageObject.h"

namespace game {

/// Scenery with an aura. Its scripts send the hero on.
class ZPortal115 : public StageObject {
public:
    ZPortal115() { kind = ActorKind::Interactive; }

    void initDefaultProperty() override { auras.group = property(kAuraGroup, auras.group); }
    void action() override
    {
        ZObject::action();
        followScript();
    }

private:
    enum Property { kAuraGroup };
};

} // namespace game
