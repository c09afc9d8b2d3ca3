#pragma once

#include "actors/bosses/ZChasingBoss.h"

namespace game {

/// A knight with twelve skills, who never loses his temper.
class ZBossPaladin66 : public ZChasingBoss {
public:
    ZBossPaladin66();

    bool needFace2Attack() const override;

private:
    void doOwnState() override;
    int walkSpeed() const override;
};

} // namespace game
