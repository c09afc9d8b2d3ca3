/*
 * Carries a blow from an enemy's attack frame to the hero's reaction, and moves actors that were
 * launched or pushed. Contact is tested first, then evasion, damage, the hurt reaction and buffs
 * follow in that order. The reaction is either a hurt state with a freeze or a motion object,
 * which updateObject advances and finally drops. Freeze ticks hold an attacker's next strike and a
 * victim's motion. Buffs dealt on a hit come from the carried or the skill list, depending on the
 * attack style.
 */
#include "actors/ZObject.h"

#include "actors/HitReactions.h"
#include "actors/SpawnRecords.h"
#include "actors/buffs/BuffBase.h"
#include "actors/hero/ZHero.h"
#include "actors/particles/MParticles.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

// Hit ids beyond the plain ones.
constexpr int kEdgeBounceHit = 7;
constexpr int kFirstPushHit = 60;
constexpr int kLastPushHit = 62;
constexpr int kFirstLaunchHit = 70;
// The launch range must stay as long as kAttackPower, because the offset from the first id is its
// index.
constexpr int kLastLaunchHit = 74;
// The plain hit whose state an edge bounce shows.
constexpr int kHeavyHit = 4;

constexpr std::array kAttackPower{90, 120, 150, 180, 210};
// A launch's speeds follow from its power, less the victim's mass.
constexpr int kGravity = 500;
constexpr int kBaseUpSpeed = 150;
constexpr int kBaseSideSpeed = 15;
constexpr int kPowerPerSideSpeed = 10;

ActorState hurtStateFor(const ZObject& victim, int hitId)
{
    if (victim.hurtStates.empty())
        return ActorState::Hurt;
    // An id outside the list falls back to the first state.
    return victim.hurtStates[hitId >= 0 && hitId < std::ssize(victim.hurtStates) ? hitId : 0];
}

} // namespace

bool ZObject::touches(const ZObject& target, FrameKind frame, int depth) const
{
    switch (frame) {
    case FrameKind::HitAlways:
        return true;
    case FrameKind::HitInBox:
        return attackBox.intersects(target.collisionBox);
    case FrameKind::HitNear:
        // Boxes can overlap while the actors stand at different depths, so the ground lines must
        // be close as well.
        return attackBox.intersects(target.collisionBox) && std::abs(groundY() - target.groundY()) <= depth;
    default:
        return false;
    }
}

void ZObject::hurtHero()
{
    // A landed blow sets these ticks, and while they last the same frame neither strikes again nor
    // steps forward.
    if (!isAttackFrame() || attackerFreezeTicks != 0)
        return;
    const HitFrame frame = hitFrame();
    if (touches(*world().hero, frame.kind))
        strikeHero(frame);
    moveAStep(facing(), frame.forwardStep, 0);
}

bool ZObject::strikeHero(const HitFrame& frame)
{
    ZHero& hero = *world().hero;
    // The roll comes second, so no miss is shown over a hero who can't be hurt at all.
    if (!hero.canBeHurt() || isHitZObject(hero))
        return false;
    calculateAttack(*this, hero);
    if (hero.needFace2Attack())
        hero.setFace2Obj(*this);
    hero.addACommonEffect();
    // The hero is held for both times together: 3 and 4 ticks make 7.
    hero.addAHurt(frame.kind, frame.hitId, frame.victimFreezeTicks + frame.attackerFreezeTicks);
    if (canAttachBuff())
        addBuff(*this, BuffTable::SelfOnHit);
    // The damage is already done, and addBuff skips a target without health, so a killing blow
    // adds no debuff.
    if (hero.canAttachDebuff())
        addBuff(hero, BuffTable::VictimOnHit);
    hitLanded = true;
    attackerFreezeTicks = frame.attackerFreezeTicks;
    keyFramePlayEffect(frame.soundId);
    return true;
}

void ZObject::fireParticleOnHit(ZObject& victim)
{
    if (!isParticleKeyFrame())
        return;
    const auto items = world().getParticlesItems(getKeyFramePartValue(KeyPart::Particle), facing());
    if (items && items->placement == ParticlePlacement::OnHit)
        MParticles::sharedParticles().setGenerator(*items, *this, &victim, victim);
}

void ZObject::addAHurt(FrameKind, int id, int freezeTicks)
{
    if (!canBeHurt() || !needSwitchToHurt(id))
        return;
    hurtRequested = true;
    hitId = id;
    switchHurtID();
    // Reads hitId again rather than the argument, because switchHurtID has run in between.
    if (needHurtSpasticity(hitId))
        victimFreezeTicks = freezeTicks;
    doHurtKeyFrame();
}

