/*
 * Turns the text fields of a dictionary entry into spawn records by reading them strictly from
 * left to right, so the order of reads must match both the entry and the struct's members.
 */
#include "actors/SpawnRecords.h"

#include "core/ZTools.h"

namespace game {
namespace {

/// Hands out the fields in order. Braced initialisers call it from left to right.
class FieldReader {
public:
    explicit FieldReader(const std::vector<std::string>& fields) : m_fields(fields) {}

    template <class T = int>
    T next()
    {
        // At the end of the list the position stays put, so a short entry never reads out of
        // range.
        return static_cast<T>(m_next < m_fields.size() ? ZTools::toInt(m_fields[m_next++]) : 0);
    }

    /// Passes over a field that nothing reads.
    FieldReader& skip()
    {
        next();
        return *this;
    }

    // Takes six fields for five values; the second is passed over.
    WarningShape warning() { return {next(), skip().next(), next(), next(), next()}; }

private:
    // The reader keeps no copy, so the vector must outlive it.
    const std::vector<std::string>& m_fields;
    std::size_t m_next = 0;
};

} // namespace

ParticleItems ParticleItems::create(const std::vector<std::string>& fields)
{
    FieldReader in(fields);
    return {in.next<ParticlePlacement>(),
            in.next<ParticleClass>(),
            in.next(),
            in.next(),
            in.next(),
            in.next(),
            in.warning()};
}

EffectInfos EffectInfos::create(const std::vector<std::string>& fields)
{
    FieldReader in(fields);
    // The third field is passed over, so the group comes from the fourth.
    return {in.next<TimedEffect>(), in.next<ParticleClass>(), in.skip().next(), in.next(), in.next()};
}

SummonItems SummonItems::create(const std::vector<std::string>& fields)
{
    FieldReader in(fields);
    return {in.next(), in.next<ClassId>(), in.next<SummonPlacement>(), in.next(), in.next(), in.warning()};
}

BuffItems BuffItems::create(const std::vector<std::string>& fields)
{
    FieldReader in(fields);
    return {in.next(), in.next(), in.next(), in.next(), in.next(), in.next<BuffAnchor>()};
}

} // namespace game
