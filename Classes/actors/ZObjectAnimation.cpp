/*
 * Keeps an actor's state and its animation in step, and turns key frames into movement, sound and
 * screen effects. A state change goes through enterState, picks an animationId and restarts
 * frameState; updateAnimation then moves frameState along unless the actor is frozen or held by a
 * hit. The key frame checks read currentFrame and hold only on the first tick of a frame, so a
 * frame shown for several ticks acts once. Screen effects are cleared at the next state change at
 * the latest.
 */
#include "actors/ZObject.h"

#include "actors/ActionMap.h"
#include "actors/hero/ZHero.h"
#include "actors/summons/ZSummon.h"
#include "core/audio/MusicInfo.h"
#include "core/effects/GameEffect.h"
#include "core/graphics/XAction.h"
#include "core/graphics/ZAnimation.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr int kUntilRemoved = -1;

// Callers take a negative id to mean that the row has no animation for this state.
int animationFor(int row, ActorState state)
{
    return ZTools::getAni(row, actionColumn(row, toInt(state)));
}

bool isInvisibleStageObject(ClassId id)
{
    return isWithin(id, ClassId::Battle, ClassId::EndlessController) && !isOneOf(id, ClassId::Npc, ClassId::Portal);
}

/// A box of the current frame, placed in the world and mirrored about the actor when it faces left.
Box placedBox(const ZObject& actor, int index)
{
    const AnimationBox box = actor.currentFrame().box(index);
    // Facing left, the far edge of the box becomes its left edge: x 10 with width 30 covers 10 to
    // 40, and mirrored it covers -40 to -10.
    const int dx = actor.facesLeft() ? -box.x - box.width : box.x;
    return {actor.worldX() + dx, actor.groundY() + box.y, box.width, box.height};
}

} // namespace

void ZObject::initAnimation()
{
    if (!isInvisibleStageObject(classId()))
        loadRowAnimations();
    if (isOneOf(row(), kHero0Row, kRival0Row))
        ZAnimation::loadEquipInfo(*this, kHero0Row);
    else if (isOneOf(row(), kHero1Row, kRival1Row))
        ZAnimation::loadEquipInfo(*this, kHero1Row);
    initDefaultState();
}

void ZObject::loadRowAnimations()
{
    const auto& rows = XAction::sharedXAction().rows;
    if (row() < 0 || row() >= std::ssize(rows))
        return;
    for (int id : rows[row()])
        ZAnimation::loadAnimation(*this, id);
}

void ZObject::enterState(ActorState newState)
{
    clearBoolConditions(kConditionOncePerState);
    frameCounter = 0;
    cleanAllGEffect();
    // The old state has to be saved before the next line overwrites it, since doAction goes back
    // to it.
    baseInfo[BaseInfo::PreviousState] = baseInfo[BaseInfo::State];
    baseInfo[BaseInfo::State] = toInt(newState);
    // This only logs: the negative state is already stored and the caller carries on.
    if (toInt(newState) < 0)
        logError("对象状态超过动作列表actionMap[baseInfo[BASEINFO_OBJID]]的长度，请修改 ({}, {})", row(),
                 toInt(newState));
}

void ZObject::restartAnimation()
{
    frameState = {};
    checkAnimation();
    cleanSkill();
}

void ZObject::setState(ActorState newState)
{
    enterState(newState);
    // A scripted action keeps the animation that the script chose.
    if (newState != ActorState::Action) {
        if (const int id = animationFor(row(), newState); id >= 0) {
            animationId = id;
        } else if (dynamic_cast<ZSummon*>(this)) {
            // A summon keeps the animationId it had and plays that animation again from the start.
            logError("animation id out of boundary");
        } else {
            // Other actors are left without an animation. The early return skips restartAnimation,
            // so frameState and the skill stay as they were.
            animationId = XAction::kNoAnimation;
            animation.reset();
            return;
        }
    }
    restartAnimation();
}

void ZObject::setStateWithAnimation(ActorState newState, int column)
{
    enterState(newState);
    animationId = ZTools::getAni(row(), column);
    restartAnimation();
}

void ZObject::checkAnimation()
{
    // A camera anchor on a track has no animation, so this is not always a fault.
    if (animationId < 0)
        logWarning("对象动画数据越界: animation id out of boundary");
    animation = ZAnimation::loadAnimation(*this, animationId);
    if (animation)
        animation->reset(frameState, poses);
    else
        logWarning("animation was been set None");
}

int ZObject::getStateIndexBystid(int column) const
{
    return ZTools::getAni(row(), column) < 0 ? -1 : actionState(row(), column);
}

bool ZObject::hasAnimationFor(ActorState wanted) const
{
    return animationFor(row(), wanted) >= 0;
}

void ZObject::updateAnimation()
{
    // Returning before the counters means that hit freezes do not run down while this status
    // lasts.
    if (status.frozen)
        return;
    // The two freezes run one after the other: 2 victim ticks and 3 attacker ticks take five
    // updates to reach zero.
    if (victimFreezeTicks > 0)
        --victimFreezeTicks;
    else if (attackerFreezeTicks > 0)
        --attackerFreezeTicks;
    // The tick that ends a freeze moves on at once, or the key frame that started it would act again.
    if (animation && !isHeldByHit())
        animation->updateAnimation(frameState, poses);
}

