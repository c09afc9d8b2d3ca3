#pragma once

#include "actors/Box.h"
#include "actors/HitReactions.h"
#include "core/Engine.h"
#include "core/graphics/PlayState.h"
#include "core/graphics/YQBatchNode.h"
#include "core/ids/ActorFlag.h"
#include "core/ids/ActorRow.h"
#include "core/ids/ActorState.h"
#include "core/ids/Attribute.h"
#include "core/ids/BaseInfo.h"
#include "core/ids/BuffId.h"
#include "core/ids/ClassId.h"
#include "core/ids/Direction.h"
#include "core/ids/GameState.h"

#include <bitset>
#include <memory>
#include <span>
#include <vector>

namespace game {

class BaseEffect;
class BuffBase;
class BuffInfo;
class BuffName;
class GoodsBase;
class Mission;
class Skill;
class SummonInterval;
class ZAnimation;
class ZAuraMatrix;
class ZParticle;
struct AnimationAction;
struct BuffParticle;
struct EffectInfos;
struct GameRole;
struct GameScript;
struct MilitaryTitle;
struct ObjWarning;
struct ParticleItems;
struct SummonItems;

/// The rows of `kBuffArray` that the code reads.
enum class BuffTable {
    SelfOnHit = 0,
    VictimOnHit = 1,
    Debuffs = 2,
    Burst = 5,
    Boosts = 6,
    WolfHowl = 8,
    BossToOthers = 9,
    BossToSelf = 10,
};

enum class BuffCleaning { DisperseMatrix, Cure, Resistance, Boosts, GodsCreation };
enum class TimedEffect { None, Toughness, Invincibility, Hero0Fury, Hero1Fury };
/// Which of its two buff lists travels with an actor's attack.
enum class AttackStyle { None, Normal, Skill };
enum class FrameKind { None, HitNear, HitInBox, Sound, HitAlways, EndBoosts };
/// The three decimal fields of a frame's key value.
enum class KeyPart { Particle, Summon, Kind };
enum class SparkKind { None, Normal, Critical, Blocked };

/// Columns of the number row: each is a set of ten digits.
enum class NumberStyle {
    EnemyCritical = 5,
    HeroCritical = 16,
    HeroHit = 26,
    Heal = 37,
    Burst = 47,
    EnemyHit = 57,
    Blocked = 67
};

/// The bits of the result of `moveAStep`.
constexpr int kBlockedHorizontally = 2;
constexpr int kBlockedVertically = 4;
constexpr int kAtSideBound = kBlockedHorizontally | kBlockedVertically;
constexpr int kAtDepthBound = 8;

constexpr int kHitDepth = 39;
constexpr int kPhysicalAttackType = 0;
constexpr int kZoradAttackType = 1;
constexpr int kMaxLevel = 200;
constexpr int kMaxFury = 1000;

/// Condition bits with a shared meaning; a class may use the others as it likes.
constexpr int kConditionArenaEnabled = 2;
constexpr int kConditionOncePerState = 4;
constexpr int kConditionFollowsTrack = 7;

/// What the current attack frame does to whoever it touches.
struct HitFrame {
    FrameKind kind = FrameKind::None;
    int hitId = 0;
    int forwardStep = 0;
    int attackerFreezeTicks = 0;
    int victimFreezeTicks = 0;
    int soundId = 0;
};

/// The base of every actor in a level. Each group of operations has its own source file.
class ZObject : public YQBatchNode {
public:
    using Buffs = std::vector<RefPtr<BuffBase>>;
    using Skills = std::vector<RefPtr<Skill>>;

    static ZObject* create();
    ZObject();
    ~ZObject() override;
    void Clean() override;
    void draw(DrawList& list, const Transform& toScreen) override;

    // ---- What a class may change

