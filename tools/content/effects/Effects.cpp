/*
 * Turns the YAML entries under effects into the game's particle, effect, summon and buff
 * dictionaries and the emitter table they point into. planEffects runs first: it fixes the numbers
 * of particles, summons and buffs, then registers a job in which a Compiler looks numbers up by
 * name. All four sections go through one loop, which hands an entry to its adder, collects the id
 * it returns and checks for the ids the game needs. Particles, effects and buffs store group
 * numbers from one shared EmitterTable, so its bytes are written last.
 */
#include "effects/Effects.h"

#include "actors/SpawnRecords.h"
#include "effects/EmitterTable.h"
#include "particles/Particles.h"
#include "tables/TableWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace content {
namespace {

using game::BuffId, game::ParticleClass, game::ParticlePlacement, game::SummonPlacement, game::toInt;

const std::string kFolder = "effects";
const std::string kBuffNamesFile = "armatures/BuffNameAni.yaml";

// A key frame has three digits for each id, and keeps the lowest ones for the current skill.
constexpr int kFirstId = 3;
constexpr int kLastId = 999;
// The code asks for these by number: full health, full mana, the revive blast and the revive's blessing.
constexpr int kFixedParticles[] = {191, 192, 921, 922};
// Effects 1 and 2 are the level-up, and the others the looks of timed effects 1 to 4.
constexpr int kEffectCount = 6;
constexpr int kLevelUpEffectCount = 2;
// The game draws a warning this far left of where its record says, and half its width to the right.
constexpr int kWarningBias = 400;
constexpr int kMaxEmitters = 32;

/// The entries of one section, from all files.
std::vector<Yaml> section(Job& job, std::string_view name)
{
    std::vector<Yaml> entries;
    for (const std::string& path : job.files(kFolder, ".yaml")) {
        // The map key is dropped here, since an adder can still get it from entry.key().
        for (const auto& [key, entry] : job.yaml(path)[name].entries())
            entries.push_back(entry);
    }
    return entries;
}

/// An entry has `emitters`, or is its own single emitter once the keys of the record are taken out.
std::vector<Yaml> emittersOf(Yaml entry, std::initializer_list<std::string_view> recordKeys)
{
    for (std::string_view key : recordKeys)
        entry = entry.without(key);
    // With a list, allowKeys lets nothing stand beside `emitters`. Without one, the keys left over
    // are checked later by readFields in the emitter table, which knows only emitter keys.
    if (!entry.has("emitters"))
        return {entry};
    return entry.allowKeys({"emitters"})["emitters"].items(1, kMaxEmitters);
}

std::pair<int, int> offsetOf(const Yaml& entry)
{
    const Yaml offset = entry["offset"];
    // Without an `offset` this is {0, 0}. The braces evaluate from left to right, so items(2, 2)
    // has checked the length before offset[1] is read.
    return offset ? std::pair{offset.items(2, 2)[0].integer(), offset[1].integer()} : std::pair{0, 0};
}

ParticleClass classOf(const Yaml& entry, ParticleClass fallback)
{
    // The position of the word becomes the enum value, so this list must keep the order of
    // ParticleClass.
    return ParticleClass{entry["moves"].choiceOr(toInt(fallback), {"never", "flying", "with_owner", "with_target"})};
}

// Appends six fields even for an entry without a `warning`, so that its record keeps the same
// length. The defaults then give 320, 0, 160, 100, 40 and 20.
void addWarning(std::vector<int>& fields, const Yaml& warning)
{
    warning.allowKeys({"width", "depth", "ticks", "shift"});
    const int width = warning["width"].integerOr(160, 1, 2000);
    const int depth = warning["depth"].integerOr(40, 1, 500);
    // Undoes both displacements that the game adds, so that the written `shift` is where the
    // warning appears: with width 160 and shift 0, the stored 320 is drawn at 320 - 400 + 80 = 0.
    const int shift = warning["shift"].integerOr(0) + kWarningBias - width / 2;
    // The marker's picture is 100 points across, so its percentages are points. It fades in and out for equal times.
    fields.insert(fields.end(), {shift, 0, width, 100, depth, warning["ticks"].integerOr(40, 2, 400) / 2});
}

void add(DictionaryWriter& dictionary, const std::string& key, const std::vector<int>& numbers)
{
    std::vector<std::string> fields;
    fields.reserve(numbers.size());
    for (int number : numbers)
        fields.push_back(std::to_string(number));
    dictionary.addFields(key, fields);
}

// Gives the two keys of a record that depends on the facing, such as 12R and 12L. Summons and
// buffs use the bare number.
std::string facedKey(int id, bool left)
{
    return fmt::format("{}{}", id, left ? 'L' : 'R');
}

// True for the buffs whose emitters must end by themselves. addBuff demands endless emitters for
// the others.
bool actsOnce(BuffId id)
{
    using enum BuffId;
    return game::isOneOf(id, Blessed, SuckBlood, AbsoluteHurt, Burst, Immune);
}

// Builds the assets of one job. One instance has to serve all the sections, because the group
// numbers in their records are places in its single m_table.
class Compiler {
public:
    explicit Compiler(Job& job) : m_job(job), m_table(job) {}

