#pragma once

#include "actors/ZObject.h"

namespace game {

/// The states of ordinary monsters beyond those that all actors share.
namespace monster_state {
constexpr ActorState kDie1{21};
constexpr ActorState kDie2{22};
constexpr ActorState kLie{23};
constexpr ActorState kStandUp{24};
constexpr ActorState kEscape{27};
constexpr ActorState kAppear{28};
} // namespace monster_state

/// Set on a monster that has noticed the hero. Other monsters watch it.
constexpr int kConditionAlerted = 0;

/// What the ordinary monsters share: they notice the hero, close in, pick one of four attacks, react to hits and die.
class ZMonster : public ZObject {
public:
    void initProperty(const std::vector<int>& values) override;
    void initDefaultProperty() override;
    void initBattle() override;
    void updateAllAttribute() override;
    void checkAppearanceStyle() override;
    void checkLockMyselfInBattle() override;
    void action() override;
    void hurtEnemys() override;
    bool canBeHurt() const override;
    bool needSwitchToHurt(int hitId) const override;
    bool needFace2Attack() const override { return true; }
    bool canAttachBuff() const override;
    bool canAttachDebuff() const override;
    void setDeadState() override;
    void doStand() override;
    void doWalk() override;
    void doAttack() override;
    void doFind() override;

protected:
    static constexpr int kNotRead = -1;

    /// Where the later entries of a class's property vector lie.
    struct PropertyLayout {
        int element = kNotRead;
        int auraGroup = kNotRead;
        int deathLink = kNotRead;
        /// The drops, the super armour, the attack type, the buff and the effects flag follow it.
        int moveSpeed = kNotRead;
        int lyingPair = 20;
        int maxPrepareTicks = 22;
        int warningLink = 23;
        int maxTrackingRest = 26;
    };

    struct Death {
        bool drops;
        bool leavesBattleList;
    };

    explicit ZMonster(const PropertyLayout& layout);

    /// Runs the handler of the current state.
    virtual void runState();
    virtual void updateCounters();
    /// True when the monster has started to run away, which ends its turn.
    virtual bool checkEscape() { return false; }
    /// True when the monster has made up its mind to run away.
    virtual bool considerEscape() { return false; }
    virtual void startTracking();
    virtual int rollPrepareTicks() const = 0;
    virtual void headForHero() = 0;
    virtual void orderAttack();
    virtual int viewDistance() const { return property(kViewDistance); }
    virtual int trackDistance() const { return shortProperty(kTrackDistance); }
    /// Measures the distance to the hero in whole points.
    virtual bool isHeroWithin(int range) const { return distanceToHero() <= range; }
    virtual bool appearsAtOnce() const { return hasFlag(ActorFlag::Visible); }
    /// The monster that it waited for has died.
    virtual void wakeByDeathLink();

    void dieWhenOver(Death death);
    void alert();
    void endAttack();
    int maxPrepareTicks() const { return property(m_layout.maxPrepareTicks); }
    int distanceToHero() const;
    /// A distance that the level file holds in the low 16 bits of a property.
    int shortProperty(int index) const { return static_cast<std::int16_t>(property(index)); }

    // The entries of the property vector that all classes share. A pair is a lower and an upper bound, in ticks.
    enum Property {
        kReach = 0,
        kViewDistance = 1,
        kTrackDistance = 2,
        kTrackingDelayPair = 3,
        kAttackWaitPair = 5,
        kAttackWeights = 7,
        kChainChance = 13,
        kChainedAttack = 14,
        kBattleSlot = 16,
        kActivation = 17,
        kRole = 18,
        kRank = 19,
        kBaseLevel = 24,
    };
    /// An attack needs the hero within this many points of depth.
    static constexpr int kAttackDepth = 30;

    int m_prepareTicks = 0;

private:
    int rollPair(int pair) const;
    void decide();
    void doLie();
    void updateTrackingRest();
    void updateAttackWaitInterval();
    void updateTrackingDelay();
    void updatePrepareAttack();
    bool checkWarningLink();
    bool checkTrackingRest() const { return m_trackingRestTicks == 0; }
    bool checkAttackWaitInterval() const { return m_attackWaitTicks == 0; }
    bool checkTrackingDelay() const;
    bool checkPrepareAttack() const;
    bool HeroInView();
    bool HeroInTrackView();
    bool HeroInAttackArea();
    bool faceHeroIf(bool condition);
    bool isDueToWake();
    void preparedActive();
    void initPreparedAppear();
    void updatePreparedAppear();
    ZObject* arena() const;

    const PropertyLayout m_layout;
    int m_attackWaitTicks = 0;
    int m_trackingDelayTicks = 0;
    int m_trackingRestTicks = 0;
    int m_lyingTicks = 0;
    int m_prepareCount = 0; ///< Above 0 while the appearance effect runs.
    bool m_superArmour = false;
};

} // namespace game
