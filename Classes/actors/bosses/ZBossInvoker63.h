#pragma once

#include "actors/bosses/ZBoss.h"

namespace game {

/// Stands where he is, raises helpers, wards himself and heals his side.
class ZBossInvoker63 : public ZBoss {
public:
    ZBossInvoker63();

    bool needFace2Attack() const override { return true; }
    void hurtEnemys() override;

private:
    void doOwnState() override;
    void dealSpecialSkillEffect();
};

} // namespace game