    virtual void CleanMySelf() {}
    virtual void initBaseInfo(std::span<const int> info);
    virtual void initProperty(const std::vector<int>& values);
    virtual void initDefaultProperty() {}
    virtual void checkAppearanceStyle();
    virtual void initWarning(int /*kind*/, int /*width*/, int /*first*/, int /*second*/) {}
    virtual void initDefaultState();
    virtual void initState();
    virtual void updateOwnBuff() {}
    virtual void updateAllAttribute();
    virtual void cleanSkill() {}
    virtual void changeSkillPoint(int /*newLevel*/) {}
    virtual void updateDefaultSkillShortKey() {}
    virtual void action();
    virtual void paint() {}
    virtual void setActived();
    virtual void initBattle() {}
    virtual bool canBeMove() const;
    virtual bool canBeAttack() const;
    virtual bool canBeFury() const { return false; }
    virtual bool canBeSkill() const;
    virtual bool canBeHurt() const { return false; }
    virtual bool needSwitchToHurt(int /*hitId*/) const { return true; }
    virtual void hurtEnemys() {}
    virtual void switchHurtID() {}
    virtual void activateMyself();
    virtual void unactivateMyself();
    virtual void checkAttackStyle();
    virtual bool needFace2Attack() const { return false; }
    virtual bool canAttachBuff() const { return false; }
    virtual bool canAttachDebuff() const { return false; }
    /// True vetoes a summon of that class.
    virtual bool checkSummonList(ClassId) { return false; }
    virtual void checkLockMyselfInBattle() {}
    virtual void checkHasNewGoods(bool) {}
    virtual void checkHasNewCommonGoods(bool) {}
    virtual void checkHasNewRareGoods(bool) {}
    virtual void checkHasNewSacrificeGoods(bool) {}
    virtual void doStand() {}
    virtual void doMove() {}
    virtual void doAutoMove();
    virtual void doAction();
    virtual void doWalk() {}
    virtual void doAttack() {}
    virtual void doHurt() {}
    virtual void doDie() {}
    virtual void doFind() {}
    virtual void doDown() {}
    virtual void setDeadState();

    // ---- Identity and place

    /// As `baseInfo`, except that `Y` is the ground's y while the actor is launched.
    int getBaseInfo(BaseInfo index) const;
    ClassId classId() const { return ClassId{baseInfo[BaseInfo::ClassId]}; }
    int row() const { return baseInfo[BASEINFO_OBJID]; }
    int slot() const { return baseInfo[BaseInfo::Slot]; }
    int worldX() const { return baseInfo[BaseInfo::X]; }
    /// Where the actor is drawn, which is above the ground while it is launched.
    int worldY() const { return baseInfo[BaseInfo::Y]; }
    int groundY() const { return getBaseInfo(BaseInfo::Y); }
    void setWorldX(int x) { baseInfo[BaseInfo::X] = x; }
    void setWorldY(int y) { baseInfo[BaseInfo::Y] = y; }
    Direction facing() const { return Direction{baseInfo[BaseInfo::Facing]}; }
    bool facesLeft() const { return facing() == Direction::Left; }
    void setFacing(Direction face) { baseInfo[BaseInfo::Facing] = toInt(face); }
    Direction moveDirection() const { return Direction{baseInfo[BaseInfo::MoveDirection]}; }
    void setMoveDirection(Direction direction) { baseInfo[BaseInfo::MoveDirection] = toInt(direction); }
    bool hasFlag(ActorFlag flag) const { return (baseInfo[BaseInfo::Flags] & toInt(flag)) != 0; }
    void setFlag(ActorFlag flag) { baseInfo[BaseInfo::Flags] |= toInt(flag); }
    void clearFlag(ActorFlag flag) { baseInfo[BaseInfo::Flags] &= ~toInt(flag); }
    /// An entry of the level file's property vector, or `fallback` beyond its end.
    int property(std::size_t index, int fallback = 0) const;
    bool isEnemy() const;
    bool isHero() const;
    bool isAlive() const;
    bool isUsingTrailerStep() const;
    void setBoolConditions(int bit);
    void clearBoolConditions(int bit);
    bool checkBoolConditions(int bit) const;
    void scanScript();

