#pragma once

#include "actors/hazards/ZHazard.h"

// The hazards that are no more than a picture on the ground.
namespace game {

/// The warning: it glows where a particle or a summon will come, and releases that when it has faded.
class ZEnemy92 : public ZHazard {
public:
    void initWarning(int fadeTicks, int scaleXPercent, int scaleYPercent, int planeScaleYPercent) override;
    void action() override;

private:
    void releaseSpawn();
};

/// The disperse zone: for a few seconds it shelters the hero who stands in it.
class ZEnemy93 : public ZHazard {
public:
    ZEnemy93();
    ~ZEnemy93() override;

    void initWarning(int fadeTicks, int, int, int) override;
    void action() override;

private:
    RefPtr<BuffBase> m_shelter;
    Box m_zone;
    int m_lifeTicks;
};

} // namespace game
