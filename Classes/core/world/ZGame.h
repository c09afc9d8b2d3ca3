#pragma once

#include "core/Engine.h"
#include "core/ids/BuffId.h"
#include "core/ids/ClassId.h"
#include "core/ids/Direction.h"
#include "core/ids/DungeonMode.h"
#include "core/ids/GameState.h"
#include "core/ids/LevelId.h"
#include "core/ids/RootLayer.h"
#include "core/ids/ScriptVar.h"
#include "core/text/GbkText.h"

#include <array>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

namespace game {

class BuffBase;
class CommonDialog;
class ConveniceDialog;
class DataInputStream;
class DropGoods;
class DuplicateInfos;
class GameControl;
class GameLayer;
class GameManager;
struct GameTrailer;
class GoodsBase;
class HealthBar;
class KeyCondition;
class MessageTips;
class MessageTipsManager;
class NetFriend;
class NetObject;
class RareEquipDispaly;
class Weapon;
class ZHero;
class ZLevel;
class ZObject;
enum class ArenaList;
struct BuffItems;
struct EffectInfos;
struct GlobalData;
struct OnlineState;
struct ParticleItems;
struct RewardState;
struct SummonItems;

constexpr int kObjectSlotCount = 200;
// Scripts address the level file's objects by slot, so spawns must stay above them.
constexpr int kFirstSpawnSlot = 128;
constexpr int kNoSlot = -1;

/// A stretch of the map in world points.
struct Bounds {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;

    bool operator==(const Bounds&) const = default;
};

enum class IconKind { Goods, Rank, Equipment, Skill, SkillFrame, Shop, Mode };
enum class DropKind { Equipment = 1, Money = 2, Diamond = 3, Goods = 4 };
enum class DialogKind { None, Story, Plain };
enum class MenuTab { Attributes = 0, Equipment = 1, Missions = 2, Items = 3, Skills = 4, Smelt = 5, Sacrifice = 7 };

/// The game world: one instance, which nearly every class reads. Each group of operations has its own source file.
class ZGame {
public:
    using Objects = std::vector<RefPtr<ZObject>>;
    using Dungeons = std::vector<RefPtr<DuplicateInfos>>;

    static ZGame& sharedZGame();
    static bool exists();
    static void pureZGame();
    static void destoryGame();
    ~ZGame();
    void cleanGame(bool keepLabels);

    // ---- States and root layers

    void turnToState(GameState state);
    void addAGameLayer(GameLayer* layer);
    void removeAGameLayer(GameState state);
    void removeAllGameLayer();
    /// Ends the running state and starts another: `removeAllGameLayer`, then `turnToState`.
    void switchToState(GameState state);
    Node* getRootNode(RootLayer layer) const;
    void clearAllNode();
    void addGameControl(Node& parent);
    void EnableHero();
    void DisableHero();
    void ResetHeroEnable();
    void setNeedTeaching(bool needed);

    /// Variables beyond the loaded count read as 0 and ignore writes.
    int scriptVar(ScriptVar variable) const;
    void setScriptVar(ScriptVar variable, int value);

    GameManager* gameManager = nullptr;
    std::vector<RefPtr<GameLayer>> gameLayerStack;
    GameState curState = GameState::Booting;
    GameState prevState = GameState::Booting;
    GameState tickingState = GameState::Booting; ///< The state whose `logic` runs right now.
    int playClock = 0;                           ///< In ticks.
    std::vector<int> scriptVars;
    std::vector<int> scriptVarKinds;
    RefPtr<KeyCondition> keyCondition;
    RefPtr<GameControl> gameControl;
    RefPtr<Layer> skillPreviewLayer;
    RefPtr<Layer> effectLayer;
    int heroID = 0;
    FightMode fightMode = FightMode::Normal;
    int musicID = 0;
    int endlessWave = 0;
    /// The rank that the endless mode rolled for the monster it spawns next; 0 keeps the template's.
    struct EndlessSummonInfo {
        bool pending = false;
        int rank = 0;
    } endlessSummon;
    bool tutorialPending = false;
    bool tutorialMode = false;
    bool worldPaused = false;

