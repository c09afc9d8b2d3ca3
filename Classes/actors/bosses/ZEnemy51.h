#pragma once

#include "actors/bosses/ZBoss.h"

namespace game {

/// The clone: a monster on the bosses' runner, which keeps vanishing and coming back somewhere else on the screen.
class ZEnemy51 : public ZBoss {
public:
    ZEnemy51();

    void initState() override;
    void checkAppearanceStyle() override;
    void hurtEnemys() override { strikeInMelee(); }
    void doStand() override;
    void doDie() override;

    int flashCountdown = 0; ///< Until it vanishes again.

private:
    void doState() override;
    void doOwnState() override;
    void doAppearOut();
    void doAppearIn();
    void updateFlashInterval() { countDown(flashCountdown); }
    void prepareDoFlash();
};

} // namespace game
