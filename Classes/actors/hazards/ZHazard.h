#pragma once

#include "actors/ZObject.h"

namespace game {

/// Something that a skill puts into the level. It takes turns from the moment its maker activates it.
class ZHazard : public ZObject {
public:
    void checkAppearanceStyle() override
    {
        ZObject::checkAppearanceStyle();
        joinListsIfActive();
    }
};

} // namespace game