    // ---- The object table and the lists of a tick

    static RefPtr<ZObject> produceActor(ClassId classId);
    /// Slot 0 is always the hero.
    ZObject* getZObject(int slot) const;
    /// The first free slot for a spawn, or `kNoSlot`.
    int getAvailableExtendActor() const;
    ZObject* getObjStencilWithAI(ClassId classId) const;
    ZObject* getObjStencilWithAni(int row) const;
    std::vector<ZObject*> getRandomPoint() const;
    void removeZObject(ZObject* object);
    void initBattle();
    void updateDynamicList();
    void initActorShell();
    void cleanActorShell();
    void add2ActorShell(ZObject* object);
    void add2DrawList(ZObject* object);
    void remove2DrawList(ZObject* object);
    /// The stretch of the draw list that holds one draw layer.
    std::ranges::subrange<Objects::const_iterator> getSameLayerList(int layer) const;
    Objects::const_iterator getActorDrawListIndex(const ZObject& object) const;
    void logicObjWithState(GameState state);
    void paintObjWithState(GameState state, Node& parent);
    void cleanSkillExhibition();

    std::array<RefPtr<ZObject>, kObjectSlotCount> objectTable;
    Objects actorList;
    Objects drawList;
    int drawnCount = 0;
    RefPtr<ZHero> hero;
    ZLevel* levelRoot = nullptr;
    ZObject* endlessController = nullptr;
    ZObject* pkRival = nullptr;
    int rivalSelector = 0; ///< The animation row of the rival that an arena level keeps.

    // ---- Entering, loading and leaving a level

    void intoGameLoad(int level, LoadMode mode);
    /// Takes the live hero to a level. -1 and `Direction::None` keep what the level file gives.
    void send(int level, int x = -1, int y = -1, Direction face = Direction::None);
    void Enter2GameModeNormal(int heroIndex);
    void Enter2GameModeNormalWithTeach(int heroIndex, int level);
    void initGameLoad();
    void doGameLoad();
    void releaseGame();
    bool loadLevel(int level);
    void doAfterLoadLevel();
    void RestoreGameData();
    void HeroModifyPosition();
    void initSystemVariable(bool newGame);
    void prepareForGameRun();
    void initScreenState();
    void initDefaultMapName();
    void initDefaultMusic();
    void back2Main();
    void cleanWithBack2Main();
    bool checkSaveData() const;

    int curSceneID = kNoLevel;
    int townLevel = kTownLevel;
    LoadMode loadMode = LoadMode::NewGame;
    int loadCounter = 0; ///< From 0 to 100; the loading screen shows it.
    int arriveX = 0;
    int arriveY = 0;
    Direction arriveFace{};
    bool rebuildHero = false;
    bool firstEntry = false; ///< The town has not been entered since the boot.
    bool returningAfterDefeat = false;

    // ---- Cut-scene tracks

    void loadTrailers(DataInputStream& stream);
    void initTrailer(int index);
    void logicTrailer();
    void exitTrailer();
    void cleanTrailers();

    std::vector<RefPtr<GameTrailer>> trailers;
    RefPtr<GameTrailer> curTrailer;
    ZObject* trailerCamera = nullptr;
    int trailerClock = 0;

    // ---- Camera

    void adjustCamera();
    void cameraFollowBy(ZObject* target);
    void updateCamare(const ZObject* target);
    Bounds getBoundaryArray(const ZObject* object) const;
    void checkCameraBoundary();
    void adjustLockMapArea();
    void adjustLockScreenArea(int x0, int x1, int y0, int y1);
    void adjustLockScreenMinArea(int x0, int x1, int y0, int y1);
    void setLockScreen(bool locked);
    void setCameraSmoothlyMove(int x);
    void setCameraAutoMove(int speed, int x, int y);
    /// Where a world y, which grows downward, lies on the screen.
    int screenY(int worldY) const { return cameraY - worldY + kScreenHeight; }

