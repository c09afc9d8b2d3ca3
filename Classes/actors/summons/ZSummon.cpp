/*
 * Plays a pooled fighter's attacks in sequence and deals its hits in the caster's name.
 * initSpecial copies the host and starts the first attack; action then picks the step for the
 * current state, and goOnWith leads to the next attack or to dead. hurtEnemys finds the victims
 * and passes each to strike, which may go on to fireOnHit. Cleaning the summon clears inUse and so
 * returns it to the pool.
 */
#include "actors/summons/ZSummon.h"

#include "actors/SpawnRecords.h"
#include "actors/Targets.h"
#include "actors/particles/MParticles.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"

namespace game {

ZSummon::ZSummon()
{
    acceptsBuffs = false;
    acceptsDebuffs = false;
}

void ZSummon::initSpecial(int animationRow, const ZObject& host)
{
    // The summon's own slot must survive the copy, which brings in the host's base info; it is put
    // back below.
    const int ownSlot = slot();
    copyFromHost(host);
    baseInfo[BASEINFO_OBJID] = animationRow;
    baseInfo[BaseInfo::Slot] = ownSlot;
    // These came with the host's flags, and are not true of the summon.
    clearFlag(ActorFlag::Finished);
    clearFlag(ActorFlag::Removed);
    cleanAllSpacity();
    loadRowAnimations();
    // Comes last, as the first attack needs the animations of the new row.
    initDefaultState();
}

void ZSummon::Clean()
{
    ZObject::Clean();
    inUse = false;
}

void ZSummon::dead()
{
    unactivateMyself();
    world().removeZObject(this);
    // The world cleans only what stands in its table.
    if (inUse)
        Clean();
}

void ZSummon::checkAppearanceStyle()
{
    if (!hasFlag(ActorFlag::Active))
        return;
    world().add2ActorShell(this);
    world().add2DrawList(this);
}

void ZSummon::initDefaultState()
{
    setState(ActorState::Attack1);
}

void ZSummon::action()
{
    ZObject::action();
    constexpr std::array kAttacks{&ZSummon::doAttack1, &ZSummon::doAttack2, &ZSummon::doAttack3, &ZSummon::doAttack4};
    // The state's distance from Attack1 is the index: the third attack gives 2 and calls
    // doAttack3. States outside the four do nothing.
    if (const int step = toInt(state()) - toInt(ActorState::Attack1); step >= 0 && step < std::ssize(kAttacks))
        (this->*kAttacks[step])();
}

void ZSummon::goOnWith(ActorState next)
{
    if (!isActionOver())
        return;
    if (hasAnimationFor(next))
        setState(next);
    else
        dead();
}

void ZSummon::doAttack4()
{
    if (isActionOver())
        dead();
}

void ZSummon::hurtEnemys()
{
    // While the summon is frozen by its own hit, it neither strikes again nor steps forward.
    if (!isAttackFrame() || attackerFreezeTicks != 0)
        return;
    const HitFrame frame = hitFrame();
    bool hit = false;
    for (ZObject* victim : opponentsOf(classId())) {
        // The |= still calls strike after an earlier success, so one frame can hit several
        // victims.
        if (touches(*victim, frame.kind) && victim->canBeHurt())
            hit |= strike(*victim, frame);
    }
    if (hit) {
        hitLanded = true;
        attackerFreezeTicks = frame.attackerFreezeTicks;
        keyFramePlayEffect(frame.soundId);
    }
    moveAStep(facing(), frame.forwardStep, 0);
}

bool ZSummon::strike(ZObject& victim, const HitFrame& frame)
{
    ZObject& caster = *getSpellcaster();
    // The caster is asked, not the summon, so a victim counts as hit for the caster.
    if (caster.isHitZObject(victim))
        return false;
    calculateAttack(caster, victim);
    if (victim.needFace2Attack())
        victim.setFace2Obj(*this);
    victim.addACommonEffect();
    // The victim stays frozen longer than the attacker: frame values of 4 and 3 give it 7 ticks,
    // the summon 3.
    victim.addAHurt(frame.kind, frame.hitId, frame.victimFreezeTicks + frame.attackerFreezeTicks);
    if (isParticleKeyFrame())
        fireOnHit(victim);
    if (victim.canAttachDebuff())
        caster.addBuff(victim, BuffTable::VictimOnHit);
    return true;
}

void ZSummon::fireOnHit(ZObject& victim)
{
    int id = getKeyFramePartValue(KeyPart::Particle);
    // This key stands for the particle of the current skill; with no skill the id becomes 0 and
    // nothing fires.
    if (id == kSkillParticleKey)
        id = currentSkill ? currentSkill->particleId : 0;
    if (id == 0)
        return;
    const std::optional<ParticleItems> items = world().getParticlesItems(id, facing());
    if (items && items->placement == ParticlePlacement::OnHit)
        MParticles::sharedParticles().setGenerator(*items, *this, &victim, victim);
}

} // namespace game
