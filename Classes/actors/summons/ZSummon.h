#pragma once

#include "actors/ZObject.h"

namespace game {

/// A short-lived fighter from the pool of `MZSummon`. It plays up to four attacks with its summoner's values, on its
/// summoner's side, and vanishes.
class ZSummon : public ZObject {
public:
    static ZSummon* create() { return makeParked<ZSummon>(); }
    ZSummon();

    void Clean() override;
    void checkAppearanceStyle() override;
    void initDefaultState() override;
    void action() override;
    void hurtEnemys() override;

    /// Takes the host's place, facing, class id and combat values, and starts the first attack of that row.
    void initSpecial(int animationRow, const ZObject& host);
    void dead();

    bool inUse = false;

private:
    void doAttack1() { goOnWith(ActorState::Attack1 + 1); }
    void doAttack2() { goOnWith(ActorState::Attack1 + 2); }
    void doAttack3() { goOnWith(ActorState::Attack1 + 3); }
    void doAttack4();
    /// Once the animation is over. A row without the next attack ends the summon.
    void goOnWith(ActorState next);
    bool strike(ZObject& victim, const HitFrame& frame);
    void fireOnHit(ZObject& victim);
};

} // namespace game
