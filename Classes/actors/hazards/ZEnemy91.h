#pragma once

#include "actors/hazards/ZHazard.h"

namespace game {

/// The grab: it swallows the hero, and lets go of it where its caster stood.
class ZEnemy91 : public ZHazard {
public:
    void initState() override;
    void action() override;
    void Clean() override;

private:
    void doSummonIn();
    void doSummonOut();
    void dead();
    void showHero();

    RefPtr<ZObject> m_hiddenHero;
};

} // namespace game
