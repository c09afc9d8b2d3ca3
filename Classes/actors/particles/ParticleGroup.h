#pragma once

#include "core/Engine.h"
#include "core/ids/GameState.h"

#include <array>
#include <vector>

namespace game {

class ZParticle;

// The lists of `ParticleGroup`, as the bits of a mask.
constexpr int kProjectileList = 1;
constexpr int kEffectParticleList = 2;
constexpr int kBuffParticleList = 4;
constexpr int kIdleParticleList = 8; ///< Never ticked or paused.
constexpr int kLiveParticleLists = kProjectileList | kEffectParticleList | kBuffParticleList;

/// Keeps and ticks every particle in the world.
class ParticleGroup {
public:
    using Particles = std::vector<RefPtr<ZParticle>>;

    static ParticleGroup& sharedParticleGroup();
    static void purgeParticleGroup();

    void addParticle(int list, ZParticle* particle);
    void logic();
    void cleanAllParticle(int mask);
    /// Removes the projectiles that belong to that state.
    void cleanParticleWithState(GameState state);
    void onPause(int mask);
    void onResume(int mask);
    /// A copy of the lists in the mask, which stays whole while particles come and go.
    Particles particles(int mask) const;

private:
    void remove(ZParticle& particle);

    std::array<Particles, 4> m_lists;
};

} // namespace game
