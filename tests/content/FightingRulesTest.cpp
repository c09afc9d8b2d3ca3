/*
 * Checks that the shipped data makes use of rules that the fighting code supports, such as
 * repeated strikes, warnings, dungeon buffs and monsters woken by others. Skills and dungeons come
 * from the loaded game data, while placed monsters are read straight from the level files. Most
 * checks ask for at least one example, so they fail when a change to the content leaves a rule
 * without any use. Links between monsters are also followed to see that they end at a monster.
 */
#include "actors/SpawnRecords.h"
#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "core/data/DuplicateInfos.h"
#include "core/data/GameData.h"
#include "core/data/GlobalData.h"
#include "core/io/DataInputStream.h"
#include "core/items/Skill.h"
#include "core/items/SkillSystem.h"
#include "core/script/GameScript.h"
#include "tests/support/GameTest.h"

#include <filesystem>

namespace game {
namespace {

// The highest level number that is tried. Numbers without a file are skipped.
constexpr int kLastLevel = 256;
// Levels that only tests play.
constexpr int kFirstTestLevel = 247;
constexpr int kLastTestLevel = 249;

// Where the ordinary monsters keep their links in the property vector.
constexpr std::size_t kArena = 16;
constexpr std::size_t kActivation = 17;
constexpr std::size_t kWarningLink = 23;
constexpr int kActivationByDeath = 2;

/// A monster of classes 30 to 32 as a level file holds it.
struct PlacedMonster {
    int level = 0;
    int slot = 0;
    ClassId classId{};
    std::vector<int> properties;

    // The index of the link depends on the class: 27 for Enemy30 and 31 for the others. A list too
    // short to hold it counts as having no link.
    int deathLink() const
    {
        const std::size_t at = classId == ClassId::Enemy30 ? 27 : 31;
        return at < properties.size() ? properties[at] : kNoSlot;
    }
    int property(std::size_t index) const { return index < properties.size() ? properties[index] : 0; }
};

/// Every object of every level that a player can reach, with its class and slot.
std::vector<PlacedMonster> placedObjects()
{
    std::vector<PlacedMonster> objects;
    for (int level = 0; level <= kLastLevel; ++level) {
        const std::string name = fmt::format("sceneInfo/{}.bin", level);
        // Test levels are left out, since a rule used there alone would never be met by a player.
        if (isWithin(level, kFirstTestLevel, kLastTestLevel) ||
            !std::filesystem::exists(std::filesystem::path(ZORAD_ASSET_DIR) / name))
            continue;
        const bool read = readAsset(name, [&](DataInputStream& stream) {
            // The stream has no index, so fields must be read in file order even when their values
            // are dropped, like this first integer and the second list below.
            stream.readInt();
            const int slots = stream.readCount(1);
            for (int slot = 0; slot < slots && !stream.failed(); ++slot) {
                // A zero byte marks an empty slot with no further data. The slot number still
                // advances, which keeps it in step with the links that monsters hold.
                if (stream.readByte() == 0)
                    continue;
                const std::vector<int> info = stream.readIntList();
                stream.readIntList();
                std::vector<int> properties = stream.readIntList();
                readScripts(stream);
                // The first number of the base info is the class. The properties are moved, as
                // they are not needed here again.
                if (!info.empty())
                    objects.push_back({level, slot, ClassId{info.front()}, std::move(properties)});
            }
        });
        EXPECT_TRUE(read) << name;
    }
    return objects;
}

bool isOrdinary(ClassId classId)
{
    return isWithin(classId, ClassId::Enemy30, ClassId::Enemy32);
}

class FightingRulesTest : public GameTest {
protected:
    static std::vector<const Skill*> skills()
    {
        std::vector<const Skill*> all;
        for (int id = 0; id < std::ssize(world().data->skills); ++id) {
            // Not every id need yield a skill, so null results are dropped and the callers can use
            // the pointers unchecked.
            if (const Skill* skill = SkillSystem::sharedSkillSystem().createASkill(id))
                all.push_back(skill);
        }
        return all;
    }

