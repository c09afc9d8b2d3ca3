/*
 * Runs the particles that actors fire: a particle system in the scene with its hit boxes, screen
 * effects and sounds. initWithFile starts all of this from the public fields and takes a snapshot
 * of the owner, from which attacks are calculated. At each tick the base logic() places the attack
 * box, looks for the end of the system and runs the screen effects; the moving classes then move,
 * test the living space and strike opponents. Death is only a flag at first, and discard() cuts
 * the ties to scene and actors later.
 */
#include "actors/particles/ZParticle.h"

#include "actors/Targets.h"
#include "actors/ZObject.h"
#include "actors/particles/EmitterFile.h"
#include "core/audio/MusicInfo.h"
#include "core/effects/GameEffect.h"
#include "core/graphics/ZAnimation.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Layer.h"
#include "platform/scene/TextureCache.h"

#include <algorithm>

namespace game {
namespace {

// Where a particle may be, in points from the camera.
constexpr Box kLivingSpace{-200, -300, 1200, 900};
// How far from the anchor's ground line a victim may stand, in points.
constexpr int kLaneDepth = 39;
constexpr float kHalfTurnDegrees = 180;

int screenEffectTicks(int code)
{
    using namespace emitterfile;
    // The leading digit picks the length, and a digit other than the two named ones leaves the
    // effect untimed.
    switch (code / kLengthUnit % 10) {
    case kShortLengthDigit:
        return kShortEffectTicks;
    case kLongLengthDigit:
        return kLongEffectTicks;
    default:
        return BaseEffect::kUntimed;
    }
}

} // namespace

// ---- Life

void ZParticle::initWithFile(const std::string& file, ZObject& owner, ZObject* target, int offsetX, int offsetY)
{
    using Positioning = ParticleSystem::Positioning;
    m_system = ParticleSystem::create(file);
    m_system->setPositioning(emitter.grouped ? Positioning::Grouped : Positioning::Relative);
    if (emitter.rotatesWithFacing && owner.facesLeft())
        m_system->setRotation(kHalfTurnDegrees);
    // Both values may have been set before the system existed, when they could only be stored, so
    // they are applied now.
    setTexture(m_iconName);
    setDuration(m_durationTicks);

    m_owner = &owner;
    m_target = target;
    m_snapshot = makeRef<ZObject>();
    m_snapshot->copyFromHost(owner);
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    // With mirrorsOffset, an anchor at 500 and an offset of 30 give x 470 for an owner that faces
    // left.
    moveTo(anchorX + (mirrorsOffset && owner.facesLeft() ? -offsetX : offsetX), anchorY + offsetY);

    joinScene();
    joinOwner();
    // The hit boxes are loaded with the snapshot, so this has to come after copyFromHost.
    checkAnimation();
    initAllEffect();
}

void ZParticle::joinScene()
{
    const ZGame& game = world();
    gameState = game.curState == GameState::UI ? GameState::UI : GameState::Run;
    const bool previewed = gameState == GameState::UI && game.skillPreviewLayer;
    (previewed ? game.skillPreviewLayer.get() : game.getRootNode(RootLayer::Particles))->addChild(m_system);
}

void ZParticle::joinOwner()
{
    if (buffId != BuffId::None)
        m_owner->buffParticles.emplace_back(this);
    if (const Skill* skill = m_owner->currentSkill; skill && skill->type == SkillType::Auxiliary) {
        auxiliarySkillId = skill->id;
        m_owner->auxiliaryParticles.emplace_back(this);
    }
    if (timedEffect != TimedEffect::None)
        m_owner->effectParticles.emplace_back(this);
}

void ZParticle::discard()
{
    m_dead = true;
    cleanAllEffect();
    if (m_system)
        m_system->removeFromParent();
    // The spawn point becomes free again when its particle goes.
    if (m_relative && m_relative->classId() == ClassId::SpawnPoint)
        m_relative->occupied = false;
    // The owner's lists hold references to this particle and are reached through m_owner, so they
    // are cleared before it is let go.
    if (m_owner) {
        for (auto* list : {&m_owner->buffParticles, &m_owner->effectParticles, &m_owner->auxiliaryParticles})
            std::erase(*list, this);
    }
    m_relative.reset();
    m_owner.reset();
    m_target.reset();
}

void ZParticle::logic()
{
    // The subclasses call this before they move, so the attack box lies where the particle stood
    // at the end of its last tick.
    checkAttackBox();
    checkExcuteOver();
    logicGEffect();
}

void ZParticle::checkExcuteOver()
{
    if (!m_system->isOver())
        return;
    // ParticleGroup does not tick a dead particle again, so the follow-up is fired once. Death by
    // a hit or by leaving the living space does not fire it.
    m_dead = true;
    std::erase(m_owner->buffParticles, this);
    m_snapshot->fireParticle(emitter.followUpId);
}

void ZParticle::checkDeadOutOfScreen()
{
    // With the camera at x 1000, a particle lives from x 800 to 2000.
    if (!emitter.staysOffScreen && !kLivingSpace.contains(x - world().cameraX, y - world().cameraY))
        m_dead = true;
}

// ---- Look and place

void ZParticle::setDuration(int ticks)
{
    m_durationTicks = ticks;
    // The cast keeps parts of a second, and kOwnDuration leaves the system's own length alone.
    if (m_system && ticks != kOwnDuration)
        m_system->setDuration(static_cast<float>(ticks) / kTicksPerSecond);
}

void ZParticle::setTexture(const std::string& iconName)
{
    m_iconName = iconName;
    if (!m_system || iconName.empty())
        return;
    if (Texture* icon = platform::TextureCache::shared().load("icon/buff/" + iconName))
        m_system->setTexture(icon);
}

void ZParticle::setXYRelativeObj(ZObject& anchor)
{
    m_relative = &anchor;
    // The position is copied, so the anchor stays put when the actor walks on.
    anchorX = anchor.worldX();
    anchorY = anchor.worldY();
    mirrorsOffset = true;
}

void ZParticle::moveTo(int worldX, int worldY)
{
    x = worldX;
    y = worldY;
    m_system->setPosition(pointAt(x, world().screenY(y)));
}

void ZParticle::follow(const ZObject& actor)
{
    // The offset changes sides with the actor's facing at each call, whatever mirrorsOffset says.
    moveTo(actor.worldX() + (actor.facesLeft() ? -m_offsetX : m_offsetX), actor.worldY() + m_offsetY);
}

// ---- Pauses

void ZParticle::onPause()
{
    m_paused = true;
    m_system->pause();
}

void ZParticle::onResume()
{
    m_paused = false;
    m_system->resume();
}

bool ZParticle::checkSpasticity()
{
    if (m_freezeTicks <= 0)
        return false;
    // A freeze of 3 skips three ticks: two calls pause the system, the third resumes it unless
    // onPause still holds it, and the fourth returns false.
    if (--m_freezeTicks > 0 || m_paused)
        m_system->pause();
    else
        m_system->resume();
    return true;
}

// ---- Screen effects and sounds

void ZParticle::initAllEffect()
{
    using emitterfile::kPresetUnit;
    const int code = emitter.screenEffectCode;
    // VAABBCC is read from the left: 1020003 starts presets 2 and 3 and skips the empty one
    // between them. They share one length.
    for (int unit : {kPresetUnit * kPresetUnit, kPresetUnit, 1}) {
        if (const int preset = code / unit % kPresetUnit; preset != 0)
            GameEffect::sharedGameEffect().createAEffect(preset, m_screenEffects, screenEffectTicks(code));
    }
}

void ZParticle::logicGEffect()
{
    if (!m_screenEffects.empty())
        GameEffect::sharedGameEffect().logicGEffect(m_screenEffects);
}

void ZParticle::cleanAllEffect()
{
    // The list is emptied before the walk, so a second call finds nothing to remove.
    for (BaseEffect* effect : std::exchange(m_screenEffects, {}))
        GameEffect::sharedGameEffect().removeAEffect(*effect);
}

void ZParticle::stopAllEffects()
{
    for (unsigned handle : std::exchange(m_soundHandles, {}))
        MusicInfo::sharedMusicInfo().stopAEffect(handle);
}

// ---- Hits

void ZParticle::checkAnimation()
{
    if (hitBoxColumn == kNoHitBox)
        return;
    m_hitBoxes = ZAnimation::loadAnimation(*m_snapshot, ZTools::getAni(kHitBoxRow, hitBoxColumn));
    m_frameState = {};
    if (m_hitBoxes)
        m_hitBoxes->reset(m_frameState, m_poses);
}

void ZParticle::updateAnimation()
{
    // hurtEnemy is the one caller and has its m_hitBoxes checked beforehand. The hit frames
    // therefore stand still in a preview and for particles that cannot hurt.
    m_hitBoxes->updateAnimation(m_frameState, m_poses);
}

FrameKind ZParticle::frameKind() const
{
    const AnimationAction* frame = m_hitBoxes ? m_hitBoxes->findAction(m_frameState.action) : nullptr;
    return frame ? FrameKind{frame->keyFrameKind()} : FrameKind::None;
}

void ZParticle::checkAttackBox()
{
    // The box is filled while the frame's waited count is 0 and is empty in the other ticks. The
    // action found below cannot be null, since frameKind() has just found the same one.
    m_attackBox = {};
    if (frameKind() == FrameKind::None || m_frameState.waited != 0)
        return;
    const AnimationBox box = m_hitBoxes->findAction(m_frameState.action)->box(AnimationAction::kAttackBox);
    m_attackBox = {x + box.x, y + box.y, box.width, box.height};
}

void ZParticle::checkHurtEnemy()
{
    if (emitter.canHurt && m_hitBoxes && world().curState != GameState::UI)
        hurtEnemy();
}

bool ZParticle::checkAttackList(const ZObject& victim) const
{
    return !emitter.multiHit && std::ranges::count(m_hitSlots, victim.slot()) != 0;
}

bool ZParticle::touches(const ZObject& victim) const
{
    switch (frameKind()) {
    case FrameKind::HitAlways:
        return true;
    case FrameKind::HitInBox:
        return m_attackBox.intersects(victim.collisionBox);
    case FrameKind::HitNear:
        // Depth is measured from the anchor, which moveTo leaves alone: with anchorY at 400, a
        // victim at 439 is in reach and one at 440 is not.
        return m_attackBox.intersects(victim.collisionBox) && std::abs(anchorY - victim.groundY()) <= kLaneDepth;
    default:
        return false;
    }
}

void ZParticle::hurtEnemy()
{
    bool hit = false;
    for (ZObject* victim : opponentsOf(m_snapshot->classId())) {
        if (checkAttackList(*victim) || !touches(*victim) || !victim->canBeHurt())
            continue;
        // A miss counts too: the particle has had its one chance.
        if (!emitter.multiHit)
            m_hitSlots.push_back(victim->slot());
        // A particle that does not pierce still strikes each victim it touches in this tick,
        // because its death is decided after the loop.
        hit |= strike(*victim);
    }
    if (hit) {
        m_freezeTicks = emitter.freezeTicks;
        if (emitter.hitSound != 0)
            m_soundHandles.push_back(playEffect(emitter.hitSound));
    }
    checkDeadAfterAttackEnemy(hit);
    updateAnimation();
}

// False leaves the victim unharmed, and hurtEnemy then counts no hit for it, which means no
// freeze, no sound and no end of the particle.
bool ZParticle::strike(ZObject& victim)
{
    if (m_snapshot->isHitZObject(victim))
        return false;
    ZObject::calculateAttack(*m_snapshot, victim);
    if (victim.needFace2Attack())
        victim.setFace2Point(pointAt(m_attackBox.x + m_attackBox.width / 2, m_attackBox.y + m_attackBox.height / 2));
    victim.addACommonEffect();
    victim.addAHurt(frameKind(), emitter.hitId, emitter.freezeTicks);
    if (victim.canAttachDebuff())
        m_snapshot->addBuff(victim, BuffTable::VictimOnHit);
    return true;
}

void ZParticle::checkDeadAfterAttackEnemy(bool hit)
{
    if (hit && !emitter.pierces)
        m_dead = true;
}

// ---- The classes that move

void FireParticle::logic()
{
    ZParticle::logic();
    // The emitter is this particle's own copy, so the table keeps its velocity. The casts below
    // drop fractions: at a steady 2.5 per tick, x goes from 100 to 102 and then to 104.
    emitter.velocity = emitter.velocity + emitter.acceleration;
    const Point next = pointAt(x, y) + emitter.velocity;
    moveTo(static_cast<int>(next.x), static_cast<int>(next.y));
    checkDeadOutOfScreen();
    checkHurtEnemy();
}

void FollowHostParticle::logic()
{
    ZParticle::logic();
    // follow() reads the snapshot, so the owner's present baseInfo is put there first. Nothing
    // else of the owner is copied anew.
    m_snapshot->baseInfo = m_owner->baseInfo;
    follow(*m_snapshot);
    checkDeadOutOfScreen();
    checkHurtEnemy();
}

void FollowEnemyParticle::logic()
{
    ZParticle::logic();
    if (m_target)
        follow(*m_target);
    checkDeadOutOfScreen();
    checkHurtEnemy();
}

const ZParticleFactory& ZParticleFactory::sharedZParticleFactory()
{
    static constexpr ZParticleFactory kFactory;
    return kFactory;
}

RefPtr<ZParticle> ZParticleFactory::createZParticle(ParticleClass type) const
{
    switch (type) {
    case ParticleClass::Still:
        return makeRef<ZParticle>();
    case ParticleClass::Fire:
        return makeRef<FireParticle>();
    case ParticleClass::FollowHost:
        return makeRef<FollowHostParticle>();
    case ParticleClass::FollowEnemy:
        return makeRef<FollowEnemyParticle>();
    }
    return nullptr;
}

} // namespace game
