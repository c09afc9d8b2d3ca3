/*
 * Fires a spawn record from a host, either all at once or spread over ticks. SummonInterval counts
 * down m_remaining as it fires, and its holder calls logic once a tick until isDone.
 */
#include "actors/summons/SummonInterval.h"

#include "actors/ZObject.h"
#include "core/audio/MusicInfo.h"
#include "core/world/ZGame.h"

namespace game {

void Spawn::fire(ZObject& host) const
{
    if (kind == SpawnKind::Summon) {
        if (const std::optional<SummonItems> items = world().getSummonItems(id))
            warned ? host.createZSummonWithWarn(*items, id) : host.createZSummon(*items, id);
    } else if (const std::optional<ParticleItems> items = world().getParticlesItems(id, host.facing())) {
        warned ? host.createParticleWithWarn(*items, id) : host.createParticle(*items, id);
    }
}

SummonInterval::SummonInterval(const Spawn& spawn, int count, int intervalTicks)
    : m_spawn(spawn), m_remaining(count), m_intervalTicks(intervalTicks)
{
}

void SummonInterval::logic(ZObject& host)
{
    if (m_intervalTicks <= 0)
        return fireAll(host);
    if (m_phase == 0) {
        // This path does not test m_remaining, so the holder must stop calling once isDone is
        // true.
        --m_remaining;
        m_spawn.fire(host);
    }
    // With an interval of 10 and a count of 3, shots fall on calls 1, 11 and 21.
    m_phase = (m_phase + 1) % m_intervalTicks;
}

void SummonInterval::fireAll(ZObject& host)
{
    for (; m_remaining > 0; --m_remaining) {
        if (m_spawn.warned)
            host.warningSoundId = m_spawn.soundId;
        else if (m_spawn.soundId != 0)
            playEffect(m_spawn.soundId);
        m_spawn.fire(host);
    }
}

} // namespace game
