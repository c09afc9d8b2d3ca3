/*
 * Boots the game behind a loading screen, then drives its ticks. init builds the root layers and
 * captions and schedules paint, which during the boot only calls loadGloableResources, one count
 * per tick, until finishBoot opens the main menu and clears m_booting. From then on paint advances
 * the play clock, the music and the layers of the game-state stack, in stack order; touches go to
 * the same layers. A reported platform failure halts both modes.
 */
#include "core/app/GameManager.h"

#include "actors/hero/ZHero.h"
#include "core/app/BootSteps.h"
#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/save/GameRecord.h"
#include "core/text/FontManager.h"
#include "core/world/GameLayer.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "platform/base/Failure.h"
#include "platform/scene/Label.h"

namespace game {
namespace {

constexpr int kBootTicks = 100;

// Each is its label's z-order too.
constexpr int kCaptionTag = 5000;
constexpr int kAdviceTag = 5001;
constexpr int kCounterTag = 10003;
constexpr float kCaptionSize = 20;
constexpr float kCounterSize = 26;
constexpr Point kCaptionAt{400, 260};
constexpr Point kAdviceAt{400, 240};
constexpr Point kCounterAt{710, 25};

std::string counterText(int percent)
{
    return fmt::format("Loading...{}%", percent);
}

} // namespace

platform::Scene* GameManager::scene()
{
    auto* scene = platform::Scene::create();
    scene->addChild(create());
    return scene;
}

GameManager* GameManager::create()
{
    auto* manager = makeParked<GameManager>();
    manager->init();
    return manager;
}

// Clears the global pointer only if it still names this manager, as a newer one may have put
// itself there in init.
GameManager::~GameManager()
{
    if (ZGame::exists() && world().gameManager == this)
        world().gameManager = nullptr;
}

void GameManager::init()
{
    world().gameManager = this;
    addRootLayers();
    addCaption("正在开启通往佐拉德大陆的大门，请稍候……", kCaptionSize, kCaptionAt, kCaptionTag);
    addCaption("优化建议：清除手机后台软件，可以获得更佳的游戏体验！", kCaptionSize, kAdviceAt, kAdviceTag);
    m_loadingLabel = addCaption(counterText(0), kCounterSize, kCounterAt, kCounterTag);
    schedule("paint", kTickSeconds, [this](float seconds) { paint(seconds); });
    setTouchEnabled(true);
    world().addScreenCurtain();
    world().addGameControl(*this);
}

void GameManager::addRootLayers()
{
    // Walks the tags upwards, so a layer's parent needs a lower tag than the layer to be there
    // when the child is added.
    for (int tag = 0; tag < kRootLayerCount; ++tag) {
        const std::optional<RootLayer> parent = parentOf(RootLayer{tag});
        (parent ? world().getRootNode(*parent) : this)->addChild(Layer::create(), 0, tag);
    }
}

Label* GameManager::addCaption(std::string_view text, float fontSize, Point position, int tag)
{
    Label* label = Label::create(text, kGameFont, fontSize);
    label->setPosition(position);
    addChild(label, tag, tag);
    return label;
}

void GameManager::loadGloableResources()
{
    // Tries the current count before raising it, and a failure leaves both the count and the label
    // as they were. Count 0 is tried first, then the label shows 1%; count 99 is the last and
    // leads to finishBoot.
    runBootStep(m_bootCounter);
    if (platform::failure())
        return;
    if (++m_bootCounter < kBootTicks)
        m_loadingLabel->setText(counterText(m_bootCounter));
    else
        finishBoot();
}

void GameManager::finishBoot()
{
    MusicInfo::sharedMusicInfo().loadMusic();
    MusicInfo::sharedMusicInfo().setMusicOn(SMSInfo::sharedSMSInfo().isMusicOn());
    world().turnToState(GameState::MainMenu);
    showForm(FormId::MainMenu);
    showForm(FormId::Overlay);
    m_booting = false;
    logInfo("the main menu is up");
    for (int tag : {kCaptionTag, kAdviceTag, kCounterTag})
        removeChildByTag(tag);
    // The member holds a reference of its own, so removing the child alone would keep the label
    // alive.
    m_loadingLabel.reset();
}

void GameManager::paint(float seconds)
{
    if (platform::failure())
        return;
    if (m_booting)
        return loadGloableResources();

    // For a measure of the tick rate from outside.
    if (++m_tickCount % kTicksPerCountLine == 0)
        logInfo("{} ticks since the boot", m_tickCount);
    ZGame& game = world();
    calculateGameTime();
    MusicInfo::sharedMusicInfo().update(seconds);
    // A layer's logic may replace the stack. The new layer then first runs on the next tick.
    for (std::size_t i = 0; i < game.gameLayerStack.size(); ++i) {
        // Held by a counted reference, since the layer's own logic can drop it from the stack
        // while it still runs.
        const RefPtr<GameLayer> layer = game.gameLayerStack[i];
        game.tickingState = layer->getState();
        layer->logic();
        // Checked after the logic, so a layer whose logic has moved the game to another state is
        // not painted.
        if (game.tickingState == game.curState) {
            game.clearAllNode();
            layer->paint();
        }
    }
    game.getRootNode(RootLayer::World)->setPosition({-game.cameraX, 0});
    // A save that could not be read or written is told as soon as the screen is free for it.
    GameRecord::sharedGameRecord().tellPlayer();
}

void GameManager::calculateGameTime()
{
    ZGame& game = world();
    if (!isOneOf(game.curState, GameState::Run, GameState::UI, GameState::Shopping))
        return;
    ++game.playClock;
    if (game.hero)
        ++game.hero->progress.gamePlayingCount;
}

bool GameManager::touchBegan(const platform::Touch& touch)
{
    // Iterates over a copy, because a handler may change the stack and so invalidate the loop's
    // iterators; the copy also keeps the layers alive.
    for (const RefPtr<GameLayer>& layer : std::vector(world().gameLayerStack))
        layer->pointerPressed(touch.location.x, touch.location.y);
    return true;
}

void GameManager::touchEnded(const platform::Touch& touch)
{
    for (const RefPtr<GameLayer>& layer : std::vector(world().gameLayerStack))
        layer->pointerReleased(touch.location.x, touch.location.y);
}

} // namespace game
