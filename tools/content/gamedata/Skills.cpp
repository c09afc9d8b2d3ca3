/*
 * Turns the skill source into rows of number columns and gathers the facts about each skill that
 * later sections check against. declareSkills pins every named row to its position, and
 * writeSkills expands the same source again, so a skill's id is its row number in both passes.
 * Each row passes through writeSkill, which fills the common columns and then hands active skills
 * to setAttack and the others to setAttributes. Many columns pack several numbers into the decimal
 * digits of one integer, so the limits set on the source values also protect the neighbouring
 * digits.
 */
#include "Classes/core/ids/BuffId.h"
#include "Classes/core/items/ItemColumns.h"
#include "gamedata/Fields.h"
#include "gamedata/Sections.h"
#include "tables/Rows.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace content::gamedata {

namespace {

namespace column = game::columns::skill;
using game::SkillType;

constexpr const char* kSource = "game/skills.yaml";
// Rows count from 0, so the last boss row, 137, needs 138 rows.
constexpr int kLeastRows = 138;
constexpr std::pair<int, int> kBossRows[]{{0, 23}, {62, 85}, {87, 88}, {90, 95}, {110, 137}};
constexpr int kBuffSlots = 3;
constexpr int kOneDigit = 10;
constexpr int kTwoDigits = 100;
constexpr int kThreeDigits = 1000;
// A summon holds these for every monster while it lives. A time would be added to their endlessness and end them.
constexpr game::BuffId kSummonAuras[] = {game::BuffId::Polacanthus, game::BuffId::Phantom, game::BuffId::IceRidge,
                                         game::BuffId::Dusk, game::BuffId::Dawn};

/// `[base, more for each level]`, or the base alone.
std::pair<int, int> growth(const Yaml& source, int perLevelLimit)
{
    // A plain number is a base that does not grow. In a list the growth must stay below the limit,
    // because callers put it in the digits under the base.
    if (!source.isList())
        return {whole(source), 0};
    const std::vector<Yaml> parts = source.items(2, 2);
    return {whole(parts[0]), whole(parts[1], {}, 0, perLevelLimit - 1)};
}

// With scale 100, `[12, 5]` becomes 1205 and a plain 12 becomes 1200. The growth is below the
// scale, so it cannot carry into the base.
int growthCode(const Yaml& source, int scale)
{
    const auto [base, perLevel] = growth(source, scale);
    return base * scale + perLevel;
}

/// The game gives the buff of the lowest id the lowest digits of each code.
void setBuffs(Job& job, ItemRow& row, const Yaml& source)
{
    // The map sorts by id, so the order of the buffs in the source has no effect on the codes.
    std::map<int, Yaml> byId;
    for (const auto& [name, buff] : source.entries())
        byId.emplace(job.number("buff", buff.key()), buff.allowKeys({"level", "chance", "seconds"}));
    // Three buffs of three digits fill nine digits, at most 999999999, which an int still holds. A
    // fourth would overflow it.
    if (byId.size() > kBuffSlots)
        source.fail("a skill carries at most three buffs");
    std::vector<int> positions;
    // Going from the highest id down, each append pushes the earlier digits up and leaves the
    // lowest id at the end. Buffs 2 and 7 with 5 and 30 seconds give 30, then 30 * 1000 + 5 =
    // 30005.
    for (const auto& [id, buff] : byId | std::views::reverse) {
        if (std::ranges::count(kSummonAuras, game::BuffId{id}) > 0 && buff["seconds"].integerOr(0) != 0)
            buff["seconds"].fail("an aura that summons hold has no time of its own");
        const auto append = [](int& code, int digits, int value) { code = code * digits + value; };
        append(row.a[column::BuffLevels], kTwoDigits, buff["level"].integer(1, kTwoDigits - 1));
        append(row.a[column::BuffChances], kThreeDigits, buff["chance"].integerOr(0, 0, kThreeDigits - 1));
        append(row.b[column::BuffTimes], kThreeDigits, buff["seconds"].integerOr(0, 0, kThreeDigits - 1));
        // Buff ids start at 1 and flag positions at 0.
        positions.push_back(id - 1);
    }
    row.addFlags(positions);
}

void setAttack(Job& job, ItemRow& row, const Yaml& skill)
{
    // The element's flags come before those of the buffs. setAttributes adds two empty sets in
    // their place, so rows of every kind carry the same number of flag sets.
    row.addFlags({elementPosition(skill["element"])});
    setBuffs(job, row, skill["buffs"]);
    row.b[column::Summon] = job.numberOr(0, "summon", skill["summon"]);
    row.b[column::AttackType] = skill["attack"].choiceOr(0, {"physical", "zorad"});
    row.b[column::AbsoluteDamage] = skill["absoluteDamage"].flagOr(false);
    row.b[column::AbsoluteHit] = skill["absoluteHit"].flagOr(false);
    // The source gives the damage of the whole skill; the game wants that of one hit.
    const double hits = skill["hits"].integerOr(1, 1);
    // Damage is positive, and the tables were tuned with this rounding.
    const auto perHit = [&](int total) {
        // `hits` is a double, so the fraction survives the division, and adding a half before the
        // cut rounds to the nearest: 50 over 3 hits is 16.67 and gives 17.
        return static_cast<int>(total / hits + 0.5); // NOLINT(bugprone-incorrect-roundings)
    };
    const auto [percent, percentPerLevel] = growth(skill["percent"], kTwoDigits);
    const auto [flat, flatPerLevel] = growth(skill["flat"], Yaml::kMaxInt);
    // `[150, 10]` over 3 hits gives 50 and 3, packed as 5003. The growth is at most 99 before the
    // division, so it fits its two digits even with a single hit.
    row.b[column::DamagePercent] = perHit(percent) * kTwoDigits + perHit(percentPerLevel);
    // Flat damage and its growth have a column each, so the growth needs no two-digit limit.
    row.b[column::FlatDamage] = perHit(flat);
    row.b[column::FlatDamagePerLevel] = perHit(flatPerLevel);
    row.b[column::RepeatCount] = whole(skill["repeats"]);
    row.b[column::RepeatInterval] = whole(skill["repeatTicks"]);
    row.b[column::Warning] = skill["warning"].flagOr(false);
    row.b[column::ExtraCritRate] = whole(skill["criticalRate"]);
    row.b[column::ArenaFactor] = whole(skill["arenaFactor"]);
}

void setAttributes(ItemRow& row, const Yaml& skill)
{
    row.addFlags({});
    row.addFlags({});
    const std::vector<int> values = attributes(skill["perLevel"], game::kSkillAttributeCount, {});
    for (int i = 0; i < game::kSkillAttributeCount; ++i)
        row.b[game::columns::kAttributes[i]] = values[i];
}

SkillFacts writeSkill(Job& job, ByteWriter& out, const Yaml& skill, int id)
{
    skill.allowKeys({"name",           "description", "note",    "type",        "icon",    "openLevel",
                     "opensAfter",     "points",      "mp",      "coolDown",    "seconds", "particle",
                     "summon",         "element",     "attack",  "percent",     "flat",    "hits",
                     "absoluteDamage", "absoluteHit", "repeats", "repeatTicks", "warning", "criticalRate",
                     "arenaFactor",    "buffs",       "perLevel"});
    SkillFacts facts{SkillType{skill["type"].choiceOr(0, {"active", "auxiliary", "passive"})},
                     whole(skill["openLevel"])};
    // The type is read before this check, which ties certain row numbers to active skills.
    const bool isBossRow =
        std::ranges::any_of(kBossRows, [&](auto rows) { return game::isWithin(id, rows.first, rows.second); });
    if (isBossRow && facts.type != SkillType::Active)
        skill["type"].fail(fmt::format("row {} belongs to a boss, and must be active", id));

    ItemRow row(skill, column::kLengthA, column::kLengthB);
    row.a[column::Type] = game::toInt(facts.type);
    row.a[column::OpenLevel] = facts.openLevel;
    row.a[column::Particle] = job.numberOr(0, "particle", skill["particle"]);
    row.a[column::MPCode] = growthCode(skill["mp"], kTwoDigits);
    row.a[column::PointCode] = growthCode(skill["points"], kOneDigit);
    // Dividing drops the growth digit again: `[5, 2]` is stored as 52 and weighs 5.
    facts.fightingFactor = row.a[column::PointCode] / kOneDigit;
    row.a[column::RunTime] = whole(skill["seconds"]);
    row.a[column::CoolDown] = whole(skill["coolDown"]);
    row.b[column::OpenStage] = growthCode(skill["opensAfter"], kOneDigit);
    // An icon's id is one more than its picture's number.
    row.b[column::Icon] = skill["icon"].integerOr(0, 0) + 1;
    if (facts.type == SkillType::Active)
        setAttack(job, row, skill);
    else
        setAttributes(row, skill);
    row.write(out);
    return facts;
}

} // namespace

void declareSkills(Plan& plan)
{
    for (const Row& row : expandRows(plan.yaml(kSource).allowKeys({"templates", "rows"}))) {
        // A row without an id cannot be referred to by name, but it still takes up its position.
        if (row.id)
            plan.names().pin("skill", row.id.text(), row.index, row.id);
    }
}

void writeSkills(Job& job, ByteWriter& out, Catalogue& catalogue)
{
    const Yaml source = job.yaml(kSource);
    const std::vector<Row> rows = expandRows(source);
    if (rows.size() < kLeastRows)
        source["rows"].fail(fmt::format("the bosses need {} rows", kLeastRows));
    out.writeInt(std::ssize(rows));
    for (const Row& row : rows) {
        // A gap is an error here, since each row must supply a full record to keep later ids in
        // place.
        if (!row.values)
            source["rows"].fail(fmt::format("row {} is missing", row.index));
        // Ids index this list, so it must be empty at the start and gain exactly one entry for
        // each row, in row order.
        catalogue.skills.push_back(writeSkill(job, out, row.values, row.index));
    }
}

} // namespace content::gamedata
