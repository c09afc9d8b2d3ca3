/*
 * Compiles a copy of the game's tables in a scratch folder and checks the result from both ends. A
 * broken edit must stop the build with a complaint that names a YAML file, and sound sources must
 * come back from gameData.bin with the right numbers. The fixture's edit and source change the
 * copied files, compile builds them, and load goes on to read the binary into data and into the
 * shared mission system. That system outlives a test, so the fixture purges it at the end.
 */
#include "gamedata/GameData.h"

#include "core/data/GameData.h"
#include "core/ids/Attribute.h"
#include "core/items/ItemColumns.h"
#include "core/items/MissionGroupManager.h"
#include "core/items/MissionSystem.h"
#include "core/tables/TableReader.h"
#include "frame/Build.h"
#include "tests/core/DataFixture.h"

#include <set>

namespace game {
namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::FieldsAre, testing::HasSubstr, testing::IsEmpty;

/// Compiles a copy of content/game by itself.
class GameDataTest : public DataFixture {
protected:
    // The sources are copied, so that an edit touches only the scratch folder. The copy has to
    // come before the two calls of source, which overwrite the copied actors and missions with
    // tiny ones: one imp, and no mission at all. Tests that need missions write their own.
    GameDataTest()
    {
        platform::files::setAssetFolder(folder / "assets");
        std::filesystem::create_directories(folder / "src");
        std::filesystem::copy(ZORAD_CONTENT_DIR "/game", folder / "src/game");
        std::filesystem::copy(ZORAD_CONTENT_DIR "/effects/buffs.yaml", folder / "src");
        source("actors", "{defaultMass: 30, actors: {imp: {name: 小鬼}}}");
        source("missions", "{missions: {}, groups: {}}");
    }
    // The mission singletons live for the whole process, so without this the next test would start
    // with the missions of this one.
    ~GameDataTest() override
    {
        MissionSystem::purgeMissionSystem();
        MissionGroupManager::purgeMissionGroupManager();
    }

    std::filesystem::path pathOf(const std::string& name) const { return folder / "src/game" / (name + ".yaml"); }
    void source(const std::string& name, const std::string& text) { content::writeFile(pathOf(name), text); }
    /// Gives the text as it was.
    std::string edit(const std::string& name, const std::string& from, const std::string& to)
    {
        // Only the first occurrence is replaced, so the pattern must be long enough to hit the
        // intended row. A pattern that is not found fails the test, and the file is then written
        // back unchanged.
        const std::string before = content::readFile(pathOf(name)).value();
        const size_t at = before.find(from);
        EXPECT_NE(at, before.npos) << from;
        source(name, at == before.npos ? before : std::string(before).replace(at, from.size(), to));
        return before;
    }
    std::vector<std::string> compile()
    {
        // Only the game data format runs in this build, so the names that other formats would
        // supply are given here by hand. The pinned actor ids matter to the tests: the kills of an
        // imp are expected under 12.
        const auto plan = [](content::Plan& plan) {
            content::planGameData(plan);
            plan.names().pin("actor", "hero", 0, {});
            plan.names().pin("actor", "imp", 12, {});
            // Other formats name the buffs and what the skills spawn.
            for (const auto& [name, buff] : plan.yaml("buffs.yaml")["buffs"].entries())
                plan.names().pin("buff", name, buff["id"].integer(), buff);
            // Several skills may name the same particle or summon. The set lets only the first of
            // them assign the name, and a skill without the key is passed over.
            for (const std::string kind : {"particle", "summon"}) {
                std::set<std::string> names;
                for (const content::Yaml& skill : plan.yaml("game/skills.yaml")["rows"].items()) {
                    if (skill.has(kind) && names.insert(skill[kind].text()).second)
                        plan.names().assign(kind, skill[kind].text(), 1, 999, skill);
                }
            }
        };
        return content::build({.sources = folder / "src", .assets = folder / "assets"}, {{"gamedata", plan, "test"}})
            .errors;
    }
    // A failed ASSERT leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // keep from testing tables that were never read.
    void load()
    {
        ASSERT_THAT(compile(), IsEmpty());
        ASSERT_TRUE(tables().loadMissionExtraLib());
        // One stream holds the tables and then the missions, so the two reads must stay in this
        // order. The check for no bytes left catches a writer and a reader that disagree about the
        // layout even when no read fails.
        ASSERT_TRUE(readAsset("gameData.bin", [&](DataInputStream& stream) {
            data.read(stream);
            MissionSystem::sharedMissionSystem().loadMission(stream);
            EXPECT_EQ(stream.remaining(), 0u);
        })) << takeFailure();
    }

