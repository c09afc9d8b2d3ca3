#pragma once

#include "actors/bosses/ZBoss.h"

namespace game {

/// Keeps a court of helpers, runs off after her attacks, and can end the fight by killing everybody.
class ZBossPrincess68 : public ZBoss {
public:
    ZBossPrincess68();

    bool needFace2Attack() const override;
    bool checkSummonList(ClassId summoned) override;
    void doStand() override;
    void doWalk() override;
    void setDeadState() override;

    Buffs randomDebuffs;
    RefPtr<BuffBase> sealBuff;
    bool escaping = false; ///< She is about to run.
    int escapeDelay = 0;
    int escapeTicks = 0;
    int escapeVx = 0; ///< Points a tick.
    int escapeVy = 0;

private:
    void loadSkill() override;
    void doState() override;
    void doOwnState() override;

    void prepareEscape();
    void updateEscape();
    void dealSpecialSkillEffect();
    void inspireOwnSide();
    void sealEverybody();
};

} // namespace game
