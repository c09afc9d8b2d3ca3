/*
 * Owns the single world object and its stack of state layers, and looks up or empties the root
 * nodes they draw on. `turnToState` puts a layer on top of those that run, while `switchToState`
 * ends them first. Taking a layer off does not change `curState`.
 */
#include "core/world/ZGame.h"

#include "actors/hero/ZHero.h"
#include "core/app/GameManager.h"
#include "core/data/GlobalData.h"
#include "core/input/GameControl.h"
#include "core/input/KeyCondition.h"
#include "core/notices/RareEquipDispaly.h"
#include "core/text/MessageTips.h"
#include "core/world/GameLayer.h"
#include "core/world/RewardState.h"
#include "online/OnlineState.h"
#include "platform/base/Immortal.h"

namespace game {
namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr float kSkillPreviewScale = 0.5f;

std::unique_ptr<ZGame>& instance()
{
    return platform::immortal<std::unique_ptr<ZGame>>();
}

RefPtr<LayerColor> makeHiddenCover(Color color)
{
    RefPtr<LayerColor> cover = LayerColor::create(color);
    cover->setVisible(false);
    return cover;
}

// Every state must lie between these two in the enumeration to be accepted. One added inside the
// range also needs a row in `kLayerFactories`, or `turnToState` would stack a null layer.
bool isGameState(GameState state)
{
    return isWithin(state, GameState::MainMenu, GameState::Pause);
}

} // namespace

// Nothing made here may call `world()`: the instance is stored only after the constructor returns,
// so the call would start building another.
ZGame::ZGame()
    : keyCondition(KeyCondition::create()), gameControl(GameControl::create()), skillPreviewLayer(Layer::create()),
      effectLayer(Layer::create()), rareDisplay(RareEquipDispaly::create()), messageTips(makeRef<MessageTipsManager>()),
      blackLayer(makeHiddenCover(kBlack)), whiteLayer(makeHiddenCover(kWhite)), curtainTop(makeHiddenCover(kBlack)),
      curtainBottom(makeHiddenCover(kBlack)), data(std::make_unique<GlobalData>()),
      rewards(std::make_unique<RewardState>()), online(std::make_unique<OnlineState>())
{
    skillPreviewLayer->setAnchor({0, 0});
    skillPreviewLayer->setScale(kSkillPreviewScale);
}

// Defined here because the header only declares the types behind the `unique_ptr` members, and
// deleting them needs the full types.
ZGame::~ZGame() = default;

ZGame& ZGame::sharedZGame()
{
    if (!instance())
        instance().reset(new ZGame);
    return *instance();
}

// Lets teardown code ask without creating a world, which `sharedZGame` would do after `pureZGame`.
bool ZGame::exists()
{
    return instance() != nullptr;
}

void ZGame::pureZGame()
{
    instance().reset();
}

void ZGame::turnToState(GameState state)
{
    if (!isGameState(state))
        return logError("there is no game state {}", toInt(state));
    prevState = curState;
    const RefPtr<GameLayer> layer = GameLayer::create(state);
    curState = state;
    addAGameLayer(layer);
}

void ZGame::addAGameLayer(GameLayer* layer)
{
    gameLayerStack.emplace_back(layer);
}

void ZGame::removeAGameLayer(GameState state)
{
    const auto found = std::ranges::find(gameLayerStack, state, &GameLayer::getState);
    if (found == gameLayerStack.end())
        return;
    // Keeps the layer alive through `exit`, since it may be removed from within its own `logic`.
    // It is off the stack by then, so a nested removal cannot find it again.
    const RefPtr<GameLayer> layer = *found;
    gameLayerStack.erase(found);
    layer->exit();
}

void ZGame::removeAllGameLayer()
{
    // The stack is emptied before the first `exit`, so layers added or removed meanwhile do not
    // disturb the loop.
    for (const RefPtr<GameLayer>& layer : std::exchange(gameLayerStack, {}))
        layer->exit();
}

void ZGame::switchToState(GameState state)
{
    // An unknown state is refused, and the game would stand still without its layers.
    if (isGameState(state))
        removeAllGameLayer();
    turnToState(state);
}

Node* ZGame::getRootNode(RootLayer layer) const
{
    if (!gameManager || !isWithin(toInt(layer), 0, kRootLayerCount - 1))
        return nullptr;
    const std::optional<RootLayer> parent = parentOf(layer);
    // A nested layer is found by climbing to the outermost one and coming back down, with each
    // layer's number as its tag.
    return (parent ? getRootNode(*parent) : gameManager)->childByTag(toInt(layer));
}

void ZGame::clearAllNode()
{
    using enum RootLayer;
    for (RootLayer map : {MapBack, MapFront}) {
        for (Node* batch : getRootNode(map)->children())
            batch->removeAllChildren();
    }
    // Without clean-up: the same nodes come back on this tick, and their actions go on.
    for (RootLayer root : {Auras, Actors, WorldSpare, WorldEffects, InterfaceSpare})
        getRootNode(root)->removeAllChildren(false);
}

void ZGame::addGameControl(Node& parent)
{
    parent.addChild(gameControl);
}

void ZGame::EnableHero()
{
    gameControl->EnableControlHero();
}

void ZGame::DisableHero()
{
    gameControl->DisableControlHero();
}

void ZGame::ResetHeroEnable()
{
    gameControl->clearControlHero();
}

void ZGame::setNeedTeaching(bool needed)
{
    tutorialPending = needed;
    tutorialMode = needed;
}

int ZGame::scriptVar(ScriptVar variable) const
{
    // A negative number becomes a huge index, so the one comparison with the size refuses both
    // ends.
    const auto index = static_cast<std::size_t>(variable);
    return index < scriptVars.size() ? scriptVars[index] : 0;
}

void ZGame::setScriptVar(ScriptVar variable, int value)
{
    const auto index = static_cast<std::size_t>(variable);
    if (index < scriptVars.size())
        scriptVars[index] = value;
}

} // namespace game
