/*
 * Declares the player's hero as a ZFighter that also holds the player's skills, goods, equipment
 * lists and saved progress. Control passes through input: the setters store presses, and the state
 * handlers read them during action and choose the next state. Most of the data is public and is
 * changed in place by other code, while the handlers, the loaders and the replies from the server
 * stay private. Owned objects sit in RefPtr lists; the plain pointers beside them only refer to
 * objects kept elsewhere.
 */
#pragma once

#include "actors/hero/ZFighter.h"
#include "core/ids/FormId.h"
#include "core/items/ItemIds.h"

#include <cstdint>

namespace platform {
// Declared only: the callbacks below take a reply by const reference, so this header needs no
// definition of it.
struct HttpResponse;
}

namespace game {

// A scoped enum declared this way has int as its underlying type and is complete, so the methods
// below can take it by value without its list of values.
enum class ArenaResult;
struct AchieveMent;
struct Assistant;
struct DuplicateReward;
struct HolyRoute;
class SkillGroup;
struct TowerSet;
namespace hero_state {
// A reference parameter needs no more than this, which keeps the state tables out of every file
// that includes the hero.
struct SkillStep;
}

constexpr int kSkillKeyCount = 12;
// Must lie outside the valid indices; 0 would mean the first skill of the active list.
constexpr int kNoSkill = -1;
constexpr int kSkillGroupCount = 6;
constexpr int kQuickGoodsCount = 4;
constexpr int kSacrificeKindCount = 4;

/// The player's hero, and the holder of the player's progress. Each group of operations has its own source file.
class ZHero : public ZFighter {
public:
    static ZHero* create();
    ZHero();
    ~ZHero() override;

    // Clears the grab, buffs, effects, auxiliary skills and the conversation partner. It does not
    // itself touch input, equipment or progress.
    void CleanMySelf() override;
    void initProperty(const std::vector<int>& values) override;
    // Takes the role row, the aura group and the debuff percentage from the level's property
    // vector and produces the two buffs that the hero keeps ready.
    void initDefaultProperty() override;
    void checkAppearanceStyle() override;
    // In tutorial mode the hero is equipped first, and only then enters Stand.
    void initDefaultState() override;
    void updateAllAttribute() override;
    void cleanSkill() override;
    void changeSkillPoint(int newLevel) override;
    void updateDefaultSkillShortKey() override;
    // One tick. Goods, attributes and skill keys are brought up to date before ZObject::action;
    // the combo window, the state's handler and the skill groups follow it.
    void action() override;
    // Besides the base rule, no edge bounce may be counting and no push-back may be running.
    bool canBeMove() const override;
    bool canBeFury() const override;
    bool canBeHurt() const override;
    void hurtEnemys() override;
    void checkAttackStyle() override;
    bool needFace2Attack() const override;
    void checkHasNewGoods(bool flag) override;
    void checkHasNewCommonGoods(bool flag) override;
    void checkHasNewRareGoods(bool flag) override;
    void checkHasNewSacrificeGoods(bool flag) override;
    void doStand() override;
    void doWalk() override;
    void doAttack() override;
    void doHurt() override;
    // Waits for the action of Die to finish, then moves on to kLie, where doLie settles what comes
    // next.
    void doDie() override;
    // Sets the script variable HeroDead before the state changes.
    void setDeadState() override;

    // ---- Input and control