    int cameraX = 0;
    int cameraY = 0;
    ZObject* cameraTarget = nullptr;
    Bounds mapArea;
    Bounds lockScreenArea;
    Bounds lockScreenMinArea;
    bool lockScreen = false;
    int edgeBounceCount = 0; ///< The camera holds still while it is above 0.
    struct CameraPan {
        bool smoothMove = false;
        int smoothTargetX = 0;
        int smoothSpeed = 0;
        bool autoMove = false;
        int autoTargetX = 0;
        int autoTargetY = 0;
        int autoSpeed = 0;
    } pan;

    // ---- Hit-stop, the kill-all sequence, the revive blast and the level timer

    void addStaticZObject(int ticks);
    void updateStaticZObject();
    bool isNeedStaticZObject() const;
    void initKillAllZObject();
    void logicKillAllZObject();
    bool checkKillAllZObject(const ZObject& object) const;
    static bool needBeenKilledZObject(const ZObject& object);
    void addKillZObjectEffect();
    void exitKillAllZObject();
    void HurtEnemyOnceWithDamage(int damage);
    void logicTimerCount();

    std::vector<int> hitStops;
    struct KillAll {
        bool killAllRunning = false;
        bool killAllHold = false;
        bool killAllNumbers = false;
        int killAllClock = 0;
        int killAllNumberClock = 0;
    } killAll;

    // ---- Pick-up labels, banners, speech bubbles, captions and dialogs

    void addADropGoods(DropGoods* label);
    void displayADropGoods(const GoodsBase& goods, int count);
    void displayADropWeapon(Weapon& weapon, int count);
    void displayADropProperties(DropKind kind, int value);
    void dealDropGoods();
    void removeADropGoods(DropGoods* label);
    void removeAllDropGoods();
    void logicDropGoods();
    void checkARareEquipDisplay(Weapon& weapon);
    void addARareEquipDisplay(Weapon& weapon);
    void logicRareEquipDisplay();
    void cleanAllRareEquip();
    void createAConvenienceDialog(int id);
    void addAConvenienceDialog(ConveniceDialog* dialog);
    void logicConvenienceDialog();
    void removeAConvenienceDialog(ConveniceDialog* dialog);
    void removeAllConvenienceDialog();
    void addAMessageTips(MessageTips* tip);
    void logicMessageTips();
    void cleanAllMessageTips();
    void setCommonDialog(CommonDialog* dialog);
    CommonDialog* getCommonDialog() const { return commonDialog; }
    void cleanCommonDialog();

    std::vector<RefPtr<DropGoods>> pendingLabels;
    std::vector<RefPtr<DropGoods>> movingLabels;
    int labelClock = 0;
    RefPtr<RareEquipDispaly> rareDisplay;
    std::vector<RefPtr<ConveniceDialog>> pendingPopups;
    std::vector<RefPtr<ConveniceDialog>> shownPopups;
    RefPtr<MessageTipsManager> messageTips;
    RefPtr<CommonDialog> commonDialog;
    DialogKind dialogKind = DialogKind::None;
    int choiceIndex = 0;            ///< The choice dialog that was opened last.
    std::vector<int> chosenOptions; ///< One for each choice dialog, -1 until it is answered.

    // ---- Fades and curtains

    void addScreenCurtain();
    void screenInBlack(bool in, int milliseconds);
    void screenInWhite(bool in, int milliseconds);
    void fadeInAndOutBlack(int inMilliseconds, int outMilliseconds);
    void intoBlackScreen();
    void intoWhiteScreen();
    void outBlackScreen();
    void outWhiteScreen();
    void DownwardScreenCurtain(int height);
    void UpwardScreenCurtain(int height);

    RefPtr<LayerColor> blackLayer;
    RefPtr<LayerColor> whiteLayer;
    RefPtr<LayerColor> curtainTop;
    RefPtr<LayerColor> curtainBottom;
    int blackShown = 0; ///< 1 while the screen is black; a script's fade turns it over.
    int whiteShown = 0;

    // ---- Screen auras

