#pragma once

#include "actors/particles/ParticleDate.h"

#include <span>

namespace game {

class EParticle;
class ZObject;
struct BuffParticle;
struct EffectInfos;
struct ParticleItems;

/// The emitter table, and the generators that turn one of its groups into live particles.
class MParticles {
public:
    static MParticles& sharedParticles();
    static void purgeParticles();
    /// One of the interface's effects, by its index in `strEParticle`.
    static EParticle* createEParticle(int index);

    /// False, and reported, for a missing or short file.
    bool loadParticles(std::string_view path);

    void setGenerator(const ParticleItems& items, ZObject& firer, ZObject* target, ZObject& anchor) const;
    void setGenerator(const ParticleItems& items, ZObject& firer, ZObject* target, Point anchor) const;
    void setEffectParticleGenerator(const EffectInfos& effect, ZObject& owner, ZObject& anchor) const;
    void setBuffParticleGenerator(const BuffParticle& look, ZObject& owner, ZObject& anchor) const;

    std::vector<GeneratorDate> groups;

private:
    std::span<const ParticleDate> emitters(int group) const;
};

} // namespace game