    GameData data;
};

TEST_F(GameDataTest, RefusesWhatWouldBreakTheGame)
{
    // Each row is a file, the text to look for, its replacement and a piece of the expected
    // complaint. The closing brace in "{money: 300}" matters, as it keeps the pattern from
    // matching "{money: 3000}".
    const std::array<const char*, 4> cases[]{
        {"goods", ", buffs: [steadfast]}", "}", "need at least one"},
        {"goods", "[distortion]", "[ossification]", "ossification"},
        {"goods", "{money: 3000}, page: common", "{money: 3000}, page: rare", "common page"},
        {"goods", "{money: 300}", "{money: 2000001}", "2000001"},
        {"goods", "{money: 300}", "{tower: 300}", "no price in a currency"},
        {"equipment", "quality: 9", "quality: 14", "quality"},
        {"equipment", "at: 335", "at: 999", "no gap"},
        {"skills", "name: 裂空斩", "type: passive, name: 裂空斩", "must be active"},
        {"skills", "name: 疾光突刺, openLevel: 3", "name: 疾光突刺, openLevel: 1", "sorts skills"},
        {"skills", "dusk: {level: 1, chance: 100}", "dusk: {level: 1, chance: 100, seconds: 5}", "no time of its own"},
        {"roles", "[flame_slash, rising_flame]", "[rising_flame, flame_slash]", "opens first"},
        {"roles", "[sword_white_1,", "[blades_white_1,", "cannot wield"},
        {"roles", "[sword_white_1,", "[sword_ancient_1,", "ancient"},
        {"roles", "until: 60, base: 400", "until: 60, base: 0", "experience"},
        {"roles", "{perLevel: 240, squared: 6}", "{perLevel: 240, squared: 2000}", "experience bar"},
        {"merchants", "currency: exploit", "currency: tower", "merchant 10"},
        {"merchants", "fury_potion, experience_potion, holy_potion_ex, golden_token]", "fury_potion]", "three rare"},
        {"skills", "{burning: {level: 1, chance: 30}}",
         "{burning: {level: 1}, slowed: {level: 1}, long_night: {level: 1}, pride: {level: 1}}", "three buffs"},
        {"drops", "at: 120", "at: 121", "row 120"},
        {"drops", "first_ring: 100", "first_ring: 90", "add up"},
        {"variables", "perLevel:\n", "perLevel:\n  stray: 124\n", "124"},
        {"missions", "missions: {}", "missions: {m: {name: a, texts: [a, b, c], kills: {hero: 1}}}", "row 0"},
    };
    for (const auto& [file, from, to, complaint] : cases) {
        const std::string before = edit(file, from, to);
        // The complaint and a file position must stand in the same error. Other errors beside it
        // are allowed, since one edit can upset more than one rule.
        EXPECT_THAT(compile(), Contains(AllOf(HasSubstr(".yaml:"), HasSubstr(complaint)))) << to;
        // Each case starts from sound sources again, otherwise the complaint of an earlier edit
        // could satisfy a later one.
        source(file, before);
    }
}

TEST_F(GameDataTest, MissionsReachTheGameWithTheirObjectivesAndGroups)
{
    source("missions", R"(
missions:
  first: {name: 启程, texts: [a, b, c]}
  hunt: {kind: branch, name: 狩猎, texts: [a, b, 丙], kills: {imp: 3}, money: 50, experience: 9,
         goods: {elixir: 2}, equipment: {oath_sword: 1}}
groups: {none: [], captain: [hunt, first]}
)");
    ASSERT_NO_FATAL_FAILURE(load());
    const MissionSystem& missions = MissionSystem::sharedMissionSystem();
    // Missions are numbered in the order written: first is 0 and hunt is 1. The first has no kills
    // and so no objectives, and 2 is past the end and gives null.
    EXPECT_FALSE(missions.creatAMission(0)->hasObjectives);
    EXPECT_EQ(missions.creatAMission(2), nullptr);
    const Mission& hunt = *missions.creatAMission(1);
    EXPECT_EQ(hunt.kind, MissionKind::Branch);
    EXPECT_EQ(hunt.texts[2], "丙"_gbk);
    EXPECT_TRUE(hunt.hasObjectives);
    // The one kill goal fills the first of three places, and the unused ones hold zero.
    EXPECT_THAT(hunt.getMonsterType(), ElementsAre(12, 0, 0));
    EXPECT_THAT(hunt.getMonsterNeedCount(), ElementsAre(3, 0, 0));
    // Money and experience share one list of pairs of property and amount: 50 under property 0,
    // and 9 under property 5.
    EXPECT_THAT(hunt.getRewardProperty(), ElementsAre(FieldsAre(0, 50), FieldsAre(5, 9)));
    EXPECT_THAT(hunt.getRewardGoods(), ElementsAre(FieldsAre(2, 2)));
    EXPECT_THAT(hunt.getRewardEquip(), ElementsAre(FieldsAre(334, 1)));

    MissionGroupManager& groups = MissionGroupManager::sharedMissionGroupManager();
    ASSERT_TRUE(groups.load());
    // The captain is the second group and so has index 1. Its missions keep the order of the list,
    // hunt before first, and are not sorted.
    EXPECT_THAT(groups.groups.at(1)->missionIds, ElementsAre(1, 0));
}

TEST_F(GameDataTest, PacksASkillsBuffsByIdAndSharesItsDamageAmongItsHits)
{
    // The row is put in front of the shipped ones and says by "at" which number it takes.
    edit("skills", "rows:\n", R"(rows:
  - {at: 139, name: a, hits: 4, percent: [400, 20], flat: [80, 8],
     buffs: {burning: {level: 2, chance: 30}, dazed: {level: 1, chance: 5, seconds: 7}}}
)");
    ASSERT_NO_FATAL_FAILURE(load());
    namespace column = columns::skill;
    const SkillRow& row = data.skills.at(139);
    // Two buffs share one number per column. Levels 2 and 1 make 2 * 100 + 1 = 201, and chances 30
    // and 5 make 30 * 1000 + 5 = 30005. Burning gives no seconds, so only the 7 of dazed remains.
    EXPECT_THAT((std::array{row.a(column::BuffLevels), row.a(column::BuffChances), row.b(column::BuffTimes)}),
                ElementsAre(201, 30005, 7));
    // The damage is divided by the 4 hits before it is stored. 400 and 20 percent become 100 and
    // 5, packed as 100 * 100 + 5 = 10005, and the flat 80 and 8 become 20 and 2.
    EXPECT_THAT(
        (std::array{row.b(column::DamagePercent), row.b(column::FlatDamage), row.b(column::FlatDamagePerLevel)}),
        ElementsAre(10005, 20, 2));
}

TEST_F(GameDataTest, AnEvenFightMeetsItsTargets)
{
    ASSERT_NO_FATAL_FAILURE(load());
    constexpr int kHero = 0;
    constexpr int kGrunt = 2;
    constexpr int kPlainPiecesReduction = 25;
    for (const int level : {1, 10, 30, 60}) {
        // A role's value without equipment, from the line of its first key point: c * level + d.
        const auto own = [&](int role, Attribute attribute) {
            const GameRole::KeyPoint& line = data.roles.at(role).curves.at(toInt(attribute)).at(0);
            return line.c * level + line.d;
        };
        // Adds up one attribute over the plain pieces of exactly this level, those of quality 1.
        // Row 0 is left out by its address, and lances are not counted.
        const auto worn = [&](EquipAttribute attribute) {
            int sum = 0;
            for (const EquipmentRow& row : data.equipment) {
                namespace column = columns::equipment;
                const bool isPlain =
                    row.a(column::Level) == level && row.b(column::Quality) == 1 && &row != &data.equipment[0];
                if (isPlain && WeaponType{row.a(column::Type)} != WeaponType::Lance)
                    sum += row.b(columns::kAttributes[toInt(attribute)]);
            }
            return sum;
        };
        // Defence works twice, on the factor and as a flat loss. Attack 100 against defence 100
        // gives 100 * 0.935 - 30 - 1 = 62.5.
        const auto damage = [](double attack, double defence) {
            return attack * (0.95 - 0.00015 * defence) - 0.3 * defence - 1;
        };
        const double dealt = damage(own(kHero, Attribute::PhysicalAttack) + worn(EquipAttribute::PhysicalAttack),
                                    own(kGrunt, Attribute::PhysicalDefence));
        const double taken = damage(own(kGrunt, Attribute::PhysicalAttack),
                                    own(kHero, Attribute::PhysicalDefence) + worn(EquipAttribute::PhysicalDefence)) -
                             kPlainPiecesReduction;
        // The grunt must fall after about five hits, four to six being allowed.
        EXPECT_NEAR(own(kGrunt, Attribute::MaxHP) / dealt, 5, 1) << level;
        // One hit of the grunt may cost 3.5 to 4.5 percent of the hero's health, so the hero
        // stands about 25 of them.
        EXPECT_NEAR(taken / (own(kHero, Attribute::MaxHP) + worn(EquipAttribute::MaxHP)), 0.04, 0.005) << level;
    }
}

} // namespace
} // namespace game
