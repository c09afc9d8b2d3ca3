#pragma once

#include "actors/stage/StageObject.h"

namespace game {

/// The root of a level: it names the first arena, how the screen starts and which level is the town.
class ZLevel : public LogicObject {
public:
    void initBattle() override;
    void action() override {}

    /// 0 clear, 1 black, 2 white.
    int checkScreenStartState() const;
    void checkMainCastle() const;
};

} // namespace game
