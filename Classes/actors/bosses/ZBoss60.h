#pragma once

#include "actors/bosses/ZBoss.h"

namespace game {

/// Rises again in up to three forms, each with the next phase and the next role. Only what it spawns can hurt.
class ZBoss60 : public ZBoss {
public:
    ZBoss60();

    void initDefaultProperty() override;
    bool canBeHurt() const override;
    bool needFace2Attack() const override;
    void hurtEnemys() override {}
    void doDie() override;

    int formIndex = 0;
    int formCount = 1;
    int formLevel = 0;

private:
    void initFight() override;
    void doOwnState() override;
    bool checkNeedUpdateAI() const override;
    void prepareDoSkill() override;
    void enterStep() override;

    void translateAppearance();
    void translateAuraInWithAppearance();
    void translateAuraOutWithAppearance();
    void translateInAuraWithSkill();
    void translateOutAuraWithSkill();
    void addAura(int tag);
    void fadeOutAuras(int tag, float seconds);
};

} // namespace game