    void run()
    {
        // section() asks only for names it knows, so without this check a misspelt section would
        // be skipped in silence.
        for (const std::string& path : m_job.files(kFolder, ".yaml"))
            m_job.yaml(path).allowKeys({"particles", "effects", "summons", "buffs", "landing"});
        // Has its own attempt, so that a bad landing does not keep the sections below from being
        // compiled.
        m_job.attempt([&] { addLanding(); });
        compileSection("particles", "data/particlesInfo.xml", &Compiler::addParticle, kFixedParticles);
        compileSection("effects", "data/EffectInfo.xml", &Compiler::addEffect, idsUpTo(kEffectCount));
        compileSection("summons", "data/summonInfo.xml", &Compiler::addSummon, {});
        std::vector<int> buffIds = idsUpTo(game::kBuffIdCount - 1);
        // Ossification may be left out, though addBuff still accepts an entry for it.
        std::erase(buffIds, toInt(BuffId::Ossification));
        compileSection("buffs", "data/BuffInfo.xml", &Compiler::addBuff, buffIds);
        m_job.write("bullets/Particle_Test.bin", m_table.bytes());
    }

private:
    /// Adds an entry's records, and gives its id.
    using Adder = int (Compiler::*)(DictionaryWriter&, const Yaml&);

    static std::vector<int> idsUpTo(int last)
    {
        std::vector<int> ids;
        for (int id = 1; id <= last; ++id)
            ids.push_back(id);
        return ids;
    }

    // Fills one dictionary from a section and writes it. The adder is a member function pointer,
    // so the sections share this loop and its error handling and differ only in how an entry
    // becomes records.
    void compileSection(std::string_view name, const std::string& asset, Adder adder, std::span<const int> needed)
    {
        DictionaryWriter dictionary;
        std::set<int> ids;
        bool whole = true;
        // Each entry has its own attempt, and &= evaluates its right side even when `whole` is
        // already false, so the entries after a bad one are still checked.
        for (const Yaml& entry : section(m_job, name))
            whole &= m_job.attempt([&] { ids.insert((this->*adder)(dictionary, entry)); });
        // A failed entry never delivered its id, so reporting missing numbers then would only
        // blame it twice. The result of the attempt is not kept in `whole`, so that each missing
        // number gets its own message.
        for (int id : needed) {
            if (whole && !ids.contains(id))
                m_job.attempt([&] { throw Error(fmt::format("the game needs number {} among the {}", id, name)); });
        }
        m_job.write(asset, dictionary.bytes());
    }

    /// What nothing stops must end by itself, and what lasts as long as something else must not.
    void checkLife(std::span<const Yaml> emitters, bool lasting)
    {
        for (const Yaml& emitter : emitters) {
            if (isEndlessSystem(m_job, systemOf(emitter), emitter["system"]) != lasting)
                emitter["system"].fail(lasting ? "must emit until the game stops it"
                                               : "never ends, and nothing stops it");
        }
    }

    // Takes the landing from the first file that has one, since the table has a single place for
    // it, and fails if none does.
    void addLanding()
    {
        for (const std::string& path : m_job.files(kFolder, ".yaml")) {
            if (const Yaml landing = m_job.yaml(path)["landing"]) {
                const std::vector<Yaml> emitters = emittersOf(landing, {});
                checkLife(emitters, false);
                return m_table.setLandingGroup(emitters);
            }
        }
        throw Error("the game needs a `landing` for buffs");
    }

