#pragma once

#include "actors/bosses/ZBoss.h"

namespace game {

/// Walks straight at the hero, scratches and curses, and now and then takes a rest.
class ZBossCat69 : public ZBoss {
public:
    ZBossCat69();

    void initDefaultProperty() override;
    bool needFace2Attack() const override;
    void doStand() override;
    void doWalk() override;

    Buffs randomDebuffs;
    int restCountdown = 0; ///< Ticks of standing and walking.
    bool resting = false;  ///< From the start of a rest to her next skill, so that no rest follows another.

private:
    void loadSkill() override;
    void doOwnState() override;
    void prepareDoSkill() override;
    void initRest();
    /// True when she begins one.
    bool checkNeedRest();
};

} // namespace game
