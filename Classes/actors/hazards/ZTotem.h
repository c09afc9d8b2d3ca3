#pragma once

#include "actors/hazards/ZHazard.h"

namespace game {

/// A stone that keeps an aura on every monster until the hero breaks it.
class ZTotem : public ZHazard {
public:
    void initProperty(const std::vector<int>& values) override;
    void initDefaultProperty() override;
    void initState() override;
    void updateAllAttribute() override;
    void action() override;
    void switchHurtID() override { hitId = 0; }
    bool canBeHurt() const override;
    void doDie() override;

protected:
    /// What the hero gets for breaking it.
    struct Boon {
        TimedEffect effect = TimedEffect::None;
        int ticks = 0;
    };

    ZTotem(BuffId aura, Boon boon);

private:
    const BuffId m_aura;
    const Boon m_boon;
};

class ZEnemyStone90 : public ZTotem {
public:
    ZEnemyStone90() : ZTotem(BuffId::Dusk, {.effect = TimedEffect::Toughness, .ticks = 15 * kTicksPerSecond}) {}
};

class ZEnemyStone94 : public ZTotem {
public:
    ZEnemyStone94() : ZTotem(BuffId::Dawn, {.effect = TimedEffect::Invincibility, .ticks = 10 * kTicksPerSecond}) {}
};

class ZEnemyStone95 : public ZTotem {
public:
    ZEnemyStone95() : ZTotem(BuffId::IceRidge, {.effect = TimedEffect::None, .ticks = 0}) {}
};

} // namespace game
