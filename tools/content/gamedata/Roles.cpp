// Roles, and the heroes' skill buttons.

#include "gamedata/Fields.h"
#include "gamedata/Sections.h"
#include "tables/TableWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace content::gamedata {

namespace {

using game::SkillType, game::WeaponType;

constexpr const char* kSource = "game/roles.yaml";
// The order in which writeRole() writes the curves, and also the keys that a role may use under
// 'curves' and 'scale'.
constexpr std::array<std::string_view, 17> kCurves{"money",
                                                   "hp",
                                                   "mp",
                                                   "maxMp",
                                                   "experience",
                                                   "attack",
                                                   "defence",
                                                   "zoradAttack",
                                                   "zoradDefence",
                                                   "hit",
                                                   "dodge",
                                                   "criticalRate",
                                                   "criticalDamage",
                                                   "blockRate",
                                                   "blockStrength",
                                                   "damageReduction",
                                                   "criticalResistance"};
// A hero must have these, with a first base of at least 1 after scaling.
constexpr std::string_view kVitalCurves[]{"hp", "maxMp", "experience"};
/// The endless mode takes monsters beyond the heroes' last level.
constexpr int kOpenEnd = 9999;

/// The first roles are the heroes', in the order of their ids.
struct Hero {
    // An exact number, not a limit.
    int activeSkills;
    WeaponType weapon;
};
// The index is the hero's id and the position of its role in the file.
constexpr std::array kHeroes{Hero{12, WeaponType::Sword}, Hero{10, WeaponType::Lance}};
constexpr int kButtons = 6;
// Also the width of each row in the button table.
constexpr int kChainLength = 4;
constexpr int kAncientRank = 2;

void writeCurve(ByteWriter& out, const Yaml& curve, double scale)
{
    // A curve that the role lacks is written as zero stretches, so the number of curves stays the
    // same for every role.
    const std::vector<Yaml> stretches = curve ? curve.oneOrMany() : std::vector<Yaml>();
    out.writeInt(std::ssize(stretches));
    int previousEnd = 0;
    for (const Yaml& stretch : stretches) {
        stretch.allowKeys({"until", "cubed", "squared", "perLevel", "base"});
        // A stretch without "until" runs to the open end, so nothing may follow it.
        if (previousEnd == kOpenEnd)
            stretch.fail("the stretch before it needs an 'until'");
        // Ends must rise: after one at 50, the next is at least 51.
        previousEnd = stretch["until"].integerOr(kOpenEnd, previousEnd + 1, kOpenEnd);
        out.writeInt(previousEnd);
        // The scale multiplies every coefficient and so the whole curve. The format keeps six
        // significant digits: 1234567 becomes 1.23457e+06.
        for (const std::string_view term : {"cubed", "squared", "perLevel", "base"})
            out.writeString(fmt::format("{:g}", stretch[term].numberOr(0) * scale));
    }
}

/// As the game reads a curve: each stretch counts the levels from where the one before it ended.
double curveAt(const Yaml& curve, double scale, int level)
{
    // Stretches add up. With 5 per level until 10 and then 8 per level, level 12 gives 10 * 5 + 2
    // * 8 = 66.
    double sum = 0;
    int start = 0;
    for (const Yaml& stretch : curve.oneOrMany()) {
        const int end = stretch["until"].integerOr(kOpenEnd);
        // A stretch that lies wholly below the level counts to its end, the last one only to the
        // level.
        const double x = std::min(level, end) - start;
        const double value = ((stretch["cubed"].numberOr(0) * x + stretch["squared"].numberOr(0)) * x +
                              stretch["perLevel"].numberOr(0)) *
                                 x +
                             stretch["base"].numberOr(0);
        // Only the stretch that holds the level is cut to a whole number; earlier ones are added
        // with their fractions.
        if (level <= end)
            return sum + std::trunc(value * scale);
        sum += value * scale;
        start = end;
    }
    // The level is beyond the last end, so the curve stays at its final sum.
    return sum;
}

void checkVitalCurves(const Yaml& role)
{
    // The experience bar multiplies by 100 in 32 bits.
    constexpr double kMostExperience = 21'474'836;
    constexpr int kHighestLevel = 200;
    const Yaml experience = role["curves"]["experience"];
    // An absent curve is passed over here, because the loop below reports it. The limit holds
    // since 21,474,836 * 100 is just under the largest 32-bit int, and one more would exceed it.
    for (int level = 1; experience && level <= kHighestLevel; ++level) {
        if (curveAt(experience, role["scale"]["experience"].numberOr(1), level) >= kMostExperience)
            experience.fail(fmt::format("asks for {:.0f} experience or more at level {}, which the experience bar "
                                        "cannot show",
                                        kMostExperience, level));
    }
    for (const std::string_view name : kVitalCurves) {
        const Yaml curve = role["curves"][name];
        // The scaled value counts: a base of 4 with a scale of 0.2 gives 0.8 and fails.
        if (!curve || curve.oneOrMany().at(0)["base"].numberOr(0) * role["scale"][name].numberOr(1) < 1)
            role.fail(fmt::format("a hero's '{}' needs a base of 1 or more", name));
        // With no negative term, a curve cannot sink below its first base at a higher level.
        for (const Yaml& stretch : curve.oneOrMany()) {
            for (const auto& [term, value] : stretch.entries())
                value.number(0);
        }
    }
}

/// The ids of the active skills, in the order of the hero's skill states.
std::vector<int> activeSkillsOf(Job& job, const Yaml& role, const Hero& hero, const Catalogue& catalogue)
{
    std::vector<int> active;
    // Starting from 0 means that the first skill must open at level 1 or later. Passive skills
    // take no part in this order.
    int lastOpenLevel = 0;
    bool hasPassive = false;
    for (const Yaml& name : role["skills"].items()) {
        const int id = job.number("skill", name);
        const SkillFacts& skill = catalogue.skills.at(id);
        hasPassive |= skill.type == SkillType::Passive;
        if (skill.type == SkillType::Passive)
            continue;
        if (skill.openLevel <= lastOpenLevel)
            name.fail("the game sorts skills by open level, so each needs a higher one than the skill before it");
        lastOpenLevel = skill.openLevel;
        // What is neither passive nor active is auxiliary, and may only appear once the hero's
        // active skills are complete.
        if (skill.type == SkillType::Active)
            active.push_back(id);
        else if (std::ssize(active) < hero.activeSkills)
            name.fail("auxiliary skills come after all active ones");
    }
    if (std::ssize(active) != hero.activeSkills || !hasPassive)
        role.fail(fmt::format("this hero needs {} active skills and at least one passive", hero.activeSkills));
    // writeButtons() writes positions in this list, not skill ids.
    return active;
}

void writeButtons(Job& job, TableWriter& table, const Yaml& buttons, const std::vector<int>& active)
{
    // Exactly six chains, of which any may be empty.
    for (const Yaml& chain : buttons.items(kButtons, kButtons)) {
        std::vector<int> indices;
        for (const Yaml& name : chain.items(0, kChainLength)) {
            const auto skill = std::ranges::find(active, job.number("skill", name));
            if (skill == active.end())
                name.fail("is no active skill of this hero");
            indices.push_back(static_cast<int>(skill - active.begin()));
            // Active skills are listed by rising open level, so the smallest index opens first.
            // Indices 2, 5, 3 pass, while 2, 1 fail.
            if (indices.back() < indices.front())
                name.fail("a chain begins with the skill that opens first");
        }
        // Short chains are filled with -1: {2, 5} becomes 2, 5, -1, -1.
        indices.resize(kChainLength, -1);
        // Both heroes share one table, so the second hero's rows start at row 6.
        table.row();
        for (const int index : indices)
            table.number(index);
    }
}

void checkEquipment(Job& job, const Yaml& role, const Hero& hero, const Catalogue& catalogue)
{
    std::set<WeaponType> worn;
    for (const Yaml& name : role["equipment"].items()) {
        const Piece& piece = catalogue.equipment.at(job.number("equipment", name));
        // Types up to Lance are weapons; the other types suit every hero.
        if (piece.type <= WeaponType::Lance && piece.type != hero.weapon)
            name.fail("this hero cannot wield it");
        // One piece for each type is enough for the weapon slot too, because the test above lets
        // only one weapon type through.
        if (!worn.insert(piece.type).second)
            name.fail("a hero starts with at most one piece for each slot");
        if (piece.rank == kAncientRank)
            name.fail("a hero cannot start with ancient equipment");
    }
}

void writeRole(Job& job, ByteWriter& out, const std::string& name, const Yaml& role)
{
    role.allowKeys({"curves", "scale", "skills", "buttons", "equipment"});
    out.writeString(name).writeInt(0).writeInt(0);
    const std::vector<Yaml> skills = role["skills"].items();
    out.writeInt(std::ssize(skills));
    // Each skill takes two numbers, its id and a zero.
    for (const Yaml& skill : skills)
        out.writeInt(job.number("skill", skill)).writeInt(0);
    std::vector<int> equipment;
    for (const Yaml& piece : role["equipment"].items())
        equipment.push_back(job.number("equipment", piece));
    writeInts(out, equipment);
    out.writeInt(0).writeInt(0); // Two lists that nothing reads.

    role["curves"].allowKeys(kCurves);
    role["scale"].allowKeys(kCurves);
    out.writeInt(std::ssize(kCurves));
    // A missing scale counts as 1, and a negative one is refused.
    for (const std::string_view curve : kCurves)
        writeCurve(out, role["curves"][curve], role["scale"][curve].numberOr(1, 0));
}

} // namespace

