/*
 * Turns preset numbers into flashes, shakes, zooms and slow motion. A recipe becomes a request,
 * held both by its owner's list and by the one group of its category, so that several owners can
 * share a single shake or zoom. Owners count their requests down through `logicGEffect`; `update`
 * advances the flashes and `paint` draws them, while screen actions move the layers for shakes and
 * zooms. Finished groups are only marked as done, and `cleanEffect` takes them out.
 */
#include "core/effects/GameEffect.h"

#include "actors/ZObject.h"
#include "core/SharedInstance.h"
#include "core/effects/ScreenActions.h"
#include "core/world/ZGame.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"

#include <algorithm>
#include <ranges>

namespace game {
namespace {

using enum EffectPreset;

// About nine hours. Shakes and zooms are meant to end when their last request leaves, not when the
// action's time is up.
constexpr float kEndlessSeconds = 32767;
constexpr int kStrongestShake = 15;
constexpr float kSlowTimeScale = 0.5f;
/// By the tick of a flash.
constexpr std::array<std::uint8_t, 7> kFlashOpacities{0, 127, 255, 204, 153, 102, 51};
constexpr int kFlashTicks = kFlashOpacities.size();

/// The map's front layer stays still.
constexpr RootLayer kMovedLayers[] = {RootLayer::MapBack,     RootLayer::Auras,     RootLayer::Actors,
                                      RootLayer::WorldSpare,  RootLayer::Particles, RootLayer::BuffNames,
                                      RootLayer::WorldEffects};

// One line of the preset table. `endedBy` is the preset that ends this one; where it is empty, it
// equals no preset, so a flash cannot be ended by number.
struct Recipe {
    EffectPreset preset;
    EffectCategory category;
    std::optional<EffectPreset> endedBy{};
    int flashes = 0;
    int strength = 0;
    float scaleDelta = 0;

