#pragma once

#include "actors/stage/StageObject.h"

namespace game {

/// An invisible carrier of scripts. It takes turns from the time the camera first comes near it.
class ZScript : public LogicObject {
public:
    void checkAppearanceStyle() override;
    void action() override;
};

} // namespace game
