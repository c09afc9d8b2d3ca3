#pragma once

#include "actors/bosses/ZBoss.h"

namespace game {

/// Neither walks nor turns. He curses the hero and lays disperse zones.
class ZBossPoseidon64 : public ZBoss {
public:
    ZBossPoseidon64();

private:
    void doOwnState() override;
    void dealSpecialSkillEffect();
};

} // namespace game