    void addWithScreenBuff(BuffBase* aura);
    BuffBase* getScreenBuff(BuffId id) const;
    int checkScreenBuffLevel(BuffId id) const;
    void cleanWithScreenBuff(BuffId id);
    void cleanWithScreenBuff(BuffBase* aura);
    void cleanAllWithScreenBuff(BuffId id);
    void cleanAllWithScreenBuffExcept();
    void EffectObjWithBuff();
    void checkWithScreenBuff(ZObject& object, BuffId id);
    void addBuffGODSCREATION(BuffBase* buff);
    BuffBase* getBuffGODSCREATION() const { return godsCreation; }
    void cleanBuffGODSCREATION(BuffId id);

    std::vector<RefPtr<BuffBase>> screenAuras;
    RefPtr<BuffBase> godsCreation;

    // ---- Health bars

    void addAttackedMonster(ZObject* monster);
    void cleanAttackedMonster(const ZObject* monster);
    ZObject* getAttackedMonster() const { return attackedMonster; }
    void initZObjectHPBar();
    void exitZObjectHPBar();
    void paintZObjectHPBar();

    RefPtr<ZObject> attackedMonster; ///< The monster whose health the HUD shows.
    std::vector<RefPtr<HealthBar>> hpBarPool;

    // ---- Data that is loaded at boot

    bool loadGlobleRes();
    std::optional<GbkText> getObjectTypeName(int type) const;
    int getObjectMass(const ZObject& object) const;
    std::optional<ParticleItems> getParticlesItems(int id, Direction face) const;
    std::optional<EffectInfos> getEffectItems(int id, Direction face) const;
    std::optional<SummonItems> getSummonItems(int id) const;
    std::optional<BuffItems> getBuffItems(BuffId id) const;
    std::string getVersion() const;
    std::string getChannel() const;
    /// A fresh copy of a row of the dungeon catalogue, or none.
    RefPtr<DuplicateInfos> getDuplicateItems(int id) const;
    std::string getIcon(IconKind kind, int id) const;

    std::unique_ptr<GlobalData> data;

    // ---- Dungeon modes

    Dungeons* getLevelListByMode(DungeonMode mode);
    Dungeons* getCurrentLevelList();
    bool isLevelListExistByMode(DungeonMode mode) const;
    int findDUPPosition(DungeonMode mode, int id) const;
    int getStartDuplicateByMode(DungeonMode mode) const;
    int getEndDuplicateByMode(DungeonMode mode) const;
    void sortWithLockDuplicate(DungeonMode mode);
    void checkUnlockDuplicate(DungeonMode mode);
    void openWithLockDuplicate(DungeonMode mode);
    bool unlockADuplicate(int id);
    void openADuplicate(int id, bool atFront);
    void checkDuplicateWithNewTips(DungeonMode mode);
    void checkCurDuplicateWithNewTips();
    void DisappearDuplicateNewTips();
    void cleanAllDuplicate();
    void initDefaultDUPMode();
    void EnterDuplicate(DuplicateInfos* dungeon);
    void EnterDuplicate(int index);
    int getNeedAdviceEquipMent(int difficulty) const;
    bool CheckEquipmentExist(int difficulty) const;
    void PrepareToUI(MenuTab tab, bool clickSound);
    void PrepareToTower(DungeonMode mode, bool clickSound);
    void PrepareToDuplicate(DungeonMode mode, bool clickSound);
    bool checkSweepRewardList(DungeonMode mode);
    void updateSweepRewardList(DungeonMode mode);
    void AccomplishedSweepRewardList(DungeonMode mode);

    EnumArray<DungeonMode, Dungeons, kDungeonModeCount> dungeonLists;
    DungeonMode curDuplicateMode = DungeonMode::Story;
    DungeonMode pendingDungeonMode = DungeonMode::Story; ///< Chosen in the town, and not entered yet.
    RefPtr<DuplicateInfos> enteredDuplicate;
    int levelMode = 0;      ///< The difficulty of the entered dungeon, from 0 to 2.
    bool onlineRun = false; ///< The tower or compete run was entered with the server's time.
    bool newChapter = false;

    // ---- Daily and event rewards

    void updateDefaultDailyReward(bool reroll);
    bool checkDailyRewardReceiveState(int kind) const;
    void prepareEnterDailyReward(int kind);
    void checkRewardIPhone6();
    void initRewardIPhone6();
    void logicRewardIPhone6();
    void RestoreSMSData();
    void RestoreTeachData();

