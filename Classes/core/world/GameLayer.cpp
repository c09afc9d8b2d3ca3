/*
 * Implements the game states as layers that start, step, draw and end. The layers hold almost no
 * data and work on the shared world instead: `logic` decides what moves, and `paint` what is
 * attached to the root layers for this tick. `stepWorld` and `paintWorld` keep the common
 * sequences in one place, so the states differ mainly in which of them they call.
 * `GameLayer::create` picks the class from a table and runs its `init` before the caller gets the
 * layer.
 */
#include "core/world/GameLayer.h"

#include "actors/buffs/BuffSystem.h"
#include "actors/hero/ZHero.h"
#include "actors/particles/ParticleGroup.h"
#include "core/audio/MusicInfo.h"
#include "core/effects/GameEffect.h"
#include "core/graphics/AniManager.h"
#include "core/graphics/MapDrawer.h"
#include "core/graphics/PrimitivesNode.h"
#include "core/input/KeyCondition.h"
#include "core/input/RockerHandler.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

void pauseBuffsAndParticles()
{
    BuffSystem::sharedBuffSystem().onPause();
    ParticleGroup::sharedParticleGroup().onPause(kLiveParticleLists);
}

// `GameUI` and `GamePause` pause these on entry and do not resume them on exit. That is left to
// the state that follows, so `GameRun` and `GameTrailerRun` call this in their `init`.
void resumeBuffsAndParticles()
{
    BuffSystem::sharedBuffSystem().onResume();
    ParticleGroup::sharedParticleGroup().onResume(kLiveParticleLists);
}

// `GameRun` and `GameShopping` count the hit-stops down, while the trailer and the view spot leave
// the counters as they are.
enum class HitStops { Hold, CountDown };

/// What every state does in which the world moves.
void stepWorld(HitStops hitStops)
{
    ZGame& game = world();
    game.logicDropGoods();
    game.adjustCamera();
    game.updateDynamicList();
    AniManager::sharedAniManager().logic();
    ParticleGroup::sharedParticleGroup().logic();
    if (hitStops == HitStops::CountDown)
        game.updateStaticZObject();
    // Passes `Run` whichever state is active, so that actors behave in a cut-scene or a shop as
    // they do in play.
    game.logicObjWithState(GameState::Run);
    GameEffect::sharedGameEffect().update();
}

// Hiding skips only the painting. `stepWorld` still advances `AniManager`, so its animations go on
// unseen during a trailer.
enum class OneShots { Hidden, Shown };

// Has to run on every tick in which the world should be seen, because `clearAllNode` empties the
// root layers in between.
void paintWorld(OneShots oneShots = OneShots::Shown)
{
    ZGame& game = world();
    MapDrawer::sharedMapDrawer().paint(*game.getRootNode(RootLayer::MapBack), *game.getRootNode(RootLayer::MapFront),
                                       game.cameraX, game.cameraY);
    game.paintObjWithState(GameState::Run, *game.getRootNode(RootLayer::Actors));
    game.paintZObjectHPBar();
    if (oneShots == OneShots::Shown)
        AniManager::sharedAniManager().paint();
    GameEffect::sharedGameEffect().paint();
}

class GameMainMenu : public GameLayer {
    void init() override
    {
        world().musicID = kMenuMusic;
        MusicInfo::sharedMusicInfo().playMusic(SoundKind::Music, kMenuMusic);
    }
    void logic() override { AniManager::sharedAniManager().logic(); }
};

class GameLoading : public GameLayer {
    void init() override
    {
        // The overlay may not exist, and its arrow and timer belong to the level that is being
        // left.
        if (frmPromptTips* overlay = frmPromptTips::mInstance) {
            overlay->endArrow();
            overlay->endTimerCount();
        }
        world().initGameLoad();
        closeForm(FormId::Hud);
        showForm(FormId::Loading);
    }
    void logic() override { world().doGameLoad(); }
    // Closing the form here rather than at the end of the load covers every way out of the state.
    void exit() override { closeForm(FormId::Loading); }
};

class GameRun : public GameLayer {
    void init() override
    {
        RockerHandler::sharedRockerHandler().start();
        m_debugShapes = PrimitivesNode::create();
        resumeBuffsAndParticles();
        // Drops a direction that was still held when another state took over, so the hero does not
        // start walking by himself.
        if (ZHero* hero = world().hero) {
            hero->setPressLeft(false);
            hero->setPressRight(false);
        }
        if (frmShelter::Instance)
            frmShelter::Instance->EnableShelter();
        if (frmPromptTips::mInstance)
            frmPromptTips::mInstance->visualConvenience();
    }

    void logic() override
    {
        ZGame& game = world();
        // Skips the whole step, timer included, but `paint` still runs, so a paused world stays on
        // the screen.
        if (game.keyCondition->paused || game.worldPaused)
            return;
        game.logicKillAllZObject();
        stepWorld(HitStops::CountDown);
        game.logicConvenienceDialog();
        game.logicTimerCount();
    }

