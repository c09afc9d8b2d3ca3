/*
 * Runs the conditions that an actor carries for a while, and the way they look: timed effects,
 * fury, the blessing and the rings on the ground. The first three each have a way in, a tick and a
 * way out, and the attributes are calculated anew when one of them begins or ends. Fury borrows a
 * timed effect for some actors and takes it off again at its end. A showing guide halts the
 * countdown of effects and of fury, while the blessing has a pause flag of its own. Rings are
 * built from tables, turned by one call and placed by another.
 */
#include "actors/ZObject.h"

#include "actors/SpawnRecords.h"
#include "actors/ZAuraMatrix.h"
#include "actors/particles/ZParticle.h"
#include "core/audio/MusicInfo.h"
#include "core/input/KeyCondition.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/scene/Layer.h"

#include <algorithm>

namespace game {
namespace {

constexpr EnumArray<TimedEffect, int, 5> kTimedEffectLooks{{-1, 3, 4, 5, 6}};

constexpr int kFuryTicks = 400;
constexpr int kFuryHitStopTicks = 40;
constexpr std::uint8_t kFuryVeilOpacity = 190;
constexpr int kFuryVeilZOrder = 100;

constexpr int kStandardBlessingTicks = 12000;
constexpr int kBlessingsUntilPermanent = 10;

constexpr Size kScreenSize{kScreenWidth, kScreenHeight};
constexpr Point kScreenCentre{kScreenWidth / 2.0f, kScreenHeight / 2.0f};
// Squashes a circle until it lies flat on the ground.
constexpr Point kGroundScale{0.8f, 0.2f};

bool isGuideShowing()
{
    return world().keyCondition && world().keyCondition->active;
}

/// Leaves the attributes to the caller.
void dropTimedEffect(ZObject& actor, TimedEffect id)
{
    actor.timedEffectOn[id] = false;
    actor.cleanEFParticleList(id);
    std::erase_if(actor.timedEffects, [&](const ZObject::ZEffect& effect) { return effect.id == id; });
}

template <class Test>
void removeTimedEffectsIf(ZObject& actor, Test test)
{
    // The loop walks a copy, because `dropTimedEffect` erases from the actor's own list and would
    // invalidate the iterators.
    const std::vector effects = actor.timedEffects;
    for (const ZObject::ZEffect& effect : effects) {
        if (test(effect))
            dropTimedEffect(actor, effect.id);
    }
    // One calculation serves however many effects went, and none is made when the test matched
    // nothing.
    if (actor.timedEffects.size() != effects.size())
        actor.updateAllAttribute();
}

// A hero and its rival share one effect. An actor of another row can still be in fury, only
// without a timed effect.
std::optional<TimedEffect> furyEffectOf(int row)
{
    if (isOneOf(row, kHero0Row, kRival0Row))
        return TimedEffect::Hero0Fury;
    if (isOneOf(row, kHero1Row, kRival1Row))
        return TimedEffect::Hero1Fury;
    return std::nullopt;
}

void centreOnView(LayerColor& veil)
{
    // Half a screen back on both axes: the veil is twice the screen's size, so this leaves half a
    // screen to spare on each side.
    veil.setPosition(static_cast<float>(world().cameraX) - kScreenCentre.x,
                     static_cast<float>(world().cameraY) - kScreenCentre.y);
}

void refuseFury(const ZObject& actor, const GbkText& reason)
{
    // Actors other than the hero are refused without sound or text.
    if (!actor.isHero())
        return;
    playEffect(Sound::Refusal);
    if (frmShelter::Instance)
        frmShelter::Instance->showText(reason);
}

template <class Change>
void showingFightingValue(Change change)
{
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->checkFightingValueBegin();
    // The change has to run between the two calls, so that the overlay can compare before and
    // after. It also runs when there is no overlay.
    change();
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->checkFightingValueEnd();
}

template <class Visit>
void forEachRing(ZObject& actor, Visit visit)
{
    std::ranges::for_each(actor.auras.own, visit);
    std::ranges::for_each(actor.auras.temporary, visit);
}

} // namespace

// ---- Timed effects

int ZObject::getItemIDWithEffectID(TimedEffect id)
{
    return kTimedEffectLooks[id];
}

void ZObject::createAZEffect(TimedEffect id, int ticks)
{
    addAZEffect({id, ticks, ticks});
}

void ZObject::addAZEffect(const ZEffect& effect)
{
    // Removal comes first, so that a repeated effect starts over with its new ticks instead of
    // stacking. Done later, it would also end the particle that is created below.
    removeAZEffect(effect.id);
    if (effect.id != TimedEffect::None) {
        // An effect without a look still counts; it merely shows no particle.
        if (const std::optional<EffectInfos> look = world().getEffectItems(getItemIDWithEffectID(effect.id), facing()))
            createParticleAsEffect(*look);
    }
    timedEffects.push_back(effect);
    // Before the bit is set: nothing can be taken off an invincible actor.
    if (effect.id == TimedEffect::Invincibility)
        cleanAllBuff(BuffCleaning::Cure);
    timedEffectOn[effect.id] = true;
    // The removal above may have calculated the attributes without this effect, so they are needed
    // again now that its bit is set.
    updateAllAttribute();
}

void ZObject::removeAZEffect(TimedEffect id)
{
    removeTimedEffectsIf(*this, [&](const ZEffect& effect) { return effect.id == id; });
}

void ZObject::removeAllZEffect()
{
    removeTimedEffectsIf(*this, [](const ZEffect&) { return true; });
}

void ZObject::logicZEffect()
{
    if (isGuideShowing())
        return;
    for (ZEffect& effect : timedEffects)
        --effect.ticksLeft;
    // Effects that run out on the same tick leave together. One created with 400 ticks goes on the
    // 400th call that isn't held up by the guide.
    removeTimedEffectsIf(*this, [](const ZEffect& effect) { return effect.ticksLeft <= 0; });
}

void ZObject::cleanEFParticleList(TimedEffect id)
{
    endParticlesIf(effectParticles, [&](const ZParticle& particle) { return particle.timedEffect == id; });
}

// ---- Fury

void ZObject::prepareFury()
{
    if (fury.on)
        return;
    // Only a full gauge will do; a value of `kMaxFury - 1` is refused.
    if (fury.value < kMaxFury)
        return refuseFury(*this, "怒气不足"_gbk);
    if (!canBeFury())
        return refuseFury(*this, "暂时不能进入觉醒"_gbk);
    playEffect(Sound::FuryStarts);
    intoFuryState();
    if (KeyCondition* guide = world().keyCondition) {
        guide->hitKeyConditionsBegin(GuideStep::Fury);
        guide->paused = false;
    }
}

void ZObject::intoFuryState()
{
    if (fury.on)
        return;
    cleanAllBuff(BuffCleaning::Resistance);
    // The buffs' changes are lifted before the attributes are calculated with fury on, and laid on
    // the new values afterwards. Otherwise they would be mixed into the calculation.
    removeAllBuffAffect();
    fury.on = true;
    fury.ticks = kFuryTicks;
    updateAllAttribute();
    addAllBuffAffect();
    setState(ActorState::Stand);

    // Twice the screen's size, so that no shake or zoom shows its edge.
    fury.layer = LayerColor::create({0, 0, 0}, kFuryVeilOpacity);
    fury.layer->setContentSize({2 * kScreenSize.width, 2 * kScreenSize.height});
    centreOnView(*fury.layer);
    world().getRootNode(RootLayer::MapBack)->addChild(fury.layer, kFuryVeilZOrder);

    // Lasts as long as the fury itself; `exitFurySystem` takes it off when the fury is cut short.
    if (const std::optional<TimedEffect> effect = furyEffectOf(row()))
        createAZEffect(*effect, kFuryTicks);
    world().addStaticZObject(kFuryHitStopTicks);
}

void ZObject::logicFurySystem()
{
    if (!fury.on)
        return;
    // Before the guide's check, so that the veil keeps up with the camera even while the countdown
    // stands still.
    updateFuryState();
    if (isGuideShowing())
        return;
    if (fury.ticks < 2)
        return exitFurySystem();
    --fury.ticks;
    // The gauge empties in step with the ticks: with 200 of 400 left it stands at half of
    // `kMaxFury`. Multiplying first keeps the integer division from giving 0.
    fury.value = fury.ticks * kMaxFury / kFuryTicks;
}

void ZObject::updateFuryState()
{
    if (fury.layer && isWithin(classId(), ClassId::Hero, ClassId::MirrorHero1))
        centreOnView(*fury.layer);
}

void ZObject::exitFurySystem()
{
    if (!fury.on)
        return;
    fury.ticks = 0;
    // Cleared before the attributes are calculated, so that they come out without fury.
    fury.on = false;
    fury.value = 0;
    updateAllAttribute();
    exitFuryState();
    // On death `removeAllZEffect` has already run, so this finds nothing and causes no further
    // calculation.
    if (const std::optional<TimedEffect> effect = furyEffectOf(row()))
        removeAZEffect(*effect);
}

void ZObject::exitFuryState()
{
    // The field is emptied first, while the local reference keeps the veil alive until it has left
    // its parent. Without a veil nothing happens.
    if (const RefPtr<LayerColor> veil = std::exchange(fury.layer, nullptr))
        veil->removeFromParent();
}

// ---- The blessing

void ZObject::intoStrengthenAttribute(bool standard, int ticks)
{
    blessing.bHasStrengthAttribute = true;
    blessing.paused = false;
    // Given ticks win over the standard length: 600 with `standard` gives 600, 0 with `standard`
    // gives 12000, and 0 without it keeps what is left.
    if (ticks != 0)
        blessing.mStrengthAttributeCount = ticks;
    else if (standard)
        blessing.mStrengthAttributeCount = kStandardBlessingTicks;
    // From the tenth purchase on, this flag also stops the countdown in
    // `updateStrengthenAttribute`.
    if (blessing.mStrengthAttributeBuyCount >= kBlessingsUntilPermanent)
        blessing.bNeedHideAttributeCount = true;
    showingFightingValue([&] {
        // The maxima must be raised before health and mana are filled up to them. A dead actor
        // gets no health.
        refreshAttributes();
        addfullHP(false);
        addfullMP();
    });
}

void ZObject::updateStrengthenAttribute()
{
    const bool runsDown = blessing.bHasStrengthAttribute && !blessing.bNeedHideAttributeCount && !blessing.paused;
    // The count goes down only when `runsDown` holds, as the right-hand side is skipped otherwise.
    if (runsDown && --blessing.mStrengthAttributeCount <= 0) {
        exitStrengthenAttribute();
        if (frmPromptTips::mInstance)
            frmPromptTips::mInstance->showText("女神护佑的效果消散了，尝试一下重新祈祷吧！", Color{255, 255, 255});
    }
    // Written after the expiry check, so that scripts see the end of the blessing on the same
    // tick.
    world().setScriptVar(ScriptVar::BlessingOn, blessing.bHasStrengthAttribute);
}

void ZObject::exitStrengthenAttribute()
{
    showingFightingValue([&] {
        blessing.mStrengthAttributeCount = 0;
        blessing.bHasStrengthAttribute = false;
        blessing.paused = false;
        refreshAttributes();
    });
}

// ---- Rings on the ground

Node& ZObject::auraNode()
{
    if (!auras.node) {
        auras.node = Node::create();
        auras.node->setContentSize(kScreenSize);
        auras.node->setAnchor({0.5f, 0.5f});
        // The plane is squashed and not the rings, so a ring turns as a full circle and is
        // flattened afterwards.
        auras.node->setScale(kGroundScale.x, kGroundScale.y);
    }
    return *auras.node;
}

void ZObject::initMatrix()
{
    const RewardManager& tables = *RewardManager::sharedRewardManager();
    const MatrixGroup* group = rowAt(tables.matrixGroups, auras.group);
    if (!group)
        return;
    for (int matrix : group->matrices) {
        const MatrixData* data = rowAt(tables.matrices, matrix);
        if (!data)
            continue;
        ZAuraMatrix* ring = ZAuraMatrix::create(fmt::format("pic/Matrix/{}.png", data->picture));
        ring->setScale(data->scale);
        ring->setBlend(platform::Blend::Screen);
        ring->anticlockwise = data->direction == 1;
        ring->degreesPerTick = data->degreesPerTick;
        // Rings are appended to those already there; a second call would double them.
        auras.own.emplace_back(ring);
    }
}

void ZObject::updateAllAuraMatrix()
{
    forEachRing(*this, [](ZAuraMatrix* ring) { ring->turn(); });
}

void ZObject::drawAllAuraMatrix()
{
    if (auras.own.empty() && auras.temporary.empty())
        return;
    Node& plane = auraNode();
    world().getRootNode(RootLayer::Auras)->addChild(&plane);
    // Without clean-up: a warning's ring goes on fading.
    plane.removeAllChildren(false);
    plane.setPosition(static_cast<float>(worldX()), static_cast<float>(world().screenY(worldY())));
    forEachRing(*this, [&](ZAuraMatrix* ring) {
        // The middle of the plane, which is as large as the screen and anchored at its centre, so
        // the rings lie around the actor's position.
        ring->setPosition(kScreenCentre);
        ring->setRotation(static_cast<float>(ring->angle));
        plane.addChild(ring);
    });
}

void ZObject::cleanAllAuraMatrix()
{
    // The actor's own rings stay; only the temporary ones go.
    auras.temporary.clear();
}

} // namespace game