    // Checks each emitter against the class of its particle. An emitter with a velocity may use an
    // endless system; once it also `stays`, its system must end by itself, unless the entry is
    // `lasting`, and then it must not.
    void checkParticle(const Yaml& entry, std::span<const Yaml> emitters, ParticleClass type)
    {
        for (const Yaml& emitter : emitters) {
            // The hit is written for an emitter but the box for the whole record, so without this
            // check a hurting emitter could end up beside kNoHitBox.
            if (emitter["hit"] && !entry["hitbox"])
                emitter["hit"].fail("needs a `hitbox`");
            if (emitter["hit"] && type == ParticleClass::Still)
                emitter["hit"].fail("a particle that never moves cannot hurt; let it fly without a velocity");
            const bool flies = emitter["velocity"] || emitter["acceleration"];
            if (flies && type != ParticleClass::Fire)
                emitter.fail("only a flying particle has a velocity");
            // Leaving the view ends a flying one.
            if (!flies || emitter["stays"].flagOr(false))
                checkLife({&emitter, 1}, entry["lasting"].flagOr(false));
        }
    }

    // A mirrored record names a box of its own: `slash` becomes `slash_left`, which must have a
    // number of the kind "hitbox" too. Records placed at the camera are not mirrored and use the
    // plain name for both facings.
    int hitBoxColumn(const Yaml& name, bool mirrored)
    {
        if (!name)
            return game::kNoHitBox;
        return m_job.number("hitbox", mirrored ? name.withText(name.text() + "_left") : name);
    }

    int addParticle(DictionaryWriter& dictionary, const Yaml& entry)
    {
        const int id = m_job.number("particle", entry.key());
        // As in classOf, the position of the word is the enum value, so the order matters. Without
        // `at` it is the first.
        const ParticlePlacement placement{entry["at"].choiceOr(
            0, {"self", "victim", "one_enemy", "all_enemies", "hero", "spawn_point", "camera", "body"})};
        // Lists the keys that belong to the record. One that is missing here would reach
        // readFields as an emitter key when the entry is its own emitter, and be refused there.
        const std::vector<Yaml> emitters =
            emittersOf(entry, {"id", "at", "moves", "offset", "hitbox", "warning", "lasting"});
        // A hitbox makes flying the default, because checkParticle refuses a hit on a particle
        // that never moves.
        const ParticleClass type = classOf(entry, entry["hitbox"] ? ParticleClass::Fire : ParticleClass::Still);
        checkParticle(entry, emitters, type);

        const auto [x, y] = offsetOf(entry);
        for (const bool left : {false, true}) {
            // Facing left, the game negates an emitter's shift, and then the whole offset unless the anchor is a point.
            const bool mirrored = left && placement != ParticlePlacement::Camera;
            // Take an offset of 10 and a shift of 5, which should land at -15 when mirrored. Where
            // the game negates the whole offset, the shift is stored as -5 and gives -(10 + 5). At
            // the body centre it does not, so -10 and 5 are stored and give -10 - 5. At the
            // camera, 10 and -5 give 15, the same place as facing right.
            const bool fromBody = left && placement == ParticlePlacement::BodyCentre;
            const int group = m_table.add(emitters, {.offset = left && !fromBody, .motion = mirrored});
            std::vector fields{
                toInt(placement), toInt(type), group, hitBoxColumn(entry["hitbox"], mirrored), fromBody ? -x : x, y};
            addWarning(fields, entry["warning"]);
            add(dictionary, facedKey(id, left), fields);
        }
        return id;
    }

    int addEffect(DictionaryWriter& dictionary, const Yaml& entry)
    {
        const int id = entry["id"].integer(1, kEffectCount);
        // Ids 1 and 2 give 0, and ids 3 to 6 give the timed effects 1 to 4.
        const int timedEffect = std::max(0, id - kLevelUpEffectCount);
        const std::vector<Yaml> emitters = emittersOf(entry, {"id", "moves", "offset"});
        // The look of a timed effect must be endless, and a level-up must end by itself.
        checkLife(emitters, timedEffect != 0);
        const auto [x, y] = offsetOf(entry);
        // The left record turns both the shifts and the motion of its emitters, while x and y are
        // the same in both records.
        for (const bool left : {false, true}) {
            add(dictionary, facedKey(id, left),
                {timedEffect, toInt(classOf(entry, ParticleClass::FollowHost)), 0, m_table.add(emitters, {left, left}),
                 x, y});
        }
        return id;
    }

