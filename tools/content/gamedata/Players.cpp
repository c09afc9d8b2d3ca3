// The computer-made players with whom the game server fills a new database.

#include "gamedata/Fields.h"
#include "gamedata/Sections.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <algorithm>

namespace content::gamedata {

namespace {

constexpr const char* kSource = "game/players.yaml";
/// Below the eight digits of a registered player's id.
constexpr int kFirstUserId = 200'001;
constexpr int kIconCount = 12;
constexpr int kMaxLevel = 200;
constexpr int kMaxSkillLevel = 10;
constexpr int kLevelsPerSkillLevel = 10;
// The places in kShown run from 1 to 16; those that it does not name stay 0.
constexpr int kSnapshotAttributes = 24;
// Counted in characters, not bytes.
constexpr std::size_t kMaxNameCharacters = 4;

/// A role's curve, its place in a snapshot, and how much of it makes one point of score. In `EquipAttribute` order.
struct Shown {
    std::string_view curve;
    int index;
    // With 50 for "hp", 100 health are worth two points before weighting.
    double perPoint;
};
// wear() pairs these with a piece's main attributes by position, so the order matters as much as
// the names.
constexpr Shown kShown[]{{"hp", 1, 50},
                         {"maxMp", 3, 15},
                         {"attack", 5, 5},
                         {"defence", 6, 5},
                         {"zoradAttack", 7, 5},
                         {"zoradDefence", 8, 5},
                         {"hit", 9, 10},
                         {"dodge", 10, 10},
                         {"criticalRate", 11, 50},
                         {"criticalDamage", 12, 50},
                         {"blockRate", 13, 10},
                         {"blockStrength", 14, 5},
                         {"damageReduction", 15, 3},
                         {"criticalResistance", 16, 20}};

// The game's fighting value: what it shows a hero of that level in those pieces and with those skills. It only orders
// the list, and a rival computes its own strength.
constexpr double kBornWeight = 0.2;
// Points for each level of a skill, before the skill's own factor.
constexpr int kActiveLevelWorth = 5;
constexpr int kPassiveLevelWorth = 70;

/// One player's snapshot, as it is put together.
class Snapshot {
public:
    // Adds what the role has at this level and its skills. Equipment comes on top, through one
    // wear() for each family of the outfit.
    Snapshot(Job& job, const Catalogue& catalogue, const Yaml& role, int level)
        : m_job(job), m_catalogue(catalogue), m_level(level)
    {
        for (const Shown& shown : kShown) {
            if (const Yaml curve = role["curves"][shown.curve]) {
                // Only the base and the rise per level of the first stretch count. A base of 100
                // and 12 per level give 220 at level 10.
                const Yaml line = curve.oneOrMany().at(0);
                const double value = line["base"].numberOr(0) + line["perLevel"].numberOr(0) * level;
                add(shown, value * role["scale"][shown.curve].numberOr(1));
            }
        }
        for (const Yaml& skill : role["skills"].items())
            learn(job.number("skill", skill));
    }

    /// The family's best piece of that grade that the level allows.
    void wear(const Yaml& family, const Yaml& grade)
    {
        const Names::Table& ids = m_job.names("equipment");
        // Tries each level downwards, since only some have a tier: with tiers 20 and 40, a level
        // of 47 fails seven times and then finds 40.
        for (int tier = m_level; tier > 0; --tier) {
            const auto id = ids.find(fmt::format("{}_{}_{}", family.text(), grade.text(), tier));
            if (id == ids.end())
                continue;
            // Works because the equipment catalogue is indexed by id.
            const Piece& piece = m_catalogue.equipment.at(id->second);
            for (std::size_t i = 0; i < std::size(kShown); ++i)
                m_attributes[kShown[i].index] += piece.main.at(i);
            // A piece's score counts in full, while inborn attributes are weighted in add().
            m_fighting += piece.score;
            // One zero pair for each secondary attribute.
            const std::vector<std::string_view> rolls(game::kDeputyAttributeCount, R"({"DA":0,"DF":0})");
            m_slots.push_back(
                fmt::format(R"({{"IV":true,"ID":{},"SL":0,"DU":[{}]}})", id->second, fmt::join(rolls, ",")));
            return;
        }
        // Reached when even the lowest tier is above the level, or when the family lacks this
        // grade.
        grade.fail(fmt::format("there is no {} of this grade for level {}", family.text(), m_level));
    }

