#pragma once

#include "actors/bosses/ZBoss.h"

#include <optional>

namespace game {

/// A boss that goes after the hero, and takes its next entry only within reach or when the last one was chained.
class ZChasingBoss : public ZBoss {
public:
    void doStand() override;
    void doMove() override;
    void doWalk() override;
    void doFind() override;

    bool chainPending = false;
    bool roared = false; ///< Its one roar is behind it.

protected:
    /// Whether a chain that fires on the move comes before that tick's step.
    enum class ChainOrder { AfterStep, BeforeStep };

    ZChasingBoss(const BossRules& rules, ChainOrder order) : ZBoss(rules), m_chainOrder(order) {}

    void endAction() override;
    virtual int walkSpeed() const = 0;
    /// True when something of the class's own keeps it from going after the hero in this tick.
    virtual bool holdsBack() { return false; }
    /// True when a chain has fired.
    virtual bool checkExcuteNextAction();
    /// True when it begins its one roar.
    bool roarOnce();

private:
    struct Approach {
        ActorState gait;
        int delayTicks;
    };

    bool isHeroBeyond(int distanceSlot);
    bool needWalk2Hero();
    bool needMove2Hero();
    void prepareApproach(ActorState gait);
    void pursue(int speed);

    ChainOrder m_chainOrder;
    std::optional<Approach> m_approach;
};

} // namespace game
