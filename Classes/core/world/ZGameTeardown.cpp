/*
 * Takes a game apart to three depths. releaseGame clears a level and keeps the hero unless a
 * rebuild was asked for, back2Main also drops the hero and the state of the run, and destoryGame
 * goes on to the scene, the registries and the game itself. All three follow the same order:
 * cleanGame, scenery, objects, hero, level services. A new step belongs in the shared method of
 * that group, so that each path gets it.
 */
#include "core/world/ZGame.h"

#include "actors/buffs/BuffSystem.h"
#include "actors/hero/ZHero.h"
#include "actors/particles/MParticles.h"
#include "actors/particles/ParticleGroup.h"
#include "actors/particles/ZParticle.h"
#include "actors/summons/MZSummon.h"
#include "core/audio/MusicInfo.h"
#include "core/effects/GameEffect.h"
#include "core/graphics/AniManager.h"
#include "core/graphics/ArmatureManager.h"
#include "core/graphics/MapDrawer.h"
#include "core/graphics/ZAnimation.h"
#include "core/input/RockerHandler.h"
#include "core/items/GoodsSystem.h"
#include "core/items/MerchantSystem.h"
#include "core/items/MissionGroupManager.h"
#include "core/items/MissionSystem.h"
#include "core/items/SkillSystem.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/script/ScriptSystem.h"
#include "core/script/SelectedDialogSystem.h"
#include "core/tables/RewardManager.h"
#include "core/text/FontManager.h"
#include "core/world/RewardState.h"
#include "forms/frmManager.h"
#include "forms/frmStencil.h"
#include "forms/hud/frmShelter.h"
#include "online/OnlineState.h"
#include "platform/armature/ArmatureRegistry.h"
#include "platform/scene/Director.h"
#include "platform/scene/TextureCache.h"