    int addSummon(DictionaryWriter& dictionary, const Yaml& entry)
    {
        entry.allowKeys({"id", "actor", "class", "at", "offset", "warning"});
        const int id = m_job.number("summon", entry.key());
        // 0 stands for a missing `class`. A written one starts at 1.
        const int classId = entry["class"].integerOr(0, 1);
        if (classId == toInt(game::ClassId::Clone))
            entry["class"].fail("cannot be summoned");
        // The sword never completes a death, so a wave or a summoner would wait for it for ever.
        if (classId == toInt(game::ClassId::Sword))
            entry["class"].fail("cannot be summoned: it never completes a death");
        using enum SummonPlacement;
        // Here each word is paired with its enum value, so the order is free, unlike in the lists
        // given to choiceOr.
        const SummonPlacement placement =
            entry["at"]
                ? entry["at"].pick<SummonPlacement>({{"self", Summoner}, {"hero", Hero}, {"spawn_point", SpawnPoint}})
                : Summoner;
        const auto [x, y] = offsetOf(entry);
        // Without an `actor`, the summon's own key names it: an entry `wolf` summons the actor
        // `wolf`.
        std::vector fields{m_job.number("actor", entry["actor"] ? entry["actor"] : entry.key()), classId,
                           toInt(placement), x, y};
        addWarning(fields, entry["warning"]);
        add(dictionary, std::to_string(id), fields);
        return id;
    }

    int addBuff(DictionaryWriter& dictionary, const Yaml& entry)
    {
        // planEffects pinned this id with only a lower limit, so the upper one is checked here.
        const int id = entry["id"].integer(1, game::kBuffIdCount - 1);
        const std::vector<Yaml> emitters = emittersOf(entry, {"id", "anchor", "offset"});
        checkLife(emitters, !actsOnce(BuffId{id}));
        // The icon and the name image both go by the buff's number, so each buff entry needs the
        // two of them.
        m_job.require(fmt::format("icon/buff/{}.png", id), entry["id"]);
        if (!m_job.yaml(kBuffNamesFile)["images"].has(std::to_string(id)))
            entry["id"].fail("has no name image in " + kBuffNamesFile);
        const auto [x, y] = offsetOf(entry);
        const int anchor = entry["anchor"].choiceOr(0, {"feet", "middle", "head"});
        // A buff has one record for both facings, so its group is not mirrored.
        add(dictionary, std::to_string(id), {id, id, m_table.add(emitters, {}), x, y, anchor});
        return id;
    }

    Job& m_job;
    EmitterTable m_table;
};

// Gives each entry a number from 3 to 999, its own `id` if it has one and an assigned one
// otherwise. It must run before the job, whose adders look these numbers up.
void declare(Plan& plan, std::string_view kind, const Yaml& entries)
{
    for (const auto& [name, entry] : entries.entries()) {
        if (entry["id"])
            plan.names().pin(kind, name, entry["id"].integer(kFirstId, kLastId), entry);
        else
            plan.names().assign(kind, name, kFirstId, kLastId, entry);
    }
}

} // namespace

void planEffects(Plan& plan)
{
    const std::vector<std::string> files = plan.files(kFolder, ".yaml");
    for (const std::string& path : files) {
        // Each file has its own attempt, so an error in one does not keep the names of the others
        // from being declared.
        plan.attempt([&] {
            declare(plan, "particle", plan.yaml(path)["particles"]);
            declare(plan, "summon", plan.yaml(path)["summons"]);
            // Buff numbers are values of the game's BuffId, so they are pinned as written and
            // never assigned.
            for (const auto& [name, buff] : plan.yaml(path)["buffs"].entries())
                plan.names().pin("buff", name, buff["id"].integer(1), buff);
        });
    }
    // Without any effects file there is no job, and so no complaint about a missing `landing` or
    // missing numbers.
    if (!files.empty())
        plan.job(kFolder, [](Job& job) { Compiler(job).run(); });
}

} // namespace content