    std::unique_ptr<RewardState> rewards;

    // ---- The arena and friends (in online/)

    using Players = std::vector<RefPtr<NetObject>>;
    using Friends = std::vector<RefPtr<NetFriend>>;

    Players& getCURPKList();
    /// The current list, whatever is asked for.
    Players& getPKListWithType(ArenaList) { return getCURPKList(); }
    /// A text that is no array of players leaves the list as it is, and gives false.
    bool parsePKList(std::string_view text, bool withOwnRanks);
    /// The same.
    static bool parseFriendList(std::string_view text, Friends& list);
    /// Those who cannot be challenged come last, in reverse.
    static void sortFriendListBYRank(Friends& list, ArenaList key);
    /// Adds the own friend entry to the friend rank list, unless it is there, and sorts the list.
    void addSelfToFriendRanks(ArenaList key);
    void setRandomPKObject(NetObject* who);
    void RandomPKObject(const Players& list);

    // The arena fights and the time-limited runs that are left today.
    int getReceivePKCount() const;
    void setReceivePKCount(int count);
    void addReceivePKCount(int count) { setReceivePKCount(getReceivePKCount() + count); }
    void initReceivePKCount() { setReceivePKCount(0); }
    int getReceiveACTCount() const;
    void setReceiveACTCount(int count);
    void addReceiveACTCount(int count) { setReceiveACTCount(getReceiveACTCount() + count); }
    void initReceiveACTCount() { setReceiveACTCount(0); }

    std::unique_ptr<OnlineState> online;

    // ---- Achievements and analytics

    void checkAchieveAllDuplicateWithMode(DungeonMode mode);
    void checkAchieveCompleteMission();
    void checkAchievePKResult(int result);
    void checkAchieveResumeExploit();
    void checkAchieveExploit(int exploit);
    void checkAchieveFightingValue(int value);
    void checkAchieveHighRankWeapon(const Weapon& weapon);
    void checkAchieveSacrificeWeapon(const Weapon& weapon);
    void checkAchieveCompleteChapter(int difficulty, int chapter);
    void checkAchieveSmeltWeapon(const Weapon& weapon);
    /// Sends the event `name`, or "name_number" when the number is not -1.
    void addATalkingData(std::string_view name, int number = -1);
    void addATalkingDataMission(int missionState, std::string_view name);
    void addATalkingDataWithLevel(int level);

    // ---- Marks that the screens show and the saves keep

    struct NewTips {
        bool bEquipMentNewTips = false;
        bool bGoodsNewTips = false;
        bool bGoodsCommonNewTips = false;
        bool bGoodsRareNewTips = false;
        bool bSacrificeNewTips = false;
        bool bSkillPointNewTips = false;
        bool bMissionControlNewTips = false;
        bool bMissionMainNewTips = false;
        bool bMissionBranchNewTips = false;
        EnumArray<DungeonMode, bool, 5> dungeons{}; ///< The time-limited mode has none.
    } newTips;

    bool hasSacrificeEquipMent = false;
    bool hasAcquireEquipMent = false;
    bool hasTeachingReward = false;
    bool oldUser = false;
    bool heroLevelledUp = false;
    bool titleChanged = false;

    /// What one screen leaves for the next.
    struct {
        Point weaponDetailOrigin;
        bool wearBestRequested = false;
        bool shopOpenedFromTown = false;
        int menuEntry = 0;
    } handOver;

private:
    ZGame();

    void initDlgOpValue();
    void releaseScenery();
    void releaseObjects(bool keepHero);
    void releaseHero();
    void releaseLevelServices();
    void loadObject(DataInputStream& stream, int slot);
    RefPtr<ZObject> adoptHero(ZHero& loaded);
    void checkCameraSmoothlyMove();
    void checkCameraAutoMove();
    void removeABuffAffectZobject(BuffId id);
    void cleanABuffAffectZObject(BuffId id);
};

inline ZGame& world()
{
    return ZGame::sharedZGame();
}

} // namespace game
