#pragma once

#include "actors/bosses/ZBoss.h"

#include <array>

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

    /// The skills that lay a ring of their own under the boss.
    static constexpr int kNightSkill = 15;
    static constexpr int kEternitySkill = 20;
    /// The looping states at whose end, and the states at whose start, the ring of such a skill comes in.
    static constexpr std::array kSkillAuraLoopStates{19, 31, 34, 37};
    static constexpr std::array kSkillAuraEndStates{23, 26, 29};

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