namespace game {
namespace {

void purgeEngineData()
{
    // Layouts need nothing: the reader keeps none, and the cached ones outlast a level.
    platform::ArmatureRegistry::shared().purge();
}

// The buff, effect and armature registries are also purged by releaseLevelServices, which
// destoryGame calls earlier, so their purge has to bear being repeated.
void purgeRegistries()
{
    GameEffect::purgeGameEffect();
    MapDrawer::pureMapDrawer();
    AniManager::purgeAniManager();
    SkillSystem::purgeSkillSystem();
    MissionGroupManager::purgeMissionGroupManager();
    ZParticleFactory::purgeZParticleFactory();
    MParticles::purgeParticles();
    MZSummon::purgeMZSummon();
    MerchantSystem::purgeMerchantSystem();
    SelectedDialogSystem::purgeSelectedDialogSystem();
    FontManager::purgeFontManager();
    WeaponSystem::purgeWeaponSystem();
    ArmatureManager::purgeArmatureManager();
    GoodsSystem::purgeGoodsSystem();
    BuffSystem::purgeBuffSystem();
    frmStencil::purgeFrmStencil();
    frmManager::purgefrmManager();
    RewardManager::purgeRewardManager();
    RockerHandler::purgeRockerHandler();
    ParticleGroup::purgeParticleGroup();
}

} // namespace

// Resets what a level leaves in the game object itself. With `keepLabels`, which destoryGame
// passes as true, the rare equipment, the dropped goods and the pending labels are left alone.
void ZGame::cleanGame(bool keepLabels)
{
    cleanAllWithScreenBuffExcept();
    hitStops.clear();
    cleanTrailers();
    cleanActorShell();
    attackedMonster.reset();
    cleanCommonDialog();
    cleanAllMessageTips();
    removeAllConvenienceDialog();
    if (!keepLabels) {
        cleanAllRareEquip();
        removeAllDropGoods();
        pendingLabels.clear();
    }
    dialogKind = DialogKind::None;
    online->opponentCacheUses = 0;
    lockScreen = false;
    cameraX = 0;
    cameraY = 0;
    // None of these would ever end without the level that started it.
    pan = {};
    edgeBounceCount = 0;
    // The exchange resets the whole sequence and tells whether it was running. Only then is the
    // hero enabled, to match the DisableHero of initKillAllZObject; without it the hero would stay
    // disabled, as exitKillAllZObject is never reached.
    if (std::exchange(killAll, {}).killAllRunning)
        EnableHero();
}

void ZGame::releaseGame()
{
    cleanGame(false);
    releaseScenery();
    releaseObjects(true);
    // Reading the request also clears it, so one request rebuilds the hero once.
    if (std::exchange(rebuildHero, false))
        releaseHero();
    releaseLevelServices();
}

void ZGame::back2Main()
{
    returningAfterDefeat = false;
    // Halts the event countdown: logicRewardIPhone6 does nothing until initRewardIPhone6 sets this
    // again.
    rewards->eventRewardRunning = false;
    if (frmShelter::Instance)
        frmShelter::Instance->hideFuryEFF();
    // Whatever still shows belongs to the game that ends here, and reads its hero; only the overlay outlasts it.
    frmManager::sharedfrmManager().closeAllBut(FormId::Overlay);
    cleanWithBack2Main();
    cleanGame(false);
    releaseScenery();
    releaseObjects(false);
    releaseHero();
    releaseLevelServices();
}

// Puts the run's own state back to its start, so that the next game does not inherit the level,
// the play clock or the entered dungeon.
void ZGame::cleanWithBack2Main()
{
    levelMode = 0;
    curSceneID = kTownLevel;
    playClock = 0;
    // Only the two goods marks are carried over. Each mark not named here falls back to its
    // default.
    newTips = {.bGoodsCommonNewTips = newTips.bGoodsCommonNewTips, .bGoodsRareNewTips = newTips.bGoodsRareNewTips};
    cleanAllDuplicate();
    enteredDuplicate.reset();
}

void ZGame::destoryGame()
{
    // world() is asked for only after this check, so a call without a game does nothing.
    if (!exists())
        return;
    ZGame& game = world();
    game.cleanGame(true);
    // Without their `exit`, which would bring the HUD back into a scene that is gone.
    game.gameLayerStack.clear();
    game.releaseScenery();
    game.releaseObjects(false);
    game.releaseHero();
    game.releaseLevelServices();
    closeForm(FormId::Overlay);

    // Forms and actors reach for the registries as they die, so the scene goes first.
    platform::Director::shared().runScene(nullptr);
    // What the scene left in the pool has to go while the registries still stand. The second drain
    // does the same for the purges, before the game itself goes.
    platform::drainFramePool();
    purgeRegistries();
    platform::drainFramePool();
    // `game` refers to the object given up here, so nothing below may use it.
    pureZGame();
    MissionSystem::purgeMissionSystem();
    ScriptSystem::purgeScriptSystem();
    // These two hold nothing of a level, but a process that launches the game again must find them fresh.
    GameRecord::purgeGameRecord();
    MusicInfo::pureMusicInfo();
    purgeEngineData();
}

void ZGame::releaseScenery()
{
    if (gameManager)
        MapDrawer::sharedMapDrawer().release(*getRootNode(RootLayer::MapBack), *getRootNode(RootLayer::MapFront));
    frmManager::sharedfrmManager().UNLoadForm(FormId::Hud);
    frmManager::sharedfrmManager().UNLoadForm(FormId::HeroMenu);
    AniManager::sharedAniManager().Clean();
    MZSummon::sharedMZSummon().Clean();
    ZAnimation::release();
    ZAnimation::clearVarry();
}

void ZGame::releaseObjects(bool keepHero)
{
    for (int slot = kObjectSlotCount - 1; slot >= 0; --slot) {
        // This reference keeps the object alive until the end of the pass, even if its own
        // cleaning empties the slot.
        const RefPtr<ZObject> object = objectTable[slot];
        if (!object)
            continue;
        // A kept hero gets only CleanMySelf, the others a full Clean. The slot is emptied in both
        // cases, and the hero lives on through `hero`.
        if (keepHero && object->row() == heroID)
            object->CleanMySelf();
        else
            object->Clean();
        objectTable[slot].reset();
    }
    // These point at objects of the level, so they are dropped together with the table.
    cameraTarget = trailerCamera = pkRival = endlessController = nullptr;
    levelRoot = nullptr;
}

// Does nothing without a hero, so it can be called again after the hero is gone.
void ZGame::releaseHero()
{
    if (!hero)
        return;
    hero->CleanMySelf();
    hero->Clean();
    hero.reset();
}

void ZGame::releaseLevelServices()
{
    // Running particles, effects and scripts are stopped first, while the registries they use
    // still exist.
    ParticleGroup::sharedParticleGroup().cleanAllParticle(kLiveParticleLists);
    GameEffect::sharedGameEffect().stopAllEffect();
    ScriptSystem::sharedScriptSystem().Clean();

    BuffSystem::purgeBuffSystem();
    GameEffect::purgeGameEffect();
    ArmatureManager::purgeArmatureManager();
    // Comes after the purges above, because a texture can only count as unused once its holders
    // have let go of it.
    platform::TextureCache::shared().removeUnused();
    logDebug("The texture cache holds {} textures", platform::TextureCache::shared().size());
    purgeEngineData();
}

} // namespace game
