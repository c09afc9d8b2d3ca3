#pragma once

#include "actors/ZObject.h"
#include "actors/bosses/BossRules.h"
#include "core/ai/AIManager.h"

#include <deque>

namespace game {

/// An actor whose fight is played from an AI script (docs/bosses.md). By itself it stands still between its actions.
class ZBoss : public ZObject {
public:
    void initProperty(const std::vector<int>& values) override;
    void initDefaultProperty() override;
    void checkAppearanceStyle() override;
    void updateAllAttribute() override;
    void cleanSkill() override;
    void checkAttackStyle() override;
    void action() override;
    bool canBeHurt() const override { return !isDying(); }
    bool needSwitchToHurt(int) const override { return false; }
    bool canAttachBuff() const override { return acceptsBuffs && state() != ActorState::Die; }
    void hurtEnemys() override { hurtHero(); }
    void doStand() override;
    void doDie() override;
    void setDeadState() override;

    AIManager aiManager;
    int aiPhaseIndex = 0;
    std::vector<bool> hpFired; ///< By entry of the phase: it has been queued.
    std::deque<int> hpQueue;
    int excuteCursor = -1; ///< The last entry that was taken from the cycle.
    const ActionData* curAction = nullptr;
    int stepIndex = 0;
    int stepFrames = 0;
    int skillWait = 0; ///< Ticks of stand-by.
    bool needAction = false;
    bool stepDone = false;
    bool speaking = false;
    bool chainNext = false;
    bool showSkillName = true;

    int rageHpPercent = 0;
    int rageWaitPercent = 0;
    bool summonsDieWithMe = false;

protected:
    /// The rules must outlive the boss.
    explicit ZBoss(const BossRules& rules);

    // ---- What a class may change

    /// Once the script is loaded: brings the boss to its level and to the start of its phase.
    virtual void initFight();
    virtual void loadSkill();
    virtual void doState();
    /// For the states from `ActorState::FirstOwn` on.
    virtual void doOwnState();
    virtual void endAction() { setState(standState()); }
    virtual ActorState standState() const { return ActorState::Stand; }
    virtual bool isDying() const { return state() == ActorState::Die; }
    virtual bool checkNeedUpdateAI() const { return !isDying(); }
    /// None when the phase has nothing to play.
    virtual const AIExcute* takeEntry();
    virtual void prepareDoSkill();
    virtual void prepareSpeak(int speechId);
    virtual void enterStep();

    // ---- The run of the script

    void initExcuteAI();
    /// Moves the cursor to that entry of the cycle, which wraps.
    const AIExcute* takeCyclicEntry(int index);
    /// Makes it the current skill and prepares it. False when the boss has no such skill.
    bool beginSkill(int skillId);
    void dealSpeaking();
    void standBy();
    void updateSkillInterval();

    // ---- For the classes' states

    /// Takes a tick off; true from the tick on which none is left.
    static bool countDown(int& ticks);
    bool isIn(int ownState) const { return toInt(state()) == ownState; }
    bool isIn(int first, int last) const { return isWithin(toInt(state()), first, last); }
    bool isUsing(int skillId) const;
    /// With that skill, on that tick of the state.
    bool isCue(int skillId, int tick) const { return frameCounter == tick && isUsing(skillId); }
    /// Turns to the hero when true.
    bool checkHeroInAttackArea();
    void headForHero(int speed);
    /// In front of the hero and facing back, as far as the map allows.
    void placeBesideHero(int distance);
    enum class Blow { None, Missed, Landed };
    /// The hit test of those who fight at close quarters, with its step forward.
    Blow strikeInMelee();
    void giveSkillBuffs(ZObject& target, BuffTable table);
    /// Heals itself and every living ally in sight by the current skill's flat damage.
    void healOwnSide();
    /// One of every debuff, as strong as the last buff of that skill.
    Buffs produceRandomDebuffs(int skillId) const;
    void curseHero(const Buffs& randomDebuffs);
    /// Drops the chests and leaves the fight.
    void dieForGood();

private:
    const AIInfos* aiPhase() const;
    bool isInSkillState() const { return isIn(m_rules.skillStates.first, m_rules.skillStates.last); }
    int hpPercent() const;
    void checkHPCauseATKChange();
    void checkHPCauseAIIntervalChange();
    void checkHPReduce();
    void updateAIInfos();
    void updateExcuteAI();
    const ActionData* checkActionID(const AIExcute& entry) const;
    bool beginAction();
    void releaseSkill();

    const BossRules& m_rules;
};

} // namespace game
