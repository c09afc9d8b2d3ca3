#pragma once

#include "actors/hero/ZFighter.h"

namespace game {

class PlayerSnapshot;

/// How a rival uses a skill, and how it answers the player's: a row of "data/Auto_Skills.bin".
struct SkillExtralAttribe {
    int intervalTicks = 0; ///< No other skill is picked for so long.
    int linkSkill = -1;    ///< It may follow this one. Like the pins, an index into the active list, or below 0.
    int minRange = 0;
    int maxRange = 0;
    std::array<int, kHeroCount> pinSkills{}; ///< Each rival's answer when the player uses this row's skill.
};

/// The arena's rival: another player's hero, built from that player's snapshot and driven by a few timers.
class ZMirrorHero : public ZFighter {
public:
    /// All that sets the two rivals apart.
    struct Twin;

    void initProperty(const std::vector<int>& values) override;
    void initDefaultProperty() override;
    void initDefaultState() override;
    void checkAppearanceStyle() override;
    void updateAllAttribute() override;
    void action() override;
    void cleanSkill() override;
    void checkAttackStyle() override;
    void hurtEnemys() override;
    bool canBeMove() const override;
    bool canBeHurt() const override;
    bool canBeFury() const override;
    bool needFace2Attack() const override;
    void setDeadState() override;
    void doStand() override;
    void doWalk() override;
    void doAttack() override;

    void acquireAEquipMent(Weapon* weapon, bool full);
    void addAEquipMent(Weapon* weapon);
    void removeAEquipment(Weapon* weapon);
    void removeWeapon(int id);
    Weapon* createAWeapon(int id);
    /// False while the goods cools down. None is used up.
    bool AutoUseGoods(GoodsBase& goods);

    static bool WaitForEnemyStand();
    /// The index of the skill that the player is using, or -1.
    static int getHeroExcuteSkillID();

protected:
    explicit ZMirrorHero(const Twin& twin);

private:
    class Timer {
    public:
        void start(int ticks);
        void stop() { m_running = false; }
        bool isRunning() const { return m_running; }
        /// Counts a tick. True from the last tick on, until the timer is stopped.
        bool runsOut();

    private:
        bool m_running = false;
        int m_ticks = 0;
    };

    void loadDefaultSkill(const PlayerSnapshot& snapshot);
    void loadDefaultEquip(const PlayerSnapshot& snapshot);
    void loadDefaultGoods();
    void loadSkillExtralList();

    void runState();
    bool isInSkill() const;
    bool isAttacking() const;
    void doSkillStep();
    void doLie();
    void prepareAttack();
    void prepareSkill(int index);

    // The mind, in ZMirrorHeroMind.cpp.
    void updateIntervals();
    bool updateDelays();
    bool checkPinSkill();
    bool checkIntoEscapeAI();
    bool checkPrepareSkill();
    void checkNextLinkSkill(int index);
    void chooseSkill(int index, int delayTicks);
    void runAway();
    bool checkHeroInAttackArea();
    bool checkInSkillRange(int index) const;
    bool isReady(int index) const;
    /// Null unless the index has a state, a row and a skill: a snapshot is another player's data.
    Skill* usableSkill(int index) const;
    const SkillExtralAttribe* skillRow(int heroId, int index) const;

    const Twin& m_twin;
    std::vector<SkillExtralAttribe> m_skillRows;
    int m_chosenSkill = -1;
    int m_escapeSpeed = 0; ///< Points a tick; below 0 to the left.
    Timer m_escapeDelay;
    Timer m_escapeInterval;
    Timer m_escapeRun;
    Timer m_skillDelay;
    Timer m_skillInterval;
    Timer m_attackDelay;
    Timer m_trackDelay;
    Timer m_rest;
};

struct ZMirrorHero::Twin {
    int heroId;
    /// The hero's states for the skills, by index, and the span of all their steps.
    std::span<const ActorState> skillStates;
    ActorState firstHeroStep;
    ActorState lastHeroStep;
    /// These too are the hero's states.
    std::span<const ActorState> untouchableSteps;
    std::span<const ActorState> furylessSteps;
    bool usesAuxiliarySkills;
};

class ZMirrorHero0 : public ZMirrorHero {
public:
    ZMirrorHero0();
};

class ZMirrorHero1 : public ZMirrorHero {
public:
    ZMirrorHero1();
};

} // namespace game