    // Fractions are kept until here, so small contributions still add up.
    int fightingValue() const { return static_cast<int>(m_fighting); }

    std::string text() const
    {
        // The separator of the attributes closes one object and opens the next, so the text around
        // the list opens the first and closes the last. Doubled braces stand for single ones.
        return fmt::format(
            R"({{"NETObject":{{"BASEValue":{{"bHasStrengthAttribute":false}},"BASEArray":[{{"ATT":{}}}],)"
            R"("WPArray":[{}],"SKIArray":{},"SKPArray":{}}}}})",
            fmt::join(m_attributes, R"(},{"ATT":)"), fmt::join(m_slots, ","), skillList(m_active),
            skillList(m_passive));
    }

private:
    static std::string skillList(const std::vector<std::string>& skills)
    {
        return fmt::format(R"({{"Count":{},"Skill":[{}]}})", skills.size(), fmt::join(skills, ","));
    }

    void add(const Shown& shown, double value)
    {
        // The attribute drops its fraction, but the score uses the whole value: 220 health add 0.2
        // * 220 / 50 = 0.88.
        m_attributes[shown.index] += static_cast<int>(value);
        m_fighting += kBornWeight * value / shown.perPoint;
    }

    void learn(int id)
    {
        const SkillFacts& skill = m_catalogue.skills.at(id);
        const bool open = skill.openLevel <= m_level;
        const bool passive = skill.type == game::SkillType::Passive;
        // One level on opening and another for every ten hero levels: opened at 15, a skill has
        // level 1 + 32 / 10 = 4 at hero level 47. A skill that is not open yet is listed with
        // level 0 and adds nothing to the score.
        const int level = open ? std::min(1 + (m_level - skill.openLevel) / kLevelsPerSkillLevel, kMaxSkillLevel) : 0;
        m_fighting += level * skill.fightingFactor * (passive ? kPassiveLevelWorth : kActiveLevelWorth);
        (passive ? m_passive : m_active).push_back(fmt::format(R"({{"ID":{},"OP":{},"LV":{}}})", id, open, level));
    }

    Job& m_job;
    const Catalogue& m_catalogue;
    int m_level;
    double m_fighting = 0;
    std::array<int, kSnapshotAttributes> m_attributes{};
    std::vector<std::string> m_slots, m_active, m_passive;
};

std::string nicknameOf(const Yaml& name)
{
    std::string text = name.text();
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts
    // characters.
    const std::size_t characters = std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
    // The name goes into a JSON string without escaping, where a quote or backslash would break
    // it.
    if (characters > kMaxNameCharacters || text.find_first_of("\"\\") != std::string::npos)
        name.fail("a nickname has at most four characters, and no quote or backslash");
    return text;
}

} // namespace

void writePlayers(Job& job, const Catalogue& catalogue)
{
    constexpr int kSlots = 5;
    const Yaml source = job.yaml(kSource).allowKeys({"outfits", "players"});
    const auto roles = job.yaml("game/roles.yaml")["roles"].entries();
    std::vector<std::string> players;
    for (const Yaml& player : source["players"].items()) {
        player.allowKeys({"name", "hero", "level", "grade", "score"});
        // The position in the file sets both user id and icon: the 14th player has number 13, id
        // 200014 and icon 1. Inserting a player shifts the ids after it.
        const int number = static_cast<int>(players.size());
        const int hero = player["hero"].integer(0, 1);
        const int level = player["level"].integer(1, kMaxLevel);
        // The hero's number picks both the role and the outfit, so the heroes must be the first
        // two roles.
        Snapshot snapshot(job, catalogue, roles.at(hero).second, level);
        // An outfit names exactly one family for each slot, and all of them use the player's
        // grade.
        for (const Yaml& family : source["outfits"][hero].items(kSlots, kSlots))
            snapshot.wear(family, player["grade"]);
        players.push_back(fmt::format(
            R"({{"userId":"{}","nickname":"{}","icon":{},"hero":{},"level":{},"fighting":{},"score":{},"info":{}}})",
            kFirstUserId + number, nicknameOf(player["name"]), number % kIconCount, hero, level,
            snapshot.fightingValue(), player["score"].integer(0), snapshot.text()));
    }
    job.write("server/players.json", fmt::format("[{}]\n", fmt::join(players, ",\n")));
}

} // namespace content::gamedata
