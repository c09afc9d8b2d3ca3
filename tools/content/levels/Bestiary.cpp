/*
 * Turns a bestiary entry into an Object whose properties stand in the order that its class
 * expects. The constructor merges the entry with its ancestors, checks its keys against the layout
 * of the class and only then lays it over the file's defaults. make walks the same layout token by
 * token, and field answers each token from the Posting, from the merged entry or from one of the
 * two helpers for drops and buffs. A new field therefore needs a token in the layout, and code in
 * field if it is not a plain value.
 */
#include "levels/Bestiary.h"

#include "core/ids/ActorRow.h"

#include <algorithm>
#include <fmt/core.h>
#include <sstream>

namespace content::levels {
namespace {

const std::string& kFile = kBestiaryFile;
// Ends the recursion of withAncestors when a monster is like itself, directly or through others.
// The entry itself is generation 0, so sixteen ancestors pass and a seventeenth fails.
constexpr int kLongestLineage = 16;
constexpr int kMaxLevel = 200;
constexpr int kMaxDrops = 2;
// Classes 64 and 65 share one AI script.
constexpr int kSwordPhases = 3;

/// The fields of a class's property vector, in order. "name.1" is the second of a list; "-" is not read.
struct Layout {
    std::vector<int> classes;
    // Tokens are split at spaces, and the position of a token is its index in the properties. A
    // "-" still takes up a place, written as 0, so dropping one would shift all that follows.
    std::string fields;
};

// The pieces are joined as plain text, so one that others follow must end in a space. Without it,
// "rest" and "after" would fuse into a single unknown token.
const std::string kFighter = "reach view track delay.0 delay.1 attack_wait.0 attack_wait.1 attacks.0 attacks.1 "
                             "attacks.2 attacks.3 - - chain.0 chain.1 - arena wake role rank lying.0 lying.1 wind_up "
                             "alerted_with level - rest ";
const std::string kFighterEnd = "speed rate.0 rate.1 drops.0 drops.1 super_armour magic buff effects_after_death";
const std::string kBossDrops = "rate.0 drops.0 rate.1 drops.1 ";
const std::string kBossEnd = kBossDrops + "attack_percent rank effects_after_death hp_percent rage.0 rage.1 rage.2";
const std::string kChaser = "- reach chase delay.0 delay.1 level role phase aura ";

// An empty field list still makes a class valid: its monsters simply get no properties. A class
// that no layout lists is refused by fieldsOf.
const Layout kLayouts[] = {
    {{30}, kFighter + "after element aura " + kFighterEnd},
    {{31, 32}, kFighter + "escape_distance escape_delay element aura after " + kFighterEnd},
    {{50},
     "reach view track delay.0 delay.1 attack_wait.0 attack_wait.1 role lying.0 lying.1 wind_up level - rest rank "
     "- - - - - - - attack_percent effects_after_death"},
    {{51},
     "depth.0 depth.1 vanish.0 vanish.1 ambush_percent role level - - - - - - attack_percent rank effects_after_death"},
    {{60}, "- - - - - - - - - level role phase - forms - - " + kBossEnd},
    {{61, 62}, kChaser + "speed " + kBossEnd},
    {{63, 64}, "- - - - - - - - - level role phase aura - summons_die " + kBossEnd},
    {{66}, kChaser + "- " + kBossEnd},
    {{68}, "- - - escape_delay - level role phase aura - summons_die " + kBossEnd},
    {{69},
     "- reach level role phase aura speed " + kBossDrops +
         "nap.0 nap.1 attack_percent rank effects_after_death - rage.0 rage.1 rage.2"},
    {{90, 94, 95}, "role rank"},
    {{65, 67, 91, 92, 93}, ""},
};

/// The fields that take a name, and its kind.
const std::map<std::string, std::string_view> kNameKinds = {{"role", "role"}, {"rank", "rank"}, {"aura", "aura"}};

std::vector<std::string> fieldsOf(const Yaml& classId)
{
    for (const Layout& layout : kLayouts) {
        if (std::ranges::count(layout.classes, classId.integer()) > 0) {
            std::istringstream words(layout.fields);
            return {std::istream_iterator<std::string>(words), {}};
        }
    }
    classId.fail("is not the class of a monster, a boss or a hazard");
}

std::string_view nameOf(std::string_view token)
{
    // Gives "delay" for "delay.1", and the whole token when it has no dot. The result points into
    // the token's own text, so that text must outlive it.
    return token.substr(0, token.find('.'));
}

Yaml withAncestors(const Yaml& monsters, const Yaml& name, int generation)
{
    const Yaml entry = monsters[name.text()];
    if (!entry)
        name.fail(fmt::format("{} has no such monster", kFile));
    if (generation > kLongestLineage)
        name.fail("is like itself");
    // The nearer entry wins: if a is like b and b is like c, the result is a over b over c. "like"
    // is taken out because the constructor would otherwise reject it as an unknown key.
    return entry.has("like") ? entry.without("like").over(withAncestors(monsters, entry["like"], generation + 1))
                             : entry;
}

} // namespace

Yaml beastEntry(const Yaml& monsters, const Yaml& name)
{
    return withAncestors(monsters, name, 0);
}

Beast::Beast(Level& level, const Yaml& name) : m_level(level), m_name(name)
{
    const Yaml file = level.job.yaml(kFile).allowKeys({"defaults", "monsters"});
    const Yaml own = beastEntry(file["monsters"], name);

    // Must stay alive until the keys are checked, as the keys below are views into these strings.
    const std::vector<std::string> fields = fieldsOf(own["class"]);
    std::vector<std::string_view> keys{"class", "rig", "spawns", "spawn_points"};
    for (const std::string& token : fields) {
        // The skipped names are no keys of a monster: "rate" is read from the percentages under
        // "drops", and the others come from the Posting or are a constant 0. The count keeps lists
        // such as delay.0 and delay.1 from adding their key twice.
        if (!game::isOneOf(nameOf(token), "-", "arena", "wake", "alerted_with", "after", "rate") &&
            std::ranges::count(keys, nameOf(token)) == 0)
            keys.push_back(nameOf(token));
    }
    // Checked before the defaults are laid underneath, since those may hold keys that this class
    // does not use.
    own.allowKeys(keys);
    m_entry = own.over(file["defaults"]);

    if (classId() == ClassId::ThreeFormBoss && !m_entry["effects_after_death"].flagOr(false))
        own["class"].fail("needs `effects_after_death: true`, or its later forms play no screen effects");
    if (classId() == ClassId::Poseidon && m_entry["phase"].integer() < kSwordPhases)
        own["class"].fail(fmt::format("needs a `phase` of {} or more: those below are the sword's", kSwordPhases));
}

bool Beast::exists(Level& level, const Yaml& name)
{
    return level.job.yaml(kFile)["monsters"].has(name.text());
}

Object Beast::make(const Posting& posting) const
{
    const Yaml rig = m_entry.has("rig") ? m_entry["rig"] : m_name;
    Object object{.classId = classId(), .row = m_level.job.number("actor", rig), .source = m_name};
    if (object.row < game::kHeroCount)
        rig.fail("the game takes whoever has a hero's row for the hero");
    for (const std::string& token : fieldsOf(m_entry["class"]))
        object.properties.push_back(field(token, posting));
    return object;
}

int Beast::field(std::string_view token, const Posting& posting) const
{
    const std::string name(nameOf(token));
    // Only the last character is read, so a list index has a single digit. "delay.1" gives 1, and
    // "reach" gives kNone.
    const int index = name == token ? kNone : token.back() - '0';
    const std::map<std::string, int> posted = {{"-", 0},
                                               {"arena", posting.arenaSlot},
                                               {"wake", toInt(posting.wake)},
                                               {"alerted_with", posting.alertedWithSlot},
                                               {"after", posting.deathSlot}};
    if (const auto found = posted.find(name); found != posted.end())
        return found->second;
    // The entry's level is an offset to the level of the posting: 10 with -3 gives 7, while 2 with
    // -4 is raised to 1.
    if (name == "level")
        return std::clamp(posting.level + m_entry["level"].integerOr(0), 1, kMaxLevel);
    if (name == "rate" || name == "drops")
        return drop(index, name == "rate");
    if (name == "buff")
        return buffCode();

    const Yaml value = index == kNone ? m_entry[name] : m_entry[name][index];
    if (const auto kind = kNameKinds.find(name); kind != kNameKinds.end())
        return m_level.number(kind->second, value);
    return value.isNumber() ? value.integer() : value.flag();
}

int Beast::drop(std::size_t index, bool wantsRate) const
{
    const auto drops = m_entry["drops"].entries();
    if (drops.size() > kMaxDrops)
        m_entry["drops"].fail("a monster drops at most two chests");
    // Unused places are filled up. With a single drop at 40 percent, rate.0 is 40, rate.1 is 0 and
    // drops.1 is kNone.
    if (index >= drops.size())
        return wantsRate ? 0 : kNone;
    const Yaml& percent = drops[index].second;
    return wantsRate ? percent.integer(0, 100) : m_level.number("dropGroup", percent.key());
}

int Beast::buffCode() const
{
    constexpr int kPerId = 100000;
    constexpr int kPerLevel = 1000;
    const Yaml buff = m_entry["buff"];
    if (!buff)
        return 0;
    buff.allowKeys({"id", "level", "chance"});
    // Packs three numbers into one. Id 12, level 3 and chance 40 give 1203040. The limits on level
    // and chance keep each part from running into the next.
    return m_level.number("buff", buff["id"]) * kPerId + buff["level"].integerOr(1, 1, 99) * kPerLevel +
           buff["chance"].integerOr(0, 0, 100);
}

} // namespace content::levels
