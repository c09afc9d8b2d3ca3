/*
 * Turns key frames and ids into particles and summons. checkFrameWithParticle reads the current
 * frame, spawns from it and then plays its sound unless a warning has taken it over. Repeated
 * skill spawns wait in `intervals`, which logicSummonInterval advances. fireParticle looks up the
 * record of an id, and createParticle decides by its placement where the generator is set and whom
 * it aims at.
 */
#include "actors/ZObject.h"

#include "actors/SpawnRecords.h"
#include "actors/Targets.h"
#include "actors/hero/ZHero.h"
#include "actors/particles/MParticles.h"
#include "actors/summons/SummonInterval.h"
#include "core/graphics/ZAnimation.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

bool summonsFromKeyFrames(ClassId id)
{
    using enum ClassId;
    // The ranges follow the order of ClassId, so a new id placed inside one is let in as well.
    return isWithin(id, Hero, MirrorHero1) || isWithin(id, Enemy30, Enemy32) || isWithin(id, ThreeFormBoss, Paladin) ||
           isOneOf(id, Clone, Princess);
}

/// True when it put down a warning, which takes the frame's sound with it.
bool spawnFromKeyFrame(ZObject& actor, SpawnKind kind)
{
    const bool particle = kind == SpawnKind::Particle;
    Spawn spawn{.kind = kind,
                .id = actor.getKeyFramePartValue(particle ? KeyPart::Particle : KeyPart::Summon),
                .soundId = actor.currentFrame().sound};
    // This key stands for the spawn of the current skill; other ids are used as they are.
    if (spawn.id == (particle ? kSkillParticleKey : kSkillSummonKey)) {
        const Skill* skill = actor.currentSkill;
        if (!skill)
            return false;
        spawn.id = particle ? skill->particleId : skill->summonId;
        spawn.warned = skill->warning;
        // A repeating skill hands its spawn to an interval and reports no warning, so the frame's
        // sound is not held back for it.
        if (spawn.id != 0 && skill->repeatCount != 0) {
            actor.intervals.emplace_back(SummonInterval::create(spawn, skill->repeatCount, skill->repeatInterval));
            return false;
        }
    }
    if (spawn.id == 0)
        return false;
    // Set before firing, because a particle's warning marker copies the caster's warningSoundId.
    if (spawn.warned)
        actor.warningSoundId = spawn.soundId;
    spawn.fire(actor);
    return spawn.warned;
}

/// Whom an aimed particle may choose.
std::vector<ZObject*> aimsOf(const ZObject& firer)
{
    std::vector<ZObject*> aims;
    // Actors other than the hero aim at the hero alone, and the list is empty when there is none.
    if (!firer.isHero()) {
        if (world().hero)
            aims.push_back(world().hero);
        return aims;
    }
    for (ZObject* actor : world().actorList) {
        if (actor->classId() == ClassId::Enemy30 && actor->isVisible() && actor->hasFlag(ActorFlag::Visible))
            aims.push_back(actor);
    }
    return aims;
}

void fireAimed(ZObject& firer, const ParticleItems& items)
{
    const MParticles& table = MParticles::sharedParticles();
    if (items.placement == ParticlePlacement::AllEnemies) {
        for (ZObject* aim : aimsOf(firer))
            table.setGenerator(items, firer, nullptr, *aim);
        return;
    }
    // The hero picks among enemies; for other firers, and for the Hero placement, the hero is the
    // target. Without a target nothing is fired.
    const bool chooses = items.placement == ParticlePlacement::OneEnemy && firer.isHero();
    if (ZObject* aim = chooses ? anyOf(aimsOf(firer)) : world().hero.get())
        table.setGenerator(items, firer, aim, *aim);
}

void fireAtSpawnPoint(ZObject& firer, const ParticleItems& items)
{
    // A relativer goes before the spawn points; without either, nothing is fired.
    ZObject* anchor = firer.getRelativer();
    if (!anchor) {
        anchor = anyOf(world().getRandomPoint());
        if (!anchor)
            return;
        logDebug("rnd  = {}", anchor->slot());
    }
    MParticles::sharedParticles().setGenerator(items, firer, nullptr, *anchor);
}

} // namespace

void ZObject::checkFrameWithParticle()
{
    bool warned = false;
    // One warning is enough to hold back the sound, yet `|=` still lets the summon below run after
    // a warned particle. A Portal can fire particles here but does not summon.
    if (isParticleKeyFrame() && (summonsFromKeyFrames(classId()) || classId() == ClassId::Portal))
        warned |= spawnFromKeyFrame(*this, SpawnKind::Particle);
    if (isSommonKeyFrame() && summonsFromKeyFrames(classId()))
        warned |= spawnFromKeyFrame(*this, SpawnKind::Summon);
    if (!warned)
        checkAudioEffect();
}

void ZObject::logicSummonInterval()
{
    // The loop runs over a copy, newest first, so a logic call that adds or removes intervals does
    // not upset it. Finished ones go after the pass.
    const std::vector running = intervals;
    for (SummonInterval* interval : running | std::views::reverse)
        interval->logic(*this);
    std::erase_if(intervals, [](const SummonInterval* interval) { return interval->isDone(); });
}

void ZObject::fireParticle(int id)
{
    if (id == 0)
        return;
    if (const std::optional<ParticleItems> items = world().getParticlesItems(id, facing()))
        createParticle(*items, id);
}

void ZObject::createParticle(const ParticleItems& items, int)
{
    const MParticles& table = MParticles::sharedParticles();
    switch (items.placement) {
    case ParticlePlacement::Self:
        table.setGenerator(items, *this, nullptr, *this);
        break;
    case ParticlePlacement::OneEnemy:
    case ParticlePlacement::AllEnemies:
    case ParticlePlacement::Hero:
        if (world().curState != GameState::UI)
            fireAimed(*this, items);
        break;
    case ParticlePlacement::SpawnPoint:
        fireAtSpawnPoint(*this, items);
        break;
    case ParticlePlacement::Camera:
        table.setGenerator(items, *this, nullptr, pointAt(world().cameraX, world().cameraY));
        break;
    case ParticlePlacement::BodyCentre: {
        // World y runs down, so taking off the lift raises the point with a jumping actor: a box
        // at y = 200 with height 80 and a lift of 50 gives 190.
        const int lift = groundY() - worldY();
        const Box& body = collisionBox;
        table.setGenerator(items, *this, nullptr, pointAt(body.x + body.width / 2, body.y + body.height / 2 - lift));
        break;
    }
    case ParticlePlacement::OnHit:
        break;
    }
}

void ZObject::createParticleAsEffect(const EffectInfos& effect)
{
    MParticles::sharedParticles().setEffectParticleGenerator(effect, *this, *this);
}

void ZObject::createParticleWithBuff(const BuffParticle& particle)
{
    MParticles::sharedParticles().setBuffParticleGenerator(particle, *this, *this);
}

} // namespace game