    // Slow motion and flashes ignore the ticks that the caller asks for: the first lasts until it
    // is ended, the second until its flashes are done.
    bool isTimed() const { return isOneOf(category, EffectCategory::Shake, EffectCategory::Zoom); }
};

constexpr Recipe kRecipes[] = {
    {.preset = Flash, .category = EffectCategory::Flash, .flashes = 1},
    {.preset = TripleFlash, .category = EffectCategory::Flash, .flashes = 3},
    {.preset = LightShake, .category = EffectCategory::Shake, .endedBy = EndLightShake, .strength = 3},
    {.preset = MediumShake, .category = EffectCategory::Shake, .endedBy = EndMediumShake, .strength = 5},
    {.preset = StrongShake, .category = EffectCategory::Shake, .endedBy = EndStrongShake, .strength = 9},
    {.preset = SlowMotion, .category = EffectCategory::SlowMotion, .endedBy = EndSlowMotion},
    {.preset = ZoomIn, .category = EffectCategory::Zoom, .endedBy = EndZoomIn, .scaleDelta = 0.5f},
    {.preset = ZoomOut, .category = EffectCategory::Zoom, .endedBy = EndZoomOut, .scaleDelta = -0.1f},
};

RefPtr<BaseEffect> makeRequest(const Recipe& recipe, int ticks)
{
    RefPtr<BaseEffect> request = makeRef<BaseEffect>();
    request->category = recipe.category;
    // Both flash presets become the same kind and differ only in `flashesWanted`.
    request->kind = recipe.category == EffectCategory::Flash ? Flash : recipe.preset;
    request->remainingTicks = recipe.isTimed() ? ticks : BaseEffect::kUntimed;
    request->strengthX = request->strengthY = recipe.strength;
    request->flashesWanted = recipe.flashes;
    request->scaleDelta = recipe.scaleDelta;
    return request;
}

ZoomAction::Mode zoomModeOf(const BaseEffect& request)
{
    return request.kind == ZoomOut ? ZoomAction::Mode::Out : ZoomAction::Mode::In;
}

// Adds the shakes up for each axis, with a ceiling: a light and a medium one give 3 + 5 = 8, two
// strong ones 15 instead of 18.
Point totalStrength(const EffectRequests& shakes)
{
    int x = 0;
    int y = 0;
    for (const BaseEffect* shake : shakes) {
        x = std::min(x + shake->strengthX, kStrongestShake);
        y = std::min(y + shake->strengthY, kStrongestShake);
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The action runs on the effect layer but acts on all the moved layers, so that they shift
// together. It gets the group and its targets before it starts.
void runOnWorld(ScreenAction& action, GEffect& group)
{
    action.group = &group;
    for (RootLayer layer : kMovedLayers)
        action.addTargetNode(world().getRootNode(layer));
    world().effectLayer->runAction(&action);
}

void setTimeScale(float scale)
{
    platform::Director::shared().scheduler().setTimeScale(scale);
}

// Accepts null. The actions stop first, since one still running could move the node again after
// the reset.
void putBack(Node* node)
{
    if (!node)
        return;
    node->stopAllActions();
    node->setPosition({});
    node->setAnchor({});
    node->setScale(1);
}

} // namespace

GameEffect::GameEffect() = default;
GameEffect::~GameEffect() = default;

GameEffect& GameEffect::sharedGameEffect()
{
    return SharedInstance<GameEffect>::get();
}

void GameEffect::purgeGameEffect()
{
    SharedInstance<GameEffect>::purge();
}

// `owner` keeps the request so that it can be counted down or ended later. An end preset touches
// only this owner's requests, except `EndActorEffects`, which goes through all actors. A number
// that matches no recipe falls through the loop.
void GameEffect::createAEffect(int preset, EffectRequests& owner, int ticks)
{
    const EffectPreset wanted{preset};
    if (wanted == EndActorEffects) {
        for (ZObject* actor : world().actorList)
            actor->cleanAllGEffect();
    }
    for (const Recipe& recipe : kRecipes) {
        if (recipe.endedBy == wanted) {
            endKind(recipe.preset, owner);
        } else if (recipe.preset == wanted) {
            // A refused request does not enter the owner's list. So when two actors ask for slow
            // motion, only the first holds it, and only the first can end it.
            if (const RefPtr<BaseEffect> request = makeRequest(recipe, ticks); addAEffect(*request))
                owner.push_back(request);
        }
    }
}

void GameEffect::endKind(EffectPreset kind, EffectRequests& owner)
{
    // Backwards, so that erasing an entry does not shift those still to be visited. The request
    // leaves its group while the owner's list still holds it, and the list lets go last.
    for (auto i = std::ssize(owner) - 1; i >= 0; --i) {
        if (owner[i]->kind == kind) {
            removeAEffect(*owner[i]);
            owner.erase(owner.begin() + i);
        }
    }
}

// Joins the running group of the category or starts one. Gives false for a flash or slow motion
// while one is running, as these do not stack.
bool GameEffect::addAEffect(BaseEffect& request)
{
    // Without this, a request could join a group that is already done, for example slow motion
    // asked for right after its end, and vanish with it.
    cleanEffect();
    GEffect* group = checkGEffect(request);
    if (!group) {
        startGroup(request);
    } else if (request.category == EffectCategory::Shake) {
        group->requests.emplace_back(&request);
        // The group may have just lost its last request, which set the duration to 0; the new one
        // keeps the shake going.
        m_shake->setDuration(kEndlessSeconds);
        m_shake->strength = totalStrength(group->requests);
    } else if (request.category == EffectCategory::Zoom) {
        group->requests.emplace_back(&request);
        m_zoom->setDuration(kEndlessSeconds);
        // Zooms do not add up: the latest request decides the direction and the scale.
        m_zoom->setScale(zoomModeOf(request), request.scaleDelta, request.scaleDelta);
    } else {
        return false;
    }
    return true;
}

// Call it only when the category has no group, or there would be two. A flash needs nothing beyond
// its group, because `update` and `paint` work from the request list.
void GameEffect::startGroup(BaseEffect& request)
{
    GEffect& group = *m_groups.emplace_back(makeRef<GEffect>(request.category));
    group.requests.emplace_back(&request);
    if (request.category == EffectCategory::Shake) {
        m_shake = ShakeAction::createWithStrength(kEndlessSeconds, static_cast<float>(request.strengthX),
                                                  static_cast<float>(request.strengthY));
        runOnWorld(*m_shake, group);
    } else if (request.category == EffectCategory::Zoom) {
        m_zoom = ZoomAction::create(kEndlessSeconds, zoomModeOf(request), request.scaleDelta);
        runOnWorld(*m_zoom, group);
    } else if (request.category == EffectCategory::SlowMotion) {
        setTimeScale(kSlowTimeScale);
    }
}

// Does nothing when the group is already gone, so an owner may end a request that outlived its
// effect.
void GameEffect::removeAEffect(BaseEffect& request)
{
    cleanEffect();
    GEffect* group = checkGEffect(request);
    if (!group)
        return;
    switch (group->category) {
    case EffectCategory::Shake:
        std::erase(group->requests, &request);
        // Other owners may still want the shake; only the last one to leave cuts its time to 0.
        m_shake->setDuration(group->requests.empty() ? 0 : kEndlessSeconds);
        break;
    case EffectCategory::Zoom:
        std::erase(group->requests, &request);
        // The last zoom to leave makes the action go back instead of stopping it where it is.
        if (group->requests.empty())
            m_zoom->setScale(ZoomAction::Mode::Back, 0, 0);
        else
            m_zoom->setDuration(kEndlessSeconds);
        break;
    case EffectCategory::SlowMotion:
        // The group never has a second request, so normal speed can return at once, without a
        // check for others.
        setTimeScale(1);
        group->done = true;
        break;
    // A flash is not cut short: it stays until `update` has counted its flashes.
    case EffectCategory::Flash:
        break;
    }
}

void GameEffect::logicGEffect(EffectRequests& owner)
{
    // Over a copy, because one expiry takes every request of its kind out of the list.
    const EffectRequests requests = owner;
    for (BaseEffect* next : requests | std::views::reverse) {
        BaseEffect& request = *next;
        // The end comes one call after the count reaches 0: with 2 ticks the calls give 1, then 0,
        // and the third ends it. With 0 the first call ends it, and a negative count never
        // expires.
        if (request.remainingTicks > 0)
            --request.remainingTicks;
        else if (request.remainingTicks == 0)
            endKind(request.kind, owner);
    }
}

void GameEffect::update()
{
    for (GEffect* group : m_groups) {
        if (group->category != EffectCategory::Flash)
            continue;
        for (BaseEffect* flash : group->requests) {
            // Tested before the tick is counted. A single flash has its seventh tick in the
            // seventh update, which makes `flashesDone` 1, and the eighth update marks the group;
            // a triple flash takes 22 updates.
            group->done |= flash->flashesDone >= flash->flashesWanted;
            if (++flash->ticks % kFlashTicks == 0)
                ++flash->flashesDone;
        }
    }
    cleanEffect();
}

void GameEffect::paint() const
{
    for (const GEffect* group : m_groups) {
        if (group->category != EffectCategory::Flash)
            continue;
        for (const BaseEffect* flash : group->requests) {
            // The tick runs on through all the flashes, and the remainder picks the step: tick 9
            // of a triple flash is step 2 of the second, at full white.
            const std::uint8_t opacity = kFlashOpacities[flash->ticks % kFlashTicks];
            if (opacity == 0)
                continue;
            // Twice the screen, so that no shake or zoom shows its edge.
            LayerColor* white = LayerColor::create({255, 255, 255}, opacity);
            white->setContentSize({2 * kScreenWidth, 2 * kScreenHeight});
            white->setPosition(static_cast<float>(world().cameraX - kScreenWidth / 2),
                               static_cast<float>(world().cameraY - kScreenHeight / 2));
            world().getRootNode(RootLayer::WorldEffects)->addChild(white);
        }
    }
}

// Drops the groups only. Requests that owners still hold live on, without effect.
void GameEffect::cleanEffect()
{
    std::erase_if(m_groups, [](const GEffect* group) { return group->done; });
}

// The first match is the only one, because a group is started only when this gives null.
GEffect* GameEffect::checkGEffect(const BaseEffect& request) const
{
    for (GEffect* group : m_groups) {
        if (group->category == request.category)
            return group;
    }
    return nullptr;
}

// The owners' lists are left alone; ending their requests later finds no group and does nothing.
// The time scale is reset whether or not slow motion was on.
void GameEffect::stopAllEffect()
{
    m_groups.clear();
    m_shake.reset();
    m_zoom.reset();
    setTimeScale(1);
    // The next shake or zoom starts from the effect layer's place and scale, so that goes back too.
    putBack(world().effectLayer);
    for (RootLayer layer : kMovedLayers)
        putBack(world().getRootNode(layer));
}

} // namespace game
