/*
 * Carries the game from one level into the next, spread over the ticks of a loading screen.
 * intoGameLoad notes the level and mode and switches state; doGameLoad then counts up, releasing
 * the old level, reading the new one and preloading forms at fixed counts. When the count is full,
 * doAfterLoadLevel places the hero, resets variables, sets up battle, camera and HUD, and starts
 * the run. loadMode decides throughout whether the live hero is carried over or replaced.
 */
#include "core/world/ZGame.h"

#include "actors/hero/ZHero.h"
#include "actors/stage/ZLevel.h"
#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/data/GameData.h"
#include "core/graphics/ArmatureManager.h"
#include "core/graphics/MapDrawer.h"
#include "core/ids/ActorRow.h"
#include "core/ids/Enum.h"
#include "core/io/DataInputStream.h"
#include "core/script/GameScript.h"
#include "core/tables/RewardManager.h"
#include "core/world/GameLayer.h"
#include "forms/frmManager.h"
#include "forms/hud/frmShelter.h"
#include "platform/base/Failure.h"

namespace game {
namespace {

// The counts of the loading screen at which the work is done.
constexpr int kReleaseAt = 0;
constexpr int kReadAt = 10;
constexpr int kPreloadAt = 90;
// Must stay above the other counts, or the level would start before their work is done.
constexpr int kLoadTicks = 100;

// If either coordinate has this value, the hero stays where the level file puts him.
constexpr int kKeepCoordinate = -1;

constexpr int kGuidedSacrificeDone = 2;

// The order is fixed by the number from checkScreenStartState, which is cast straight to this
// type.
enum class ScreenStart { Clear, Black, White };

Box readArea(DataInputStream& stream)
{
    std::vector<int> values = stream.readIntList();
    // Makes the four reads below valid for a list of any length: 5, 6 becomes 5, 6, 0, 0, and
    // extra values are dropped.
    values.resize(4);
    return {values[0], values[1], values[2], values[3]};
}

const MapName* mapNameOf(int level)
{
    return rowAt(RewardManager::sharedRewardManager()->mapNames, level);
}

} // namespace

void ZGame::intoGameLoad(int level, LoadMode mode)
{
    // Mode and level are stored before the switch because the loading state works from them.
    loadMode = mode;
    curSceneID = level;
    cleanAllRareEquip();
    switchToState(GameState::Loading);
}

void ZGame::send(int level, int x, int y, Direction face)
{
    // Neither the pause menu nor a script's exit ends the endless mode by itself.
    if (fightMode == FightMode::Endless &&
        !isWithin(level, kEndlessRestLevel, kFirstEndlessLevel + kEndlessLevelCount - 1))
        fightMode = FightMode::Normal;
    // The arrival is only noted here; HeroModifyPosition applies it once the new level is read.
    arriveX = x;
    arriveY = y;
    arriveFace = face;
    intoGameLoad(level, LoadMode::KeepHero);
}

void ZGame::Enter2GameModeNormalWithTeach(int heroIndex, int level)
{
    fightMode = FightMode::Normal;
    // Needed before the load, since loadObject keeps the hero whose row equals heroID.
    heroID = heroIndex;
    rebuildHero = true;
    intoGameLoad(level, LoadMode::NewGame);
}

void ZGame::initGameLoad()
{
    logInfo("loading level {}", curSceneID);
    loadCounter = 0;
}

void ZGame::doGameLoad()
{
    if (loadCounter == kReleaseAt) {
        releaseGame();
    } else if (loadCounter == kReadAt) {
        loadLevel(curSceneID);
    } else if (loadCounter == kPreloadAt) {
        ArmatureManager::sharedArmatureManager().load();
        frmManager::sharedfrmManager().LoadForm(FormId::Hud);
        frmManager::sharedfrmManager().LoadForm(FormId::HeroMenu);
    }
    // A failure stops the count, so a level that could not be read is not entered. Otherwise the
    // call that raises 99 to 100 finishes the load.
    if (!platform::failure() && ++loadCounter >= kLoadTicks) {
        doAfterLoadLevel();
        logInfo("level {} is loaded", curSceneID);
    }
}

bool ZGame::loadLevel(int level)
{
    int mapId = 0;
    const bool read = readAsset(fmt::format("sceneInfo/{}.bin", level), [&](DataInputStream& stream) {
        mapId = stream.readInt();
        const int slotCount = stream.readCount(1);
        // Slots from kFirstSpawnSlot on are kept for actors spawned during play, so the file may
        // fill those below it and no more.
        if (slotCount > kFirstSpawnSlot)
            stream.reject("has too many objects");
        for (int slot = 0; slot < slotCount && !stream.failed(); ++slot) {
            // A zero byte marks an empty slot: no data follows, but the slot number is still used
            // up, so the later objects keep theirs.
            if (stream.readByte() != 0)
                loadObject(stream, slot);
        }
        loadTrailers(stream);
        // A non-null hero is not proof enough: with KeepHero he is left from the last level, so he
        // must also have a slot in this one.
        if (!hero || std::ranges::find(objectTable, hero.get(), &RefPtr<ZObject>::get) == objectTable.end())
            stream.reject("has no place for the hero");
        // initScreenState uses the root without a test, so a level lacking one must fail here.
        if (!levelRoot)
            stream.reject("has no root object");
    });
    return read && MapDrawer::sharedMapDrawer().loadMap(*getRootNode(RootLayer::MapBack),
                                                        *getRootNode(RootLayer::MapFront), mapId);
}

void ZGame::loadObject(DataInputStream& stream, int slot)
{
    // The four parts are read in file order and in full before anything is judged, which leaves
    // the stream at the next object.
    const std::vector<int> info = stream.readIntList();
    const Box area = readArea(stream);
    const std::vector<int> properties = stream.readIntList();
    std::vector<GameScript> scripts = readScripts(stream);
    if (info.empty())
        stream.reject("has an object without a class");
    if (stream.failed())
        return;

    // The first number is the class, which is why an empty list was rejected above.
    RefPtr<ZObject> object = produceActor(ClassId{info.front()});
    object->area = area;
    // Has to come before the checks below, which ask the object for its class and row.
    object->initBaseInfo(info);
    // A hero's row picks one of the two heroes, and a rival's one of their mirrors, whose tables are read at once.
    const bool mirror = isWithin(object->classId(), ClassId::MirrorHero0, ClassId::MirrorHero1);
    if ((object->classId() == ClassId::Hero && !isWithin(object->row(), kHero0Row, kHero1Row)) ||
        (mirror && !isWithin(object->row(), kRival0Row, kRival1Row))) {
        stream.reject("has a hero of neither kind");
        return;
    }
    object->initProperty(properties);
    object->scripts.all = std::move(scripts);

    switch (object->classId()) {
    case ClassId::Hero:
        // A level file can hold both heroes. The one not being played is dropped here, before it
        // gets a slot.
        if (object->row() != heroID)
            return;
        // From here object may be the live hero instead of the loaded one, so the animation and
        // the slot below go to him.
        object = adoptHero(static_cast<ZHero&>(*object));
        break;
    case ClassId::LevelRoot:
        levelRoot = static_cast<ZLevel*>(object.get());
        levelRoot->checkMainCastle();
        break;
    case ClassId::EndlessController:
        endlessController = object;
        break;
    case ClassId::MirrorHero0:
    case ClassId::MirrorHero1:
        // As with the hero, just the mirror of the chosen rival is kept.
        if (object->row() != rivalSelector)
            return;
        pkRival = object;
        object->activateMyself();
        break;
    default:
        break;
    }
    object->initAnimation();
    objectTable[slot] = object;
}

/// The hero who plays this level: the one from its file, or the live one in that one's place.
RefPtr<ZObject> ZGame::adoptHero(ZHero& loaded)
{
    // Without a live hero there is nothing to keep, so KeepHero then falls back to the loaded one.
    if (loadMode == LoadMode::KeepHero && hero) {
        // A throw or a scripted walk aims at places of the last level.
        hero->launch.reset();
        hero->pushBack.reset();
        hero->autoWalk = {};
        // The loaded hero serves as a marker here: his place, facing and scale are copied, and
        // then he is let go.
        hero->setWorldX(loaded.worldX());
        hero->setWorldY(loaded.worldY());
        hero->setFacing(loaded.facing());
        hero->debuffScalePercent = loaded.debuffScalePercent;
    } else {
        releaseHero();
        hero = &loaded;
    }
    return hero;
}

void ZGame::doAfterLoadLevel()
{
    // Comes first, because the variables, battle setup and camera below rely on the hero being in
    // his final place and state.
    if (loadMode == LoadMode::KeepHero)
        HeroModifyPosition();
    else
        RestoreGameData();
    initSystemVariable(loadMode == LoadMode::NewGame);

    initBattle();
    initZObjectHPBar();
    adjustLockMapArea();
    cameraFollowBy(hero);
    initScreenState();

    showForm(FormId::Hud);
    // From here frmShelter::Instance is used without a null test, so the HUD form has to be up by
    // now.
    frmShelter::Instance->DisableShelter();
    frmShelter::Instance->showLevelLow();
    initDefaultMapName();
    initDefaultMusic();

    // Comes before prepareForGameRun, which runs the layers that are on the stack after this
    // switch.
    switchToState(GameState::Run);
    prepareForGameRun();
    if (curSceneID == kTutorialLevel)
        showForm(FormId::PictureScene);

    addATalkingData("关卡开始", curSceneID);
    SMSInfo::sharedSMSInfo().addAStartLevel(std::to_string(curSceneID));
}

void ZGame::HeroModifyPosition()
{
    // Both coordinates must be given: x 300 with y -1 moves nothing.
    if (arriveX != kKeepCoordinate && arriveY != kKeepCoordinate) {
        hero->setWorldX(arriveX);
        hero->setWorldY(arriveY);
    }
    if (arriveFace != Direction::None)
        hero->setFacing(arriveFace);
    hero->progress.bBossAddHPTeachingAcomplished = false;
    hero->progress.bBossAddABTeachingAcomplished = false;
    hero->progress.bBossAddDITeachingAcomplished = false;
}

void ZGame::initSystemVariable(bool newGame)
{
    for (std::size_t i = 0; i < scriptVars.size(); ++i) {
        // The kind decides how long a variable lives: one level, one game, or beyond both if it
        // matches neither kind.
        if (scriptVarKinds[i] == kResetEachLevel || (scriptVarKinds[i] == kResetAtNewGame && newGame))
            scriptVars[i] = 0;
    }

    const bool inTown = curSceneID == kTownLevel;
    // This and the settings below must follow the loop, which could wipe them.
    setScriptVar(ScriptVar::FixedDamage, kNoFixedDamage);
    setScriptVar(ScriptVar::HeroId, heroID);
    if (hasSacrificeEquipMent)
        setScriptVar(ScriptVar::GuidedSacrifice, kGuidedSacrificeDone);
    // firstEntry is raised by loadGlobleRes and lowered here, so without a new game the first
    // arrival in town counts once.
    if (loadMode == LoadMode::NewGame || (firstEntry && inTown)) {
        setScriptVar(ScriptVar::FirstEntry, 1);
        firstEntry = false;
    }
    // The exchange stands first in the condition, so the flag is used up even when the hero
    // arrives somewhere other than town.
    if (std::exchange(returningAfterDefeat, false) && inTown)
        setScriptVar(ScriptVar::ReturnedAfterDefeat, kScriptVarDone);
    setScriptVar(ScriptVar::BlessingOn, hero->blessing.bHasStrengthAttribute);
    // Reads progress variables and sets others from them, so it has to run after the reset.
    initDefaultDUPMode();
}

void ZGame::prepareForGameRun()
{
    initRewardIPhone6();
    hero->checkLimitionBuff();
    // One tick ahead, so that the first frame already shows the level.
    for (const RefPtr<GameLayer>& layer : std::vector(gameLayerStack)) {
        layer->logic();
        clearAllNode();
        layer->paint();
    }
}

void ZGame::initScreenState()
{
    const ScreenStart start{levelRoot->checkScreenStartState()};
    blackShown = start == ScreenStart::Black;
    whiteShown = start == ScreenStart::White;
    // Both covers are lifted before the wanted one is put on, so one from the last level does not
    // linger.
    outBlackScreen();
    outWhiteScreen();
    if (blackShown)
        intoBlackScreen();
    if (whiteShown)
        intoWhiteScreen();
}

void ZGame::initDefaultMapName()
{
    if (const MapName* row = mapNameOf(curSceneID))
        frmShelter::Instance->showCommonMapName(row->name);
}

void ZGame::initDefaultMusic()
{
    const MapName* row = mapNameOf(curSceneID);
    // A level without a row gets 0, and then no music is started here.
    musicID = row ? row->musicId : 0;
    if (musicID > 0)
        MusicInfo::sharedMusicInfo().playMusic(SoundKind::Music, musicID);
}

} // namespace game