    void paint() override
    {
        // Attached again on each paint, since `clearAllNode` takes the children off this root
        // layer.
        world().getRootNode(RootLayer::WorldEffects)->addChild(m_debugShapes);
        paintWorld();
    }

    void exit() override
    {
        RockerHandler::sharedRockerHandler().stop();
        // The node itself goes with the layer: a script can end this state and still have it painted once.
        m_debugShapes->removeFromParent();
        if (frmShelter::Instance)
            frmShelter::Instance->DisableShelter();
        if (frmPromptTips::mInstance)
            frmPromptTips::mInstance->hideConvenience();
    }

    void pointerPressed(float x, float) override
    {
        // The left half belongs to the joystick.
        if (x > kScreenWidth / 2 && world().hero)
            world().hero->checkPressAttack();
    }

    // Does not look at the side, as a touch that began on the right half may end on the left and
    // must still stop the attack.
    void pointerReleased(float, float) override
    {
        if (world().hero)
            world().hero->setPressAttack(false);
    }

    RefPtr<Node> m_debugShapes;
};

class GameTrailerRun : public GameLayer {
    void init() override { resumeBuffsAndParticles(); }
    void logic() override
    {
        // The track goes first, so the world step of the same tick already works with what it set.
        world().logicTrailer();
        stepWorld(HitStops::Hold);
    }
    void paint() override { paintWorld(OneShots::Hidden); }
    void exit() override { world().exitTrailer(); }
};

// Has no `logic`, so the world stands still behind the dialog and is only drawn. With
// `DialogKind::None` no form opens.
class GameScriptDialog : public GameLayer {
    void init() override
    {
        if (world().dialogKind == DialogKind::Story)
            showForm(FormId::StoryDialog);
        else if (world().dialogKind == DialogKind::Plain)
            showForm(FormId::PlainStoryDialog);
    }
    void paint() override { paintWorld(); }
};

class GameSelectDialog : public GameLayer {
    void init() override { showForm(FormId::Choice); }
    void paint() override { paintWorld(); }
};

class GameScriptViewSpot : public GameLayer {
    void logic() override
    {
        stepWorld(HitStops::Hold);
        world().logicConvenienceDialog();
    }
    void paint() override { paintWorld(); }
};

/// Paints nothing, so the world disappears with the tick's `clearAllNode`.
class GameUI : public GameLayer {
    void init() override
    {
        pauseBuffsAndParticles();
        // Detached without clean-up, so the hero's running actions are not thrown away while the
        // menu is open.
        if (world().hero)
            world().hero->removeFromParent(false);
        if (frmShelter* hud = frmShelter::Instance) {
            hud->onPause();
            hud->setVisible(false);
        }
        if (frmPromptTips::mInstance)
            frmPromptTips::mInstance->onPause();
    }

    // The pick-up labels go on moving while the rest of the world stands still.
    void logic() override { world().logicDropGoods(); }

    void exit() override
    {
        if (frmShelter* hud = frmShelter::Instance) {
            // The HUD is set up again while still hidden, so that it reappears with what changed
            // in the menus.
            hud->initForm({});
            hud->onResume();
            hud->setVisible(true);
        }
        if (frmPromptTips::mInstance)
            frmPromptTips::mInstance->onResume();
    }
};

// Unlike `GameUI`, this keeps the world moving and visible. The kill-all sequence and the level
// timer stand still, as only `GameRun` advances them.
class GameShopping : public GameLayer {
    void logic() override
    {
        stepWorld(HitStops::CountDown);
        world().logicConvenienceDialog();
    }
    void paint() override { paintWorld(); }
};

class GamePause : public GameLayer {
    void init() override { pauseBuffsAndParticles(); }
    void logic() override { world().logicDropGoods(); }
    void paint() override { paintWorld(); }
};

template <class State>
RefPtr<GameLayer> make()
{
    return makeRef<State>();
}

constexpr std::pair<GameState, RefPtr<GameLayer> (*)()> kLayerFactories[] = {
    {GameState::MainMenu, make<GameMainMenu>},
    {GameState::Loading, make<GameLoading>},
    {GameState::Run, make<GameRun>},
    {GameState::TrailerRun, make<GameTrailerRun>},
    {GameState::ScriptDialog, make<GameScriptDialog>},
    {GameState::SelectDialog, make<GameSelectDialog>},
    {GameState::ScriptViewSpot, make<GameScriptViewSpot>},
    {GameState::UI, make<GameUI>},
    {GameState::Shopping, make<GameShopping>},
    {GameState::Pause, make<GamePause>},
};

} // namespace

RefPtr<GameLayer> GameLayer::create(GameState state)
{
    for (const auto& [candidate, factory] : kLayerFactories) {
        if (candidate == state) {
            RefPtr<GameLayer> layer = factory();
            layer->setState(state);
            // The state number is set before this, so `init` can read it. The layer is not on the
            // stack yet at this point, and `curState` still names the state before.
            layer->init();
            return layer;
        }
    }
    return nullptr;
}

} // namespace game
