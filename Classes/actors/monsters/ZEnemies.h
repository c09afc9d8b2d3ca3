#pragma once

#include "actors/monsters/ZMonster.h"

namespace game {

/// The melee fighter: it walks right up to the hero.
class ZEnemy30 : public ZMonster {
public:
    ZEnemy30();
    void doDie() override;

private:
    void runState() override;
    int rollPrepareTicks() const override;
    void headForHero() override;
};

/// A monster that closes in only as far as its reach, and runs away when the hero comes close.
class ZSkirmisher : public ZMonster {
public:
    void doDie() override;

protected:
    ZSkirmisher();
    void runState() override;

private:
    void updateCounters() override;
    int rollPrepareTicks() const override;
    void headForHero() override;
    void startTracking() override;
    bool considerEscape() override;
    bool checkEscape() override;
    bool needEscape() const;
    void setEscape();
    void clearEscape();
    void updateEscapeDelay();
    void doEscape();

    bool m_escaping = false; ///< It has made up its mind, and waits out the delay.
    int m_escapeDelayTicks = 0;
    int m_escapeX = 0;
};

class ZEnemy31 : public ZSkirmisher {
public:
    void doFind() override;

private:
    void runState() override;
};

/// The skirmisher that no hit can throw, and that may come in with an animation of its own.
class ZEnemy32 : public ZSkirmisher {
public:
    void initState() override;
    void initDefaultState() override;
    void switchHurtID() override { hitId = 0; }
    void setDeadState() override;
    bool needSwitchToHurt(int hitId) const override;
    bool canAttachBuff() const override;

private:
    void runState() override;
    bool appearsAtOnce() const override;
    void wakeByDeathLink() override { alert(); }
};

} // namespace game
