/*
 * Reads the emitter table from a binary file and turns its groups into live particles.
 * `loadParticles` fills `groups` in file order, and a group's position there is the id that the
 * records use. Each generator looks its group up through `emitters` and hands it to `generate`,
 * with a small function for what differs: the anchor, the hit box or the buff data. The finished
 * particles go to the shared `ParticleGroup`, in the list for their purpose.
 */
#include "actors/particles/MParticles.h"

#include "actors/ZObject.h"
#include "actors/particles/EParticle.h"
#include "actors/particles/EmitterFile.h"
#include "actors/particles/ParticleGroup.h"
#include "actors/particles/ZParticle.h"
#include "core/SharedInstance.h"
#include "core/io/DataInputStream.h"

namespace game {
namespace {

void skipTexts(DataInputStream& stream, int count)
{
    for (int i = 0; i < count; ++i)
        stream.readAString();
}

ParticleDate readEmitter(DataInputStream& stream)
{
    using namespace emitterfile;
    using enum Field;
    // The stream has no markers between entries, so even the unused texts and ints must be read or
    // skipped in file order. One missed read would shift everything after it.
    skipTexts(stream, kNameCount);
    const GbkText file = stream.readAString();
    Fields fields{};
    for (int& field : fields)
        field = stream.readInt();
    skipTexts(stream, 1);
    stream.skip(kTrailingInts * DataInputStream::kIntBytes);

    const auto point = [&](Field x, Field y) {
        // A stored 250 becomes 2.5.
        return Point{static_cast<float>(fields[x]) / kScale, static_cast<float>(fields[y]) / kScale};
    };
    // The hit id is stored one higher, so a stored 0 becomes -1.
    return {.systemFile = file.utf8(),
            .grouped = fields[Grouped] == 1,
            .offset = point(OffsetX, OffsetY),
            .velocity = point(VelocityX, VelocityY),
            .acceleration = point(AccelerationX, AccelerationY),
            .pierces = fields[Pierces] != 0,
            .screenEffectCode = fields[ScreenEffects],
            .multiHit = fields[MultiHit] != 0,
            .staysOffScreen = fields[StaysOffScreen] != 0,
            .hitId = fields[HitIdPlusOne] - 1,
            .canHurt = fields[CanHurt] == 1,
            .rotatesWithFacing = fields[RotatesWithFacing] == 1,
            .freezeTicks = fields[FreezeTicks],
            .followUpId = fields[FollowUp],
            .hitSound = fields[HitSound]};
}

GeneratorDate readGroup(DataInputStream& stream)
{
    GeneratorDate group(stream.readShortCount(sizeof(emitterfile::Fields)));
    skipTexts(stream, emitterfile::kGroupTextCount);
    for (ParticleDate& emitter : group)
        emitter = readEmitter(stream);
    return group;
}

/// What the generators do alike. `Record` gives the class and the offset, and `prepare` sets what differs.
template <class Record, class Prepare>
void generate(std::span<const ParticleDate> emitters, const Record& record, int list, ZObject& owner, ZObject* target,
              Prepare prepare)
{
    for (const ParticleDate& emitter : emitters) {
        const RefPtr<ZParticle> particle =
            ZParticleFactory::sharedZParticleFactory().createZParticle(record.particleClass);
        // All emitters of the group share the record's class, so the rest are given up as well.
        if (!particle)
            return;
        particle->emitter = emitter;
        // Must come before `initWithFile`, so that the anchor and the other settings are in place
        // when the particle is set up.
        prepare(*particle);
        // `initWithFile` may negate the sum once more. Left-facing records are written with that in mind.
        const float x = static_cast<float>(record.offsetX) + (owner.facesLeft() ? -emitter.offset.x : emitter.offset.x);
        // Only x is mirrored for an owner facing left. With a record offset of 10 and an emitter
        // offset of 2.5, x is 7.5 facing left and 12.5 facing right, and the casts below cut these
        // to 7 and 12.
        const float y = static_cast<float>(record.offsetY) + emitter.offset.y;
        particle->initWithFile("bullets/" + emitter.systemFile, owner, target, static_cast<int>(x),
                               static_cast<int>(y));
        ParticleGroup::sharedParticleGroup().addParticle(list, particle);
    }
}

} // namespace

MParticles& MParticles::sharedParticles()
{
    return SharedInstance<MParticles>::get();
}

void MParticles::purgeParticles()
{
    SharedInstance<MParticles>::purge();
}

EParticle* MParticles::createEParticle(int index)
{
    EParticle* effect = EParticle::create();
    effect->init(index);
    return effect;
}

bool MParticles::loadParticles(std::string_view path)
{
    return readAsset(path, [&](DataInputStream& stream) {
        // Replaces any table loaded before, which invalidates spans that `emitters` has handed
        // out.
        groups.assign(stream.readShortCount(DataInputStream::kShortBytes), {});
        for (GeneratorDate& group : groups)
            group = readGroup(stream);
    });
}

std::span<const ParticleDate> MParticles::emitters(int group) const
{
    if (group >= 0 && group < std::ssize(groups))
        return groups[group];
    logError("There is no emitter group {}", group);
    // An empty span makes `generate` do nothing, so a bad id costs a log line and no particles.
    return {};
}

void MParticles::setGenerator(const ParticleItems& items, ZObject& firer, ZObject* target, ZObject& anchor) const
{
    generate(emitters(items.group), items, kProjectileList, firer, target, [&](ZParticle& particle) {
        particle.hitBoxColumn = items.hitBoxColumn;
        particle.setXYRelativeObj(anchor);
    });
}

void MParticles::setGenerator(const ParticleItems& items, ZObject& firer, ZObject* target, Point anchor) const
{
    generate(emitters(items.group), items, kProjectileList, firer, target, [&](ZParticle& particle) {
        particle.hitBoxColumn = items.hitBoxColumn;
        // A fixed point takes the place of an anchor object here, with its fractions cut off.
        particle.anchorX = static_cast<int>(anchor.x);
        particle.anchorY = static_cast<int>(anchor.y);
    });
}

void MParticles::setEffectParticleGenerator(const EffectInfos& effect, ZObject& owner, ZObject& anchor) const
{
    // Effects and buffs have no target, so `generate` passes null on to `initWithFile`.
    generate(emitters(effect.group), effect, kEffectParticleList, owner, nullptr, [&](ZParticle& particle) {
        particle.timedEffect = effect.timedEffect;
        particle.setXYRelativeObj(anchor);
    });
}

void MParticles::setBuffParticleGenerator(const BuffParticle& look, ZObject& owner, ZObject& anchor) const
{
    generate(emitters(look.group), look, kBuffParticleList, owner, nullptr, [&](ZParticle& particle) {
        particle.setTexture(look.texture);
        particle.setDuration(look.durationTicks);
        particle.buffId = look.buffId;
        particle.buffLevel = look.buffLevel;
        particle.setXYRelativeObj(anchor);
    });
}

} // namespace game