    void setPressLeft(bool pressed) { input.left = pressed; }
    void setPressRight(bool pressed) { input.right = pressed; }
    // Stores the flag whatever the script locks say; checkPressAttack is the variant that respects
    // InputLock and AttackLock.
    void setPressAttack(bool pressed) { input.attack = pressed; }
    void setPressSkill(bool pressed) { input.skill = pressed; }
    void setSkillTableID(int group) { input.skillGroup = group; }
    bool isPressLeft() const { return input.left; }
    bool isPressRight() const { return input.right; }
    bool isPressAttack() const { return input.attack; }
    bool isPressSkill() const { return input.skill; }
    // Can only set the flag. Releasing the button goes through setPressAttack(false).
    void checkPressAttack();
    // Drops the request but leaves skillIndex as it was.
    void cancelPreparedSkill();
    void turnToSkill(int index);
    // Also true in Landing, Hurt4 and kStandUp, so it covers the time just before and after the
    // hero lies.
    bool inlieState() const;
    // Does nothing unless no talk is open, no script is running, the game is in Run and the hero
    // is in Stand or kWalk1.
    void checkTalkWithNPC(ZObject* npc);
    // Returns at once without a partner and keeps a talk whose conditions still hold, so repeated
    // calls do no harm.
    void cleanTalkWithNPC();

    // Written by the setters above and read by the state handlers, so a press takes effect in the
    // tick whose state allows it.
    struct {
        bool left = false;
        bool right = false;
        bool attack = false;
        bool skill = false;
        // Says which skill is meant, and counts only while the skill flag is set.
        int skillIndex = 0;
        int skillGroup = -1;
    } input;
    bool invulnerable = false; ///< While the results of a level are shown.
    // Keeps the partner alive for the length of the talk. Null means that no talk is open, and
    // both talk methods rely on this.
    RefPtr<ZObject> talkingNpc;

    /// What the results screen rates.
    struct {
        // Goes up in each call of action whatever the state is, so time spent lying counts too.
        int dupPlayingCount = 0; ///< In ticks.
        int killAmyCount = 0;
        int sufferTotalDamage = 0;
        bool justEntered = false;
    } run;

    // ---- Skills

    void prepareSkill(int index);
    void updateSkillGroup();
    bool updateSkillTablesWithNewTips(int points) const;
    std::vector<int> OpenSkillAvailable(const std::vector<int>& ids);
    bool checkSkillOpenState(int skillId) const;
    void resetSkillCoolDown();
    void updateAllSkill(const Skills& saved, bool passive);

    Skills allSkills;
    std::array<int, kSkillKeyCount> skillKeys; ///< Indices into the active list, or `kNoSkill`.
    std::vector<RefPtr<SkillGroup>> skillGroups;

    // ---- Equipment

    void acquireAEquipMent(Weapon* weapon, bool full);
    void addAEquipMent(Weapon* weapon);
    void removeAEquipment(Weapon* weapon);
    void fixWithUpdateAWeapon(int slot, Weapon* weapon);
    // initDefaultState calls this in tutorial mode, before the hero first stands.
    void preassembleEquipMent();
    void updateEquipedSword(const Weapons& saved);
    void updateAllEquipMent(const Weapons& saved);
    void updateABakEquipMent(const Weapons& saved);
    Weapon* createAWeapon(int id);
    void removeWeapon(int id);
    bool CheckEquipmentExist(int id) const;
    bool checkWearEquipMent(const Weapon& weapon) const;
    bool CheckNearestEquipMent();
    void cleanNearestEquipMent();
    Color checkWeaponValueReturnColor(const Weapon& weapon) const;
    void addAllWeaponFromStencil();
    void checkHasNewEquipMent(bool flag);

    Weapons smeltList;
    Weapons otherHeroWorn;
    WeaponType ownWeaponKind{};

    // ---- Goods

    void resetGoodsCoolDown();
    bool AutoUseGoods(GoodsBase& goods);
    bool checkNeedTipHPFlash() const;
    void updateAllGoods(const std::vector<RefPtr<GoodsBase>>& table, const std::vector<RefPtr<GoodsBase>>& owned);
    bool checkSacrificeMinGuarantee(int type) const;
    void updateSacrificeMinGuarantee(int type);
    void setSacrificeMinGuarantee(int type, int value);

    // Plain pointers that own nothing, null at first. The goods must be kept alive elsewhere for
    // as long as a slot names them.
    std::array<GoodsBase*, kQuickGoodsCount> quickGoods{};
    std::array<GoodsBase*, kSacrificeKindCount> sacrificeGoods{};
    std::array<int, kSacrificeKindCount> sacrificeGuarantees{};