    BaseInfoArray baseInfo{};
    std::vector<int> properties;
    Box area; ///< Where the hero counts as near; for an arena, the stretch that it locks.
    ActorKind kind = ActorKind::Plain;
    GameState gameState = GameState::Run; ///< `UI` for what belongs to the hero menu's skill preview.
    std::bitset<16> conditions;
    struct {
        std::vector<GameScript> all;
        GameScript* current = nullptr;
        int nextCommand = 0;
        int scanPosition = 0;
    } scripts;

    // ---- States, animation and key frames

    ActorState state() const { return ActorState{baseInfo[BaseInfo::State]}; }
    ActorState previousState() const { return ActorState{baseInfo[BaseInfo::PreviousState]}; }
    void setState(ActorState state);
    void setStateWithAnimation(ActorState state, int column);
    /// The first state that shows this column, or -1.
    int getStateIndexBystid(int column) const;
    bool hasAnimationFor(ActorState wanted) const;
    bool isActionOver() const;
    /// Moves on to `next` once the current action has played to its end.
    void whenOver(ActorState next);
    void initAnimation();
    void loadRowAnimations();
    void checkAnimation();
    void updateAnimation();
    int getKeyFramePartValue(KeyPart part) const;
    /// The frame that shows now; an empty one when the state has no animation.
    const AnimationAction& currentFrame() const;
    FrameKind frameKind() const;
    HitFrame hitFrame() const;
    bool checkUniqueFrame() const;
    bool isKeyFrame();
    bool isAttackFrame();
    bool isParticleKeyFrame() const;
    bool isSommonKeyFrame() const;
    void checkAttackBox();
    void checkCollisionBox();
    void checkUNAttackFrame();
    void keyFrameCauseMove(int dx);
    void checkAudioEffect();
    void keyFramePlayEffect(int soundId);
    void stopAllEffects();
    void doSpareEffect(int preset);
    void dokeyFrame();
    void logicGEffect();
    void cleanAllGEffect();
    void checkInScreenPaintArea();
    /// An active actor takes its turn and is drawn in this tick.
    void joinListsIfActive();

    int animationId = -1;
    RefPtr<ZAnimation> animation;
    PlayState frameState;
    ModulePoses poses;
    int frameCounter = 0; ///< Ticks since the last change of state.
    Box attackBox;
    Box collisionBox;
    bool artFacesRight = true;
    bool returnsAfterAction = false;
    bool effectsAfterDeath = false;
    bool talkSoundEnabled = false;
    std::vector<unsigned> soundHandles;
    std::vector<RefPtr<BaseEffect>> screenEffects;

    // ---- Movement and facing

    int moveAStep(Direction direction, int dx, int dy);
    void autoMove(int x, int y, Direction finalDirection);
    void nearToDestination(int x, int y, int speedX, int speedY);
    static Direction getFaceWithDir(Direction direction);
    void setFace2Hero();
    void setFace2Obj(const ZObject& other);
    void setFace2Point(Point point);
    void setBack2Other(const ZObject& other);
    bool isFace2Hero() const;
    static bool isFaceOtherObj(const ZObject& a, const ZObject& b);
    bool faceToMe(const ZObject& other) const;
    bool isHeroInView(int radius) const;
    static bool heroIsNear(const ZObject& other);
    void initTalkWithFaceReverse();
    void intoTalkWithFaceReverse();
    void exitTalkWithFaceReverse();

    int stepX = 0; ///< Points a tick; the joystick writes the hero's.
    int stepY = 0;
    struct {
        int targetX = 0;
        int targetY = 0;
        Direction finalDirection{};
        int blockedSteps = 0;
        bool tracing = false; ///< The HUD is off and the tracing hint shows until the hero arrives.
    } autoWalk;
    int talkFaceMode = 0;
    Direction facingBeforeTalk = Direction::Right;

    // ---- Attributes, level and fury

