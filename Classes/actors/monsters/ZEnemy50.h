#pragma once

#include "actors/monsters/ZMonster.h"

namespace game {

/// The summoned minion. It has one attack, now and then dashes at the hero, and holds its caster's thorn aura.
class ZEnemy50 : public ZMonster {
public:
    ZEnemy50();

    void initProperty(const std::vector<int>& values) override;
    void initDefaultProperty() override;
    void initState() override;
    void checkAppearanceStyle() override;
    void checkAttackStyle() override;
    void hurtEnemys() override { hurtHero(); }
    bool canBeHurt() const override;
    bool needSwitchToHurt(int hitId) const override;
    bool needFace2Attack() const override { return !isDashing(); }
    bool canAttachBuff() const override;
    bool canAttachDebuff() const override { return canBeHurt(); }
    void setDeadState() override { setState(ActorState::Die); }
    void doStand() override;
    void doWalk() override;
    void doAttack() override;
    void doDie() override;

private:
    void runState() override;
    void updateCounters() override;
    int rollPrepareTicks() const override;
    void headForHero() override;
    void orderAttack() override { setState(ActorState::Attack); }
    int viewDistance() const override;
    int trackDistance() const override { return property(kTrackDistance); }
    /// Unlike the ordinary monsters, the minion measures the exact straight line.
    bool isHeroWithin(int range) const override { return isHeroInView(range); }

    bool isDashing() const;
    void initExcuteSkill();
    /// True when the dash has begun.
    bool checkExcuteSkill();
    void doSkill0_1();
    void doSkill0_2();

    int m_skillTicks = 0;
    int m_dashX = 0;
    int m_dashY = 0;
};

} // namespace game