    // ---- Progress

    void checkAccomplishedOnce();
    bool checkAccomplishedABranch() const;
    bool checkAccomplishedAllBranch() const;
    void updateDuplicateReward(const std::vector<RefPtr<DuplicateReward>>& saved);
    void updateAllAchieveMent(const std::vector<RefPtr<AchieveMent>>& saved);
    void updateAllAssistant(const std::vector<RefPtr<Assistant>>& saved);
    void updateAllHolyRouteList(const std::vector<RefPtr<HolyRoute>>& saved);
    void updateAllTowerSetList(const std::vector<RefPtr<TowerSet>>& saved);
    void updateAllMilitaryList(const std::vector<RefPtr<MilitaryTitle>>& saved);
    void updateAllMission(const std::vector<RefPtr<Mission>>& table, const std::vector<RefPtr<Mission>>& current);
    void checkMilitaryTitle();
    bool ReachFinishedAchieveLevel(int index) const;
    void setAccomplishAchieve(int index);
    void addTechingReward();
    void intoFightingChange(int from, int to);
    void updateFightingValue(ui::Widget& label);
    void ResetFightingValue(ui::Widget& label);

    // The hero's copies of table rows, which hold its progress in them.
    std::vector<RefPtr<DuplicateReward>> chapterBoxes;
    std::vector<RefPtr<Assistant>> assistants;
    std::vector<RefPtr<AchieveMent>> achievements;
    std::vector<RefPtr<HolyRoute>> holyRoutes;
    std::vector<RefPtr<TowerSet>> towerSets;
    // Owns nothing and is null until a title is set, so test it before use.
    MilitaryTitle* currentTitle = nullptr;

    /// Saved under these names.
    struct Progress {
        int gamePlayingCount = 0; ///< In ticks.
        int curDuplicateChapter = 1;
        int mTowerGroundCount = 0;
        int mTowerBossRushCount = 0;
        int mTowerGroundLevel = 0;
        int mTowerBossRushLevel = 0;
        std::int64_t receiveCPCountLastTime = 0;
        std::int64_t receiveTWCountLastTime = 0;
        // The spelling is part of the saved name. Correcting it here alone would cut the field off
        // from values already stored.
        bool hasFristDiamondBUYPrecious = false;
        bool hasFirstRewardSS = false;
        bool hasFirstFreeRevive = false;
        bool bBossAddHPTeachingAcomplished = false;
        bool bBossAddABTeachingAcomplished = false;
        bool bBossAddDITeachingAcomplished = false;
        bool bAddHPTeachingAcomplished = false;
        bool bMilitaryTeachingAcomplished = false;
    } progress;
    std::int64_t towerEntryTime = 0; ///< Server seconds; 0 when offline.
    std::int64_t competeEntryTime = 0;

    // ---- Dungeon limits, reviving and the hero menu

    static bool isUpdateLimitionOK();
    bool checkDuplicateLimition() const;
    void checkLimitionBuff();
    // Gets the answer to the form that doLie opens in the Normal and Endless modes.
    void ReviveCallBack(FormResult answer);
    void ReviveTips();
    void Revive();
    void unRevive();
    void BackToTown();
    void updateEndlessCarryBuff();
    void cleanEndlessCarryBuff();
    void reduceDUPModeCount();
    bool isAbleBackMainTown() const;
    void specialSaveForUI(ZObject& store) const;
    void specialRestoreForUI(const ZObject& store);

    // ---- The arena and friends (in online/)