void declareRoles(Plan& plan)
{
    // Numbers follow the file's order, so the heroes' roles get 0 and 1.
    declareKeys(plan, "role", plan.yaml(kSource).allowKeys({"roles"})["roles"]);
}

void writeRoles(Job& job, ByteWriter& out, const Catalogue& catalogue)
{
    const Yaml source = job.yaml(kSource)["roles"];
    const auto roles = source.entries();
    // Comes before the loop, which indexes the roles without a check of its own.
    if (roles.size() < kHeroes.size())
        source.fail("the first two roles are the heroes'");
    TableWriter buttons;
    // Only the heroes' roles are checked and have buttons. The checks look up skills and equipment
    // in the catalogue, so both must have been written before.
    for (size_t i = 0; i < kHeroes.size(); ++i) {
        const Yaml& role = roles[i].second;
        checkVitalCurves(role);
        checkEquipment(job, role, kHeroes[i], catalogue);
        writeButtons(job, buttons, role["buttons"], activeSkillsOf(job, role, kHeroes[i], catalogue));
    }
    // The buttons go to a file of their own, while the roles join the shared stream.
    job.write("data/Skill_Combo.bin", buttons.bytes());
    out.writeInt(std::ssize(roles));
    for (const auto& [name, role] : roles)
        writeRole(job, out, name, role);
}

} // namespace content::gamedata