    int getAllAttribute(Attribute index) const { return attributes[index]; }
    void setAllAttribute(Attribute index, int value) { attributes[index] = value; }
    void addAllAttribute(Attribute index, int delta) { attributes[index] += delta; }
    int getHP() const { return attributes[Attribute::HP]; }
    int getMAXHP() const { return attributes[Attribute::MaxHP]; }
    int getMP() const { return attributes[Attribute::MP]; }
    int getMAXMP() const { return attributes[Attribute::MaxMP]; }
    int getCurEXP() const { return attributes[Attribute::Experience]; }
    int getMAXEXP() const { return attributes[Attribute::ExperienceNeeded]; }
    bool checkMPEnough(int cost) const;
    void changeMP(int delta);
    void adjustMP();
    void checkHPMax();
    void checkMPMax();
    void addfullHP(bool evenIfDead);
    void addfullMP();
    void keepAddMP();
    void keepAddHP(int ticks);
    void invalidKeepHPMP();
    void logicCompetitionHPMP();
    void logicDoubleEXP();
    /// Starts the base values again from the born ones, as a class does before it recomputes its attributes.
    void resetBaseProperties();
    void attributeTransform();
    void adjustAttribe();
    void addtionPassiveSkill();
    void addtionAuxiliarySkill();
    void addtionSPSystem();
    void addStrengthenSystem();
    void levelUP(int newLevel);
    void changeEXP(int experience);
    int getPropertyBYLevel(int curve, int atLevel) const;
    void updateBornPropertyBYLevel(int atLevel);
    void initBornProperty();
    void adapterWithLevelMode();
    void initPropertyWithMode();
    void playLevelUPAnimation();
    void setSPValue(int delta);
    void changeSP(int delta);
    void addfullSP();
    void addSkillPoint(int points);
    int getFightingValue() const;

    Attributes attributes{};
    Properties bornProperties{};
    Properties baseProperties{};
    Properties bonusProperties{}; ///< What the buffs add and take away.
    int level = 0;
    int baseLevel = 0;
    int roleRow = -1;
    const GameRole* role = nullptr;
    int rank = 0;
    int moneyDropped = 0;
    int attackPercent = 0; ///< 0 leaves the attacks as they are.
    int maxHPPercent = 0;
    bool enraged = false;
    int rageAttrPercent = 0;
    bool refillPending = false;
    int freedomSkillPoint = 0;
    int totalSkillPoint = 0;
    struct {
        bool on = false;
        int ticks = 0;
    } doubleExperience;
    struct {
        bool on = false;
        int ticks = 0;
        int amount = 0;
    } regeneration;

    // ---- Currencies

    int getMoney() const { return m_wallet.money; }
    void addMoney(int amount, bool sound);
    void setMoney(int amount);
    bool isMoneyEnough(int amount) const { return m_wallet.money >= amount; }
    void initMoney() { m_wallet.money = 0; }
    int getDiamond() const { return m_wallet.diamond; }
    void addDiamond(int amount, bool sound);
    void setDiamond(int amount);
    bool isDiamondEnough(int amount) const { return m_wallet.diamond >= amount; }
    void initDiamond() { m_wallet.diamond = 0; }
    int getExploit() const { return m_wallet.exploit; }
    void addExploit(int amount);
    void setExploit(int amount);
    bool isExploitEnough(int amount) const { return m_wallet.exploit >= amount; }
    void initExploit() { m_wallet.exploit = 0; }
    int getTowerValue() const { return m_wallet.towerValue; }
    void addTowerValue(int amount);
    void setTowerValue(int amount);
    bool isTowerValueEnough(int amount) const { return m_wallet.towerValue >= amount; }
    void initTowerValue() { m_wallet.towerValue = 0; }

    // ---- The health bar

    void initZObjectHP();
    void addZObjectHPReduce(int damage);
    void logicZObjectHP();
    void dealWithMonsterHP(int damage);

    struct {
        bool shown = false; ///< For actors whose kind has no bar of its own.
        int percent = 100;
        int previousPercent = 100;
        int drain = 0;
        int drainStep = 0;
        int drainTicks = 0;
        int pending = 0;
        int pendingStep = 0;
    } hpBar;

    // ---- Damage, hit reactions and death