    void intoPK();
    void intoFriendSystem();
    // The parameter gives the method the same shape as ReviveCallBack, so that a form can call it;
    // the default lets other code call it without an answer.
    void exitPK(FormResult ignored = FormResult::Yes);
    void exitFriendSystem(FormResult ignored = FormResult::Yes);
    void RecoveryFromPK();
    void resetStateForPK();
    /// For whoever falls in an arena level: `intoFriendPKResult` in a friend fight, else `intoPKResult`.
    void endArenaFight(ArenaResult result);
    void intoPKResult(ArenaResult result);
    void intoFriendPKResult(ArenaResult result);
    /// How far that result moves the own score, without the sign.
    static int computePKScore(int own, int other, ArenaResult result, int K);
    void RetryUploadDataCallBack(FormResult answer);
    /// Restores the hero, loads the town and forgets the fight.
    void leaveArenaLevel();
    /// False, and nothing read, when the text is no JSON object.
    static bool parseMYFriends(std::string_view text);
    static void updateMYRank(std::string_view text);

private:
    void CheckPKUserValidCallBack(const platform::HttpResponse& reply);
    void CheckNoticeFromServer(const platform::HttpResponse& reply);
    void CheckEnterPKTimeFromServer(const platform::HttpResponse& reply);
    void HideUploadDataCallBack(const platform::HttpResponse& reply);
    void getTopListCallBack(const platform::HttpResponse& reply);
    void CheckRewardCallBack(const platform::HttpResponse& reply);
    void CheckPKWeekRewardCallBack(const platform::HttpResponse& reply);
    void UploadDataCallBack(const platform::HttpResponse& reply);
    void CheckFriendSystemUserValidCallBack(const platform::HttpResponse& reply);
    void checkFriendRankCallBack(const platform::HttpResponse& reply);
    void CheckEnterFriendTimeFromServer(const platform::HttpResponse& reply);
    void CheckSuggestFriendCallBack(const platform::HttpResponse& reply);
    void updateMYFriendInfoCallBack(const platform::HttpResponse& reply);
    void CheckSuggestFriendWithoutSearch();

    // Runs a single handler per call. A state that has neither a skill row nor a case in the
    // switch is left unchanged here.
    void runState();
    // Unlike doWalk, this one takes skill and attack presses and turns only when canBeMove allows
    // it.
    void doWalk1();
    void doLie();
    // Expects the row of the current state, because the following state is computed from
    // step.state and not from the hero.
    void doSkillStep(const hero_state::SkillStep& step);
    // Does nothing until the action is over. Hurts pass Stand as the next state, Die passes kLie.
    void recoverWhenOver(ActorState next);
    // Keeps the facing when no direction is pressed or the hero cannot move.
    void changeFace();
    void changeFaceInShortSecond();
    // Looks at the keys, not at canBeMove. During TrailerRun a hero who is already walking counts
    // as moving, so the walk handlers do not drop to Stand.
    bool checkMove() const;
    // True means that prepareSkill has been called, and the handler must return without setting a
    // state of its own.
    bool takeSkillPress();
    // Same contract as takeSkillPress, but with prepareAttack.
    bool takeAttackPress();
    void prepareAttack();
    void checkHPTeaching();
    void updateHPMPInTeaching();

    void initSkillStateTables();
    void loadSkillGroup();
    void loadDefaultSkill();
    static void addSkill2List(Skills& list, Skill* skill);
    void loadDefaultEquip();
    void loadDefaultMission();
    void loadDefaultGoods();
    void loadDefaultDuplicateReward();
    void loadDefaultAssistant();
    void loadDefaultTowerSet();
    void initLevel();

    static void insertEquipPosition(Weapon* weapon, Weapons& list);
    void addASmeltEquipMent(Weapon* weapon);
    int addtionMilitaryTitile();
    void restoreAfterFall();

    // A span owns nothing, so the array behind it must outlive the hero; constants such as
    // kHero0Skills do.
    std::span<const ActorState> m_skillStates;
    int m_potionDripTicks = 0;
    bool m_equippedOnce = false;
    // Distortion at level 3. Null until initDefaultProperty has run.
    RefPtr<BuffBase> m_reviveBuff;
    // PowerIntensify at level 10, produced together with the revive buff.
    RefPtr<BuffBase> m_firstHitBuff;
    struct {
        int target = 0;
        int shown = 0;
        int step = 0; ///< 0 while the counter rests.
    } m_fightingValue;
};

} // namespace game
