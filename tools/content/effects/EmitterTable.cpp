/*
 * Encodes lists of emitters as binary groups and numbers them. compile turns a list into one byte
 * string, add finds a place for that string and returns its index, and bytes writes the count and
 * then the groups in order. The index is what the records of other assets store, so a group must
 * never move once it is added. Mirroring happens before encoding, so comparing the bytes is enough
 * to find equal groups.
 */
#include "effects/EmitterTable.h"

#include "actors/SpawnRecords.h"
#include "actors/particles/EmitterFile.h"
#include "frame/ByteWriter.h"
#include "rigs/Reader.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using namespace game::emitterfile;
using enum Field;

constexpr double kMaxPoints = 5000;
constexpr int kMaxFreezeTicks = 200;
constexpr int kMaxScreenEffects = 3;

void writeBlankTexts(ByteWriter& out, int count)
{
    for (int i = 0; i < count; ++i)
        out.writeAString(std::string_view());
}

// Only x is turned for the other facing. A missing pair leaves both fields at the 0 they start
// with.
void readPair(Fields& fields, Field x, Field y, const Yaml& pair, bool mirrored)
{
    if (!pair)
        return;
    const auto stored = [](const Yaml& value) {
        return static_cast<int>(std::lround(value.number(-kMaxPoints, kMaxPoints) * kScale));
    };
    fields[x] = stored(pair.items(2, 2)[0]) * (mirrored ? -1 : 1);
    fields[y] = stored(pair[1]);
}

int readScreenCode(const Yaml& emitter)
{
    if (!emitter["screen"])
        return 0;
    const std::vector<Yaml> presets = emitter["screen"].oneOrMany();
    if (std::ssize(presets) > kMaxScreenEffects)
        emitter["screen"].fail("takes three effects at most");
    // Each further preset moves the earlier ones up by one unit, so presets a and b give a *
    // kPresetUnit + b, and their order matters.
    int code = 0;
    for (const Yaml& preset : presets)
        code = code * kPresetUnit + rigs::readScreenEffect(preset);
    if (const Yaml length = emitter["screen_for"])
        code += kLengthUnit * length.pick<int>({{"short", kShortLengthDigit}, {"long", kLongLengthDigit}});
    return code;
}

void readHit(Job& job, Fields& fields, const Yaml& hit)
{
    hit.allowKeys({"reaction", "freeze", "sound", "pierces", "repeats"});
    fields[CanHurt] = 1;
    // Stored one higher, so that reaction 0 differs from the 0 of an emitter without a hit.
    fields[HitIdPlusOne] = rigs::readReaction(hit["reaction"]) + 1;
    fields[FreezeTicks] = hit["freeze"].integerOr(0, 0, kMaxFreezeTicks);
    fields[HitSound] = job.numberOr(0, "sound", hit["sound"]);
    fields[Pierces] = hit["pierces"].flagOr(false);
    fields[MultiHit] = hit["repeats"].flagOr(false);
    if (fields[MultiHit] && !fields[Pierces])
        hit["repeats"].fail("needs `pierces`, or the first hit ends it");
}

Fields readFields(Job& job, const Yaml& emitter, EmitterTable::Mirror mirror)
{
    emitter.allowKeys({"system", "grouped", "shift", "velocity", "acceleration", "turns", "stays", "hit", "screen",
                       "screen_for", "then"});
    Fields fields{};
    readPair(fields, OffsetX, OffsetY, emitter["shift"], mirror.offset);
    readPair(fields, VelocityX, VelocityY, emitter["velocity"], mirror.motion);
    readPair(fields, AccelerationX, AccelerationY, emitter["acceleration"], mirror.motion);
    fields[Grouped] = emitter["grouped"].flagOr(false);
    // Unless written, this is set only for a mirrored emitter that moves sideways. It reads the
    // stored velocity, so the pairs above must be read first.
    fields[RotatesWithFacing] = emitter["turns"].flagOr(mirror.motion && fields[VelocityX] != 0);
    fields[StaysOffScreen] = emitter["stays"].flagOr(false);
    fields[ScreenEffects] = readScreenCode(emitter);
    // 0 means no follow-up. No particle has that number, since planEffects gives them numbers from
    // 3.
    fields[FollowUp] = job.numberOr(0, "particle", emitter["then"]);
    if (emitter["hit"])
        readHit(job, fields, emitter["hit"]);
    return fields;
}

} // namespace

std::string systemOf(const Yaml& emitter)
{
    return "bullets/" + emitter["system"].text();
}

// The landing group has the last of the initial places, and the ones before it are free. It gets a
// group without emitters at once, because add() would take an empty string for a free place.
EmitterTable::EmitterTable(Job& job) : m_job(job), m_groups(game::kLandingGroup + 1)
{
    m_groups[game::kLandingGroup] = compile({}, {});
}

std::string EmitterTable::compile(std::span<const Yaml> emitters, Mirror mirror) const
{
    ByteWriter out;
    out.writeShort(std::ssize(emitters));
    writeBlankTexts(out, kGroupTextCount);
    for (const Yaml& emitter : emitters) {
        m_job.require(systemOf(emitter) + ".plist", emitter["system"]);
        writeBlankTexts(out, kNameCount);
        out.writeAString(emitter["system"].text() + ".plist");
        // The fields go out in the order of the Field enum, so reordering the enum changes the
        // file.
        for (int field : readFields(m_job, emitter, mirror))
            out.writeInt(field);
        writeBlankTexts(out, 1);
        for (int i = 0; i < kTrailingInts; ++i)
            out.writeInt(0);
    }
    return out.bytes();
}

int EmitterTable::add(std::span<const Yaml> emitters, Mirror mirror)
{
    const std::string group = compile(emitters, mirror);
    // Looks for an equal group first, then for a free place, and only then appends. An empty
    // string can mark a free place because compile() writes at least a count.
    auto place = std::ranges::find(m_groups, group);
    if (place == m_groups.end())
        place = std::ranges::find(m_groups, std::string());
    if (place == m_groups.end())
        place = m_groups.emplace(m_groups.end());
    *place = group;
    return static_cast<int>(place - m_groups.begin());
}

// Replaces the group in its place. Calls of add() that follow may share it if their bytes are
// equal.
void EmitterTable::setLandingGroup(std::span<const Yaml> emitters)
{
    m_groups[game::kLandingGroup] = compile(emitters, {});
}

std::string EmitterTable::bytes() const
{
    ByteWriter out;
    out.writeShort(std::ssize(m_groups));
    // A free place is written as a group without emitters. Leaving it out would shift the numbers
    // of all later groups.
    for (const std::string& group : m_groups)
        out.writeBytes(group.empty() ? compile({}, {}) : group);
    return out.bytes();
}

} // namespace content