    /// The skills that either hero learns.
    static std::vector<const Skill*> heroSkills()
    {
        std::vector<const Skill*> all;
        // A skill known to both heroes appears twice, which does no harm to the any_of checks.
        for (const int row : {kHero0Row, kHero1Row}) {
            for (const auto& [id, innate] : world().data->roles.at(row).skills)
                all.push_back(SkillSystem::sharedSkillSystem().createASkill(id));
        }
        return all;
    }
};

TEST_F(FightingRulesTest, SkillsStrikeAgainWarnAssistAndSummonSomewhere)
{
    const std::vector<const Skill*> all = skills();
    // A repeat count has an effect to repeat only where the skill also has a particle or a summon.
    EXPECT_TRUE(std::ranges::any_of(all, [](const Skill* skill) {
        return skill->repeatCount > 1 && (skill->particleId != 0 || skill->summonId != 0);
    })) << "no skill strikes again at an interval";

    const auto warnsOfItsParticle = [](const Skill* skill) {
        if (!skill->warning || skill->particleId == 0)
            return false;
        // Where a marker can go depends on the particle's placement, so the flag on the skill
        // alone proves nothing. The result is empty for an unknown particle and is tested before
        // use.
        const std::optional<ParticleItems> items = world().getParticlesItems(skill->particleId, Direction::Right);
        // Only these two placements can put a marker down.
        return items && isOneOf(items->placement, ParticlePlacement::Self, ParticlePlacement::SpawnPoint);
    };
    EXPECT_TRUE(std::ranges::any_of(all, warnsOfItsParticle)) << "no skill warns before its particle";

    const std::vector<const Skill*> learnt = heroSkills();
    EXPECT_TRUE(std::ranges::any_of(learnt, [](const Skill* skill) {
        return skill->type == SkillType::Auxiliary && skill->particleId != 0 && skill->runTicks > 0;
    })) << "no hero learns an auxiliary skill";
    // The id alone is not enough: it must also lead to an existing summon.
    EXPECT_TRUE(std::ranges::any_of(learnt, [](const Skill* skill) {
        return skill->type == SkillType::Active && skill->summonId != 0 &&
               world().getSummonItems(skill->summonId).has_value();
    })) << "no hero skill summons";
}

TEST_F(FightingRulesTest, SomeDungeonHoldsLimitationBuffsThatTheFactoryMakes)
{
    // Guards against an empty pass: without any limitation buff the loops would check nothing.
    bool limited = false;
    for (const DuplicateInfos* dungeon : world().data->duplicates) {
        for (const int id : dungeon->limitationBuffs) {
            limited = true;
            EXPECT_NE(BuffSystem::produceBuff(BuffId{id}, 10), nullptr) << dungeon->id << " " << id;
        }
    }
    EXPECT_TRUE(limited) << "no dungeon carries limitation buffs";
}

TEST_F(FightingRulesTest, SomeMonstersWakeByAComradesDeathOrAlert)
{
    const std::vector<PlacedMonster> objects = placedObjects();
    // The level must match as well as the slot, since slot numbers start again in every level. An
    // object of another class in that slot does not count.
    const auto monsterAt = [&](int level, int slot) {
        return std::ranges::any_of(objects, [&](const PlacedMonster& other) {
            return other.level == level && other.slot == slot && isOrdinary(other.classId);
        });
    };
    int wokenByDeath = 0;
    int linked = 0;
    for (const PlacedMonster& monster : objects) {
        if (!isOrdinary(monster.classId))
            continue;
        SCOPED_TRACE(fmt::format("level {} slot {}", monster.level, monster.slot));
        // The death link is checked only for monsters that wake by a death. The warning link below
        // is independent of that, so one monster may be counted for both.
        if (monster.property(kActivation) == kActivationByDeath) {
            EXPECT_TRUE(monsterAt(monster.level, monster.deathLink()));
            // Each later wave of an arena wakes so; this counts those that stand on their own.
            wokenByDeath += monster.property(kArena) == kNoSlot;
        }
        if (const int link = monster.property(kWarningLink); link != kNoSlot) {
            ++linked;
            EXPECT_TRUE(monsterAt(monster.level, link));
        }
    }
    // The loop proves that the links found are sound, and these two lines that there are some.
    EXPECT_GT(wokenByDeath, 0) << "no monster outside the arenas wakes by another's death";
    EXPECT_GT(linked, 0) << "no monster is alerted with another";
}

} // namespace
} // namespace game