    struct AttackValue {
        int damage = 0;
        int pure = 0;
    };
    static void calculateAttack(ZObject& attacker, ZObject& defender);
    static AttackValue checkAttackValue(const ZObject& attacker, const ZObject& defender);
    static int checkCrit(const ZObject& attacker, const ZObject& defender);
    static int checkParry(const ZObject& attacker, const ZObject& defender);
    static bool checkImmune(const ZObject& attacker, const ZObject& defender);
    static int checkProfession(const ZObject& defender, int damage);
    static int getATK2DEFID(int element);
    static float checkATK2DEF(const ZObject& attacker, const ZObject& defender);
    static void checkCompetitionFixiable(const Skill* skill, int& damage, int& pure);
    static void checkScriptDamage(int& damage);
    int getPureDamage(int attack) const;
    int getSkillDamage(const Skill& skill) const;
    /// True when the attack misses.
    bool isHitZObject(ZObject& defender);
    /// Whether an attack frame of this kind reaches `target`, which for `HitNear` must stand within `depth` points.
    bool touches(const ZObject& target, FrameKind frame, int depth = kHitDepth) const;
    void hurtHero();
    /// What follows once an attack frame has reached the hero. False when the hero cannot be hurt, or dodges.
    bool strikeHero(const HitFrame& frame);
    /// Fires the current frame's particle at a victim, if it is one that comes with a hit.
    void fireParticleOnHit(ZObject& victim);
    void addAHurt(FrameKind frame, int hitId, int freezeTicks);
    static bool needHurtSpasticity(int hitId);
    void doHurtKeyFrame();
    void addAttackfly(std::unique_ptr<Attackfly> newLaunch);
    void addAttackBack(std::unique_ptr<AttackBack> newPush);
    void updateObject();
    void cleanAllSpacity();
    void DealSpecialBuff(BuffId id);
    void changeHP(int delta);
    void adjustHP();
    void changeHPWithDamage(int value, NumberStyle style, bool heal);
    void checkDelayDead();
    void setDead();
    void dealZObjectDead();
    void summonDeadWithMe();
    static void displayNumber(const ZObject& at, int value, NumberStyle style);
    static void displayNumberAbsolute(bool show, int animation, int x, int y, bool onScreen);
    void addACommonEffect();
    void checkAvailableAttackStyle();
    void dealDropBox();
    void createAZBox();

    std::vector<ActorState> attackStates;
    std::vector<ActorState> hurtStates; ///< By hit id.
    int hitId = 0;
    bool hurtRequested = false;
    int attackerFreezeTicks = 0;
    int victimFreezeTicks = 0;
    bool hitLanded = false; ///< In this tick.
    int damageDealt = 0;    ///< In this tick.
    int damageTaken = 0;
    SparkKind sparkKind = SparkKind::None;
    AttackStyle attackStyle = AttackStyle::Normal;
    AttackStyle attackStyleRequest = AttackStyle::None;
    int attackElement = 0;
    int defenceElement = 0;
    int profession = 0;
    std::unique_ptr<Attackfly> launch;
    std::unique_ptr<AttackBack> pushBack;
    bool rewardsPaid = false;
    struct DropSlot {
        int ratePercent = 0;
        int chestId = -1;
    };
    std::array<DropSlot, 2> drops;

    /// Set and cleared by buffs and bosses.
    struct Status {
        bool grabbed = false;
        bool dazed = false;
        bool frozen = false;
        bool asleep = false;
        bool judged = false;
        bool abnormalResistance = false;
        bool absorbsDamage = false;
        bool physicalImmune = false;
        bool zoradImmune = false;
        bool holyShield = false;
        bool ossified = false;
        bool zoradSwallow = false;
        bool distorted = false;
        bool bound = false;
        bool disperseMatrix = false;
        bool absoluteDamage = false;
    } status;

    // ---- Buffs

