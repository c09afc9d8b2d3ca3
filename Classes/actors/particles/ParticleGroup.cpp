/*
 * Keeps the particles in four lists and runs the live ones at each call of logic(). Every list
 * answers to one bit of a mask, and particles() turns a mask into a copy for the other methods to
 * walk, so a particle may come or go meanwhile. A dead particle is taken out at its next turn by
 * remove(), which also detaches it from the scene and the actors.
 */
#include "actors/particles/ParticleGroup.h"

#include "actors/particles/ZParticle.h"
#include "core/SharedInstance.h"
#include "core/world/ZGame.h"

#include <bit>

namespace game {

ParticleGroup& ParticleGroup::sharedParticleGroup()
{
    return SharedInstance<ParticleGroup>::get();
}

void ParticleGroup::purgeParticleGroup()
{
    if (ParticleGroup* group = SharedInstance<ParticleGroup>::find())
        group->cleanAllParticle(kLiveParticleLists | kIdleParticleList);
    SharedInstance<ParticleGroup>::purge();
}

void ParticleGroup::addParticle(int list, ZParticle* particle)
{
    // The bit becomes the index, so 4 goes to list 2. Pass exactly one list: 0 has no index, and
    // of several bits the lowest wins.
    m_lists[std::countr_zero(static_cast<unsigned>(list))].emplace_back(particle);
}

ParticleGroup::Particles ParticleGroup::particles(int mask) const
{
    Particles chosen;
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        if (mask & (1 << i))
            chosen.insert(chosen.end(), m_lists[i].begin(), m_lists[i].end());
    }
    return chosen;
}

void ParticleGroup::remove(ZParticle& particle)
{
    // The callers walk a copy that still holds a reference, so erasing the entries does not free
    // the particle in mid-call.
    particle.discard();
    for (Particles& list : m_lists)
        std::erase(list, &particle);
}

void ParticleGroup::logic()
{
    const bool previewing = world().curState == GameState::UI;
    for (int list : {kProjectileList, kEffectParticleList, kBuffParticleList}) {
        const Particles present = particles(list);
        for (ZParticle* particle : present | std::views::reverse) {
            const bool projectile = list == kProjectileList;
            if (projectile && previewing && particle->gameState != GameState::UI)
                continue;
            // checkSpasticity comes before isPaused, so the freeze after a hit runs down during a
            // pause too. The other two lists tick without either test.
            if (!particle->isAlive())
                remove(*particle);
            else if (!projectile || (!particle->checkSpasticity() && !particle->isPaused()))
                particle->logic();
        }
    }
}

void ParticleGroup::cleanAllParticle(int mask)
{
    for (ZParticle* particle : particles(mask))
        remove(*particle);
}

void ParticleGroup::cleanParticleWithState(GameState state)
{
    for (ZParticle* particle : particles(kProjectileList)) {
        if (particle->gameState == state) {
            // discard() leaves sounds playing, so they are stopped here first.
            particle->stopAllEffects();
            remove(*particle);
        }
    }
}

void ParticleGroup::onPause(int mask)
{
    for (ZParticle* particle : particles(mask & kLiveParticleLists))
        particle->onPause();
}

void ParticleGroup::onResume(int mask)
{
    for (ZParticle* particle : particles(mask & kLiveParticleLists))
        particle->onResume();
}

} // namespace game