bool ZObject::needHurtSpasticity(int id)
{
    // Bounces, pushes and launches get no freeze, since updateObject would hold their motion for
    // as long as it lasted.
    return id != kEdgeBounceHit && !isWithin(id, kFirstPushHit, kLastPushHit) &&
           !isWithin(id, kFirstLaunchHit, kLastLaunchHit);
}

void ZObject::doHurtKeyFrame()
{
    // Taking the request clears it, so one hurt causes one reaction.
    if (!std::exchange(hurtRequested, false))
        return;
    if (needHurtSpasticity(hitId))
        return setState(hurtStateFor(*this, hitId));

    if (hitId >= kFirstLaunchHit) {
        // Plain ids have returned already, so the index is 0 to 4. Id 72 against a mass of 30
        // gives a power of 120, an upward speed of 270 and a side speed of 27.
        const int power = kAttackPower[hitId - kFirstLaunchHit] - world().getObjectMass(*this);
        addAttackfly(std::make_unique<Attackfly>(*this, kGravity, power + kBaseUpSpeed,
                                                 power / kPowerPerSideSpeed + kBaseSideSpeed));
        setState(ActorState::HitUp);
    } else if (pushBack) {
        // A push under way isn't restarted. This also keeps edgeBounceCount from rising without a
        // new push that would lower it again.
        return;
    } else if (hitId == kEdgeBounceHit) {
        if (isHero())
            ++world().edgeBounceCount;
        addAttackBack(std::make_unique<AttackBack>(*this, AttackBack::Mode::EdgeBounce));
        setState(hurtStateFor(*this, kHeavyHit));
    } else {
        addAttackBack(std::make_unique<AttackBack>(*this, AttackBack::Mode::Push));
        setState(ActorState::HitUp);
    }
}

void ZObject::addAttackfly(std::unique_ptr<Attackfly> newLaunch)
{
    // A second launch in the air is merged into the first instead of replacing it.
    if (launch)
        launch->addAttackfy(*newLaunch);
    else
        launch = std::move(newLaunch);
}

void ZObject::addAttackBack(std::unique_ptr<AttackBack> newPush)
{
    if (!pushBack)
        pushBack = std::move(newPush);
}

void ZObject::updateObject()
{
    if (victimFreezeTicks > 0)
        return;
    // The end is handled on the call after the motion is done: the delayed death check runs first,
    // then the object is dropped.
    if (launch && !launch->isDone()) {
        launch->update();
    } else if (launch) {
        checkDelayDead();
        launch.reset();
    }

    if (pushBack && !pushBack->isDone()) {
        pushBack->update();
    } else if (pushBack) {
        // Balances the increment made when the hero's edge bounce began.
        if (isHero() && pushBack->isEdgeBounce()) {
            --world().edgeBounceCount;
            world().setCameraSmoothlyMove(worldX());
        }
        checkDelayDead();
        pushBack.reset();
    }
}

void ZObject::cleanAllSpacity()
{
    attackerFreezeTicks = 0;
    victimFreezeTicks = 0;
}

void ZObject::DealSpecialBuff(BuffId)
{
    // An actor in motion keeps its state, but its pending hurt is dropped either way.
    if (!launch && !pushBack)
        setState(ActorState::Stand);
    hurtRequested = false;
}

void ZObject::checkAttackStyle()
{
    attackStyleRequest = AttackStyle::None;
}

void ZObject::checkAvailableAttackStyle()
{
    checkAttackStyle();
    if (attackStyleRequest != AttackStyle::None)
        attackStyle = attackStyleRequest;
}

void ZObject::addBuff(ZObject& target, BuffTable table)
{
    // Nothing is dealt to a target without health or by an actor with no attack style.
    if (target.getHP() >= 1 && attackStyle != AttackStyle::None)
        addBuffWithList(target, attackStyle == AttackStyle::Normal ? carriedBuffs : skillBuffs, table);
}

void ZObject::addBuffWithList(ZObject& target, const Buffs& list, BuffTable table)
{
    // A copy, because a buff can change the attacker's state, which ends its skill.
    for (BuffBase* buff : Buffs(list)) {
        if (isInBuffTable(table, buff->buffID) && !target.checkBuffDistortion(*buff))
            buff->affectObject(target);
    }
}

bool ZObject::checkBuffDistortion(const BuffBase& buff) const
{
    // Invincibility wards off debuffs alone; other buffs still reach the target.
    return isInvincible() && isInBuffTable(BuffTable::Debuffs, buff.buffID);
}

void ZObject::checkBuff(ZObject& target, BuffId id)
{
    // Unlike addBuff, this looks at neither attack style, health nor invincibility.
    for (BuffBase* buff : carriedBuffs) {
        if (buff->buffID == id)
            buff->affectObject(target);
    }
}

} // namespace game