    void addBuff(ZObject& target, BuffTable table);
    void addBuffWithList(ZObject& target, const Buffs& list, BuffTable table);
    bool checkBuffDistortion(const BuffBase& buff) const;
    void checkBuff(ZObject& target, BuffId id);
    void addValidBuffInfos(BuffInfo* info);
    void addValidBuffName(BuffName* name);
    void logicBuffSystem();
    /// Ends its floating names and returns them to the pool.
    void releaseBuffNames();
    BuffInfo* getBuffInfo(BuffId id) const;
    BuffInfo* getBuffInfo(BuffId id, int buffLevel) const;
    BuffInfo* checkExsitBuff(BuffId id) const;
    bool checkExsitBuffInTables(BuffTable table) const;
    static int getBuffLevel(const ZObject& holder, BuffId id);
    bool checkSufferBuff(BuffId id) const;
    static BuffBase* getOwnBuff(const ZObject& owner, BuffId id);
    static BuffBase* getBuffWithList(const Buffs& list, BuffId id);
    static int getOwnBuffLevel(const ZObject& owner, BuffId id);
    void removeABuffInfo(BuffInfo* info);
    void removeABuffInfo(BuffId id);
    void removeAllBuffInfo();
    void removeBuffInTable(BuffTable table);
    void cleanAllBuff(BuffCleaning mode);
    void removeAllBuffAffect();
    void addAllBuffAffect();
    /// `updateAllAttribute` with every buff's effect taken off before and put back after.
    void refreshAttributes();
    void addASpecialBuff(BuffBase* buff);
    void updateSpecialBuff();
    void initDefaultBuff(int packed);
    bool isInvincible() const;

    std::vector<RefPtr<BuffInfo>> activeBuffs;
    std::vector<RefPtr<BuffName>> buffNames;
    Buffs carriedBuffs; ///< They travel with normal attacks.
    Buffs skillBuffs;   ///< They travel with the skill in use.
    Buffs specialBuffs; ///< They wait to act once on this actor.
    int debuffScalePercent = 0;
    bool acceptsBuffs = true;
    bool acceptsDebuffs = true;

    // ---- Timed effects, fury, the blessing and auras

    struct ZEffect {
        TimedEffect id = TimedEffect::None;
        int duration = 0;
        int ticksLeft = 0;
    };
    void createAZEffect(TimedEffect id, int ticks);
    void addAZEffect(const ZEffect& effect);
    void removeAZEffect(TimedEffect id);
    void removeAllZEffect();
    void logicZEffect();
    static int getItemIDWithEffectID(TimedEffect id);
    void prepareFury();
    void intoFuryState();
    void logicFurySystem();
    void updateFuryState();
    void exitFurySystem();
    void exitFuryState();
    void intoStrengthenAttribute(bool standard, int ticks);
    void updateStrengthenAttribute();
    void exitStrengthenAttribute();
    /// The flattened plane that its rings are drawn on.
    Node& auraNode();
    void initMatrix();
    void updateAllAuraMatrix();
    void drawAllAuraMatrix();
    void cleanAllAuraMatrix();

    std::vector<ZEffect> timedEffects;
    EnumArray<TimedEffect, bool, 5> timedEffectOn{};
    struct {
        int value = 0;
        bool on = false;
        int ticks = 0;
        Properties bonus{};
        RefPtr<LayerColor> layer;
    } fury;
    struct {
        bool bHasStrengthAttribute = false;   ///< The blessing is on.
        bool bNeedHideAttributeCount = false; ///< It is permanent.
        bool paused = false;
        int mStrengthAttributeCount = 0;    ///< Ticks left.
        int mStrengthAttributeBuyCount = 0; ///< Blessings granted so far.
        Attributes bonus{};
    } blessing;
    struct {
        int group = -1;
        std::vector<RefPtr<ZAuraMatrix>> own;
        std::vector<RefPtr<ZAuraMatrix>> temporary;
        RefPtr<Node> node; ///< Made by `auraNode`.
    } auras;

    // ---- Skills

    bool isSkillState() const { return currentSkill != nullptr; }
    Skill* getSkill(int type, int id) const;
    Skill* getSkillWithOutType(int id) const;
    static Skill* getSkillWithList(const Skills& list, int id);
    std::vector<int> getSkillList(bool passive) const;
    std::vector<int> checkSkillAvailable(const std::vector<int>& ids);
    int getSkillExtraCritRate() const;
    bool isSkillABSHurt() const;
    bool isSkillABSHit() const;
    void addSkillWithBuff(const Skill& skill);
    void removeSkillWithBuff(const Skill* skill);
    void logicSkill();
    void checkAuxiliarySkill();
    void removeAllAuxiliarySkill();
    void sublimeSkillPoint();
    static void sublimeSkillPointWithSkillList(const Skills& list);

