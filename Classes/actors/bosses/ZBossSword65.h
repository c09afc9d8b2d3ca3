#pragma once

#include "actors/bosses/ZBoss.h"

namespace game {

/// The sea god's sword: awake from the start, in one of three forms. It never leaves, so no level may wait for that.
class ZBossSword65 : public ZBoss {
public:
    ZBossSword65();

    void initDefaultProperty() override;
    void initDefaultState() override;
    void checkAppearanceStyle() override;
    void updateAllAttribute() override;
    bool canBeHurt() const override { return true; }
    void doStand() override {}
    void doDie() override {}

    int formIndex = 0;

private:
    void initFight() override;
    void doOwnState() override;
    ActorState standState() const override;
    void endAction() override;
    bool checkNeedUpdateAI() const override;
    void translateAppearance();
};

} // namespace game