bool ZObject::isActionOver() const
{
    // The start position is also where a new state begins; enterState zeroes frameCounter, so the
    // last test keeps that beginning from passing for the end.
    return frameState.isAtStart() && !isHeldByHit() && frameCounter > 1;
}

void ZObject::whenOver(ActorState next)
{
    if (isActionOver())
        setState(next);
}

void ZObject::doAction()
{
    if (!returnsAfterAction)
        return;
    const bool skipping = world().scriptVar(ScriptVar::Skip) == kSkipping;
    // Skipping does not wait for the animation to end, but needs two different states. If the test
    // fails, the flag stays set for the next call.
    if (skipping ? previousState() != state() : isActionOver()) {
        setState(previousState());
        returnsAfterAction = false;
    }
}

const AnimationAction& ZObject::currentFrame() const
{
    // Static because a reference to it is returned. Without an animation, or an entry for the
    // current action, callers still get a frame to read.
    static const AnimationAction kEmpty;
    const AnimationAction* frame = animation ? animation->findAction(frameState.action) : nullptr;
    return frame ? *frame : kEmpty;
}

int ZObject::getKeyFramePartValue(KeyPart part) const
{
    switch (part) {
    case KeyPart::Particle:
        return currentFrame().keyFrameHigh();
    case KeyPart::Summon:
        return currentFrame().keyFrameMiddle();
    case KeyPart::Kind:
        return currentFrame().keyFrameKind();
    }
    return 0;
}

FrameKind ZObject::frameKind() const
{
    return FrameKind{getKeyFramePartValue(KeyPart::Kind)};
}

HitFrame ZObject::hitFrame() const
{
    const AnimationAction& frame = currentFrame();
    // Hit ids are stored one higher so that 0 can mean none: 8 becomes 7, and 0 becomes -1.
    return {frameKind(), frame.hitIdPlusOne - 1, frame.forwardStep, frame.attackerFreeze, frame.wait, frame.sound};
}

bool ZObject::checkUniqueFrame() const
{
    // A held frame does not advance, so waited could stay at 0 for many ticks; the second test
    // stops the frame from acting on each of them.
    return frameState.waited == 0 && !isHeldByHit();
}

// More than a query: on success it also moves attackBox to the current frame, and so do the
// methods that call it.
bool ZObject::isKeyFrame()
{
    if (!checkUniqueFrame() || frameKind() == FrameKind::None)
        return false;
    checkAttackBox();
    return true;
}

bool ZObject::isAttackFrame()
{
    return isKeyFrame() && currentFrame().hitIdPlusOne != 0;
}

bool ZObject::isParticleKeyFrame() const
{
    return checkUniqueFrame() && getKeyFramePartValue(KeyPart::Particle) != 0;
}

bool ZObject::isSommonKeyFrame() const
{
    return checkUniqueFrame() && getKeyFramePartValue(KeyPart::Summon) != 0;
}

void ZObject::checkAttackBox()
{
    attackBox = placedBox(*this, AnimationAction::kAttackBox);
}

void ZObject::checkCollisionBox()
{
    collisionBox = placedBox(*this, AnimationAction::kBodyBox);
}

void ZObject::checkUNAttackFrame()
{
    if (!isKeyFrame())
        return;
    const FrameKind frame = frameKind();
    // The two hit kinds step forward only while no hit has landed; a Sound frame steps regardless.
    if (frame == FrameKind::Sound || (isOneOf(frame, FrameKind::HitNear, FrameKind::HitInBox) && !hitLanded))
        keyFrameCauseMove(currentFrame().forwardStep);
    else if (frame == FrameKind::EndBoosts)
        world().hero->cleanAllBuff(BuffCleaning::Boosts);
}

void ZObject::checkAudioEffect()
{
    if (classId() == ClassId::Npc && !talkSoundEnabled)
        return;
    if (isKeyFrame() && frameKind() == FrameKind::Sound)
        keyFramePlayEffect(currentFrame().sound);
}

void ZObject::keyFramePlayEffect(int soundId)
{
    if (soundId <= 0)
        return;
    const unsigned handle = playEffect(soundId);
    // Sounds started during Run are not remembered, so stopAllEffects leaves them alone.
    if (gameState != GameState::Run)
        soundHandles.push_back(handle);
}

void ZObject::stopAllEffects()
{
    for (unsigned handle : std::exchange(soundHandles, {}))
        MusicInfo::sharedMusicInfo().stopAEffect(handle);
}

// Preset 0 asks for the current frame's own effect, on its first tick or when a hit has landed;
// any other preset skips that test.
void ZObject::doSpareEffect(int preset)
{
    if (world().curState == GameState::UI || (hasFlag(ActorFlag::Finished) && !effectsAfterDeath))
        return;
    // A hit that has just landed holds the frame already, but this is still its first tick.
    if (preset == 0 && (checkUniqueFrame() || hitLanded))
        preset = currentFrame().screenEffect;
    if (preset != 0)
        GameEffect::sharedGameEffect().createAEffect(preset, screenEffects, kUntilRemoved);
}

void ZObject::dokeyFrame()
{
    doSpareEffect(0);
}

void ZObject::logicGEffect()
{
    if (!screenEffects.empty())
        GameEffect::sharedGameEffect().logicGEffect(screenEffects);
}

void ZObject::cleanAllGEffect()
{
    while (!screenEffects.empty()) {
        GameEffect::sharedGameEffect().removeAEffect(*screenEffects.back());
        screenEffects.pop_back();
    }
}

} // namespace game
