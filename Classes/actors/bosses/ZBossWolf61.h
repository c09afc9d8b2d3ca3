#pragma once

#include "actors/bosses/ZChasingBoss.h"

namespace game {

/// A swordsman who chains his blows and blinks to the hero. Other bosses and the endless mode summon him, too.
class ZBossWolf61 : public ZChasingBoss {
public:
    ZBossWolf61();

    void initState() override;
    bool needFace2Attack() const override;
    bool canAttachBuff() const override { return acceptsBuffs && !isDying(); }
    void hurtEnemys() override { strikeInMelee(); }
    void doDie() override;

    /// Between the blows of a chain he neither turns nor walks.
    bool holdAfterSkill = false;

private:
    void doOwnState() override;
    bool isDying() const override;
    int walkSpeed() const override { return getAllAttribute(Attribute::MoveSpeed); }
    bool holdsBack() override;
    bool checkExcuteNextAction() override;
    void doDie1();
};

} // namespace game
