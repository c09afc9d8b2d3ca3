#pragma once

#include "actors/bosses/ZChasingBoss.h"

namespace game {

/// A beast that leaps onto the hero, grabs and mauls, and turns to stone to heal.
class ZBossWolf62 : public ZChasingBoss {
public:
    ZBossWolf62();

    void Clean() override;
    bool needFace2Attack() const override;
    void hurtEnemys() override;
    void doDie() override;

    int lastSkillId = 0; ///< 0 after a speech.
    bool grabbed = false;
    bool noTurnHold = false; ///< The grab has missed.
    int leapCount = 0;
    int grabTicks = 0;
    int stoneDamageCap = 0;
    int stoneTick = 0;

private:
    void doOwnState() override;
    bool isDying() const override;
    int walkSpeed() const override { return baseProperties[Attribute::MoveSpeed]; }
    bool holdsBack() override { return roarOnce(); }
    const AIExcute* takeEntry() override;
    void prepareDoSkill() override;
    void prepareSpeak(int speechId) override;

    void finishState();
    void leapOntoHero();
    void landFromLeap();
    void doGrab();
    void releaseHero();
    void initStoneHPMax();
    void checkStoneHPChange();
};

} // namespace game
