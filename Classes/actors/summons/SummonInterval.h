#pragma once

#include "actors/SpawnRecords.h"
#include "core/Engine.h"

namespace game {

class ZObject;

/// A particle or a summon that a key frame asks for.
struct Spawn {
    /// Does nothing for an id without a record.
    void fire(ZObject& host) const;

    SpawnKind kind = SpawnKind::Particle;
    int id = 0;
    bool warned = false; ///< A marker on the ground comes first.
    int soundId = 0;
};

/// Repeats a spawn for the actor that holds it.
class SummonInterval : public Ref {
public:
    /// An interval of 0 fires all at once.
    static SummonInterval* create(const Spawn& spawn, int count, int intervalTicks)
    {
        return makeParked<SummonInterval>(spawn, count, intervalTicks);
    }
    SummonInterval(const Spawn& spawn, int count, int intervalTicks);

    void logic(ZObject& host);
    bool isDone() const { return m_remaining <= 0; }

private:
    void fireAll(ZObject& host);

    Spawn m_spawn;
    int m_remaining;
    int m_intervalTicks;
    int m_phase = 0;
};

} // namespace game