    Skills activeSkills; ///< Auxiliary skills too.
    Skills passiveSkills;
    RefPtr<Skill> currentSkill;

    // ---- Particles and summons

    void checkFrameWithParticle();
    /// Fires the particle of that id for the actor's facing; does nothing for an id without a record.
    void fireParticle(int id);
    void createParticle(const ParticleItems& items, int id);
    void createParticleAsEffect(const EffectInfos& effect);
    void createParticleWithBuff(const BuffParticle& particle);
    void createParticleWithWarn(const ParticleItems& items, int id);
    void cleanBFParticle(const BuffBase& buff);
    void cleanEFParticleList(TimedEffect id);
    void cleanAuxiliarySkillParticle(const Skill& skill);
    void createZSummon(const SummonItems& items, int id);
    void createZSummonWithWarn(const SummonItems& items, int id);
    void logicSummonInterval();
    void createAApear();
    void createADispersematrix();
    void setSpellcaster(const ZObject* caster);
    ZObject* getSpellcaster();
    void copyFromHost(const ZObject& host);
    void setSummonParent(ZObject* parent);
    void cleanSummonParent();
    void postSummonList();
    void cleanSummonList();
    void setRelativer(ZObject* other);
    ZObject* getRelativer() const { return relative; }
    void setXYRelativeOBJ(ZObject& other);

    std::vector<RefPtr<ZParticle>> buffParticles;
    std::vector<RefPtr<ZParticle>> effectParticles;
    std::vector<RefPtr<ZParticle>> auxiliaryParticles;
    std::vector<RefPtr<SummonInterval>> intervals;
    std::vector<RefPtr<ZObject>> summons;
    RefPtr<ZObject> summonParent;
    RefPtr<ZObject> spellcaster; ///< A copy of the caster's combat values.
    RefPtr<ZObject> relative;
    std::unique_ptr<ObjWarning> warning;
    int warningSoundId = 0;
    bool isSummon = false;
    bool occupied = false; ///< A spawn point that something is anchored at.

    // ---- Goods, missions and titles

    GoodsBase* addAGoods(int goodsId, int count);
    GoodsBase* getAGoods(int goodsId) const;
    void removeAGoods(GoodsBase& goods, int count);
    GoodsBase* removeAGoods(int goodsId, int count);
    static void setGoodsCoolDown(GoodsBase& goods);
    /// The worn slot for a kind of equipment, or -1.
    static int getWeaponType(int equipmentKind);
    void addAMission(Mission* mission);
    void sortMission(Mission* mission);
    Mission* getMission(int id) const;
    void removeAMission(int id);
    void checkMissionWithMonster(const ZObject& killed);

    std::vector<RefPtr<GoodsBase>> goodsTable; ///< One of each class, in class order.
    std::vector<RefPtr<GoodsBase>> ownedGoods;
    std::vector<RefPtr<Mission>> missionTable;
    std::vector<RefPtr<Mission>> currentMissions;
    std::vector<RefPtr<MilitaryTitle>> militaryTitles; ///< One copy of each row, owned or not.

    // ---- Battle arenas

    enum class BattleChange { Joined, Left };
    void add2BattleList(ZObject* member);
    void removeFromBattleList(ZObject* member);
    void cleanAllBattleList();
    void dealBattle(bool keyMember, BattleChange change);

    struct {
        std::vector<RefPtr<ZObject>> members;
        int alive = 0;
        int keyMembersAlive = 0;
    } battle;
    int battleSlot = -1;         ///< The arena that this actor belongs to.
    bool lockedInBattle = false; ///< It cannot leave the locked screen.

private:
    void enterState(ActorState newState);
    void restartAnimation();
    bool isHeldByHit() const { return victimFreezeTicks > 0 || attackerFreezeTicks > 0; }
    void endAutoMove();

    struct {
        int money = 0;
        int diamond = 0;
        int exploit = 0;
        int towerValue = 0;
    } m_wallet;
};

} // namespace game
