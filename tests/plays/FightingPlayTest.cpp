/*
 * Checks fighting behaviour that shows only in a running level: monsters that wake each other,
 * skills that start or burn by themselves, a dungeon's buff, and the timing of boss attacks. The
 * story tests prepare a hero with play, pick out the actors they care about from the object table,
 * and let an AutoPlayer fight until a condition holds. The boss tests let time pass instead and
 * compare the projectile list, the markers or the sound count before and after. In both kinds the
 * starting values have to be read before the event that changes them.
 */
#include "actors/SpawnRecords.h"
#include "actors/monsters/ZMonster.h"
#include "actors/particles/ParticleGroup.h"
#include "core/data/DuplicateInfos.h"
#include "core/data/GlobalData.h"
#include "core/items/Skill.h"
#include "core/items/Weapon.h"
#include "tests/plays/BossFight.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

// Where an ordinary monster keeps its links.
constexpr int kArenaProperty = 16;
constexpr int kActivationProperty = 17;
constexpr int kWarningLinkProperty = 23;
constexpr int kActivationByDeath = 2;

/// A story dungeon played by touches, with what the dungeons before it give.
class FightingPlayTest : public GameTest {
protected:
    // Brings a hero to the dungeon in the state a player would have there: progress set, four
    // levels above the dungeon's base level, skills opened and potions in the bag. With
    // opensSkills false the skills that the dungeons up to this one unlock stay closed, for tests
    // that need a hero with few of them.
    void play(int dungeon, int heroId, bool opensSkills = true)
    {
        startIn(kTownLevel, heroId);
        tick(2);
        world().unlockADuplicate(dungeon);
        world().setScriptVar(ScriptVar::StoryProgress, dungeon);
        // Each pass grants the experience of one full bar, so the loop relies on every grant
        // bringing the hero closer to the wanted level.
        while (hero().level < story(dungeon).baseLevel + 4)
            hero().changeEXP(hero().getMAXEXP());
        for (int before = 1; opensSkills && before <= dungeon; ++before) {
            // The list is chosen by the hero's id, and a 0 in it stands for no skill.
            for (const int skill : story(before).unlockSkills[world().heroID]) {
                if (skill != 0)
                    hero().OpenSkillAvailable({skill});
            }
        }
        hero().addAGoods(toInt(GoodsId::HPPotion), 9);
        hero().addAGoods(toInt(GoodsId::MPPotion), 9);
        world().EnterDuplicate(&story(dungeon));
        world().send(story(dungeon).levelId);
        awaitLevel(story(dungeon).levelId);
    }

    /// The monster of the level that stands on its own and wakes by the death of the one in that slot.
    static ZObject* wokenByDeath()
    {
        // Slots of the table can be empty, hence the null check before the class is asked for.
        for (ZObject* object : world().objectTable) {
            if (object && isWithin(object->classId(), ClassId::Enemy30, ClassId::Enemy32) &&
                object->property(kActivationProperty) == kActivationByDeath &&
                object->property(kArenaProperty) == kNoSlot)
                return object;
        }
        return nullptr;
    }

    static const Skill* heroSkill(std::string_view name)
    {
        for (const RefPtr<Skill>& skill : hero().activeSkills) {
            // Skill names are kept as GBK text, so the UTF-8 literal is converted before the
            // comparison.
            if (skill->name == GbkText::fromUtf8(name))
                return skill.get();
        }
        return nullptr;
    }
};

TEST_F(FightingPlayTest, AToadstoolSproutsWhereItsMushroomFalls)
{
    constexpr int kMushroomHollow = 5;
    ASSERT_NO_FATAL_FAILURE(play(kMushroomHollow, 0));
    constexpr int kDeathLinkProperty = 31;
    // The references are counted, so the flags of both monsters can still be read after the level
    // has let go of them.
    const RefPtr<ZObject> toadstool = wokenByDeath();
    ASSERT_NE(toadstool, nullptr);
    const RefPtr<ZObject> mushroom = world().getZObject(toadstool->property(kDeathLinkProperty));
    ASSERT_NE(mushroom, nullptr);

    AutoPlayer player(driver());
    ASSERT_TRUE(player.playUntil([&] { return mushroom->hasFlag(ActorFlag::Removed); })) << driver().problem();
    // At the moment the mushroom is removed the toadstool must still be asleep; it then has a
    // limit of 40 to wake. Testing both sides shows that the death is what wakes it.
    EXPECT_FALSE(toadstool->hasFlag(ActorFlag::Active));
    ASSERT_TRUE(player.playUntil([&] { return toadstool->hasFlag(ActorFlag::Active); }, 40)) << driver().problem();
    // It comes awake and looking for the hero, wherever the hero stands.
    EXPECT_TRUE(toadstool->checkBoolConditions(kConditionAlerted));
    EXPECT_TRUE(player.playUntil([&] { return toadstool->hasFlag(ActorFlag::Removed); })) << driver().problem();
}

TEST_F(FightingPlayTest, AWolfTakesTheScentFromItsPackmate)
{
    constexpr int kHuntersPath = 7;
    ASSERT_NO_FATAL_FAILURE(play(kHuntersPath, 1));
    RefPtr<ZObject> follower;
    for (ZObject* object : world().objectTable) {
        // A wolf whose warning link names a slot depends on another one. If several match, the
        // last in the table is taken.
        if (object && object->classId() == ClassId::Enemy30 && object->property(kWarningLinkProperty) != kNoSlot)
            follower = object;
    }
    ASSERT_NE(follower, nullptr);
    const RefPtr<ZObject> leader = world().getZObject(follower->property(kWarningLinkProperty));
    ASSERT_NE(leader, nullptr);

    AutoPlayer player(driver());
    ASSERT_TRUE(player.playUntil([&] { return follower->checkBoolConditions(kConditionAlerted); }))
        << driver().problem();
    // The leader has to be alerted by the time the follower is, since the warning comes from it.
    EXPECT_TRUE(leader->checkBoolConditions(kConditionAlerted));
    // It had not seen the hero for itself.
    constexpr int kViewProperty = 1;
    // The distance is measured right after the alarm, before the fight moves anyone. Being larger
    // than the follower's own view, it rules out that the follower noticed the hero itself.
    const double distance = std::hypot(hero().worldX() - follower->worldX(), hero().groundY() - follower->groundY());
    EXPECT_GT(distance, follower->property(kViewProperty));
}

TEST_F(FightingPlayTest, TheMoonVeilWakesByItselfAsLiasBlowsLand)
{
    // The veil opens after 5-3, the sea god's. With no other skill but her first, she strikes often with her blades.
    constexpr int kCoralShallows = 13;
    ASSERT_NO_FATAL_FAILURE(play(kCoralShallows, 1, false));
    const Skill* veil = heroSkill("月影护身");
    ASSERT_NE(veil, nullptr);
    EXPECT_FALSE(veil->open);
    hero().OpenSkillAvailable({veil->id});
    ASSERT_TRUE(veil->open);
    // Taken before the fight, as the value that dodge must rise above while the veil runs and
    // return to exactly afterwards.
    const int dodge = hero().attributes[Attribute::Dodge];

    AutoPlayer player(driver());
    ASSERT_TRUE(player.playUntil([&] { return veil->running; })) << driver().problem();
    EXPECT_GT(hero().attributes[Attribute::Dodge], dodge);
    EXPECT_TRUE(veil->cooling);
    // The veil may last its runTicks; the 2 on top leaves room for the tick on which it ends.
    ASSERT_TRUE(player.playUntil([&] { return !veil->running; }, veil->runTicks + 2)) << driver().problem();
    EXPECT_EQ(hero().attributes[Attribute::Dodge], dodge);
}

TEST_F(FightingPlayTest, TheFallingStarLeavesEmbersThatBurnTheMonsters)
{
    constexpr int kNamelessTomb = 16;
    ASSERT_NO_FATAL_FAILURE(play(kNamelessTomb, 0));
    const Skill* meteor = heroSkill("陨星坠");
    ASSERT_NE(meteor, nullptr);
    ASSERT_TRUE(meteor->open);

    AutoPlayer player(driver());
    // Where the star strikes first, it may have thrown every monster out of the flames; a later star finds some.
    int flares = 0;
    // Up to four casts are tried, and the loop ends with the first whose embers hit something. The
    // count is therefore still 0 when a new cast begins, and the final total belongs to a single
    // star.
    for (int cast = 0; cast < 4 && flares == 0; ++cast) {
        SCOPED_TRACE(cast);
        ASSERT_TRUE(player.playUntil([&] { return !hero().summons.empty(); }, 8000)) << driver().problem();
        const RefPtr<ZObject> embers = hero().summons.front();
        EXPECT_EQ(embers->row(), world().getSummonItems(meteor->summonId)->row);
        EXPECT_EQ(hero().currentSkill.get(), meteor);
        // The embers lie 200 in front of the hero, on the side it faces, with a tolerance of 1.
        EXPECT_NEAR(embers->worldX(), hero().worldX() + (hero().facesLeft() ? -200 : 200), 1);
        ASSERT_TRUE(player.playUntil(
            [&] {
                // Adds one for each check at which a hit has landed, until the embers leave the
                // summons. The RefPtr keeps them readable on that last check too.
                flares += embers->hitLanded;
                return hero().summons.empty();
            },
            100))
            << driver().problem();
    }
    // They flare up twice, and burn whatever stands in them each time.
    EXPECT_EQ(flares, 2);
}

TEST_F(FightingPlayTest, TheAbyssLendsItsBattleWillToWhoeverBearsTheTwilightOath)
{
    startIn(kTownLevel, 0);
    tick(2);
    // Picks the first dungeon that has both a limitation buff and the equipment it asks for, so
    // the test does not depend on a dungeon number.
    const auto limited = std::ranges::find_if(world().data->duplicates, [](const DuplicateInfos* dungeon) {
        return !dungeon->limitationBuffs.empty() && !dungeon->limitationEquipment.empty();
    });
    ASSERT_NE(limited, world().data->duplicates.end());
    DuplicateInfos& abyss = **limited;
    while (hero().level < abyss.baseLevel)
        hero().changeEXP(hero().getMAXEXP());
    // The first jewel of the oath.
    Weapon& oath = *hero().createAWeapon(abyss.limitationEquipment.at(0));
    // The jewel is put on before the dungeon is entered, because the buff is expected two ticks
    // after arrival.
    hero().fixWithUpdateAWeapon(oath.getWeaponType(), &oath);
    world().EnterDuplicate(&abyss);
    world().send(abyss.levelId);
    awaitLevel(abyss.levelId);
    tick(2);
    EXPECT_NE(hero().checkExsitBuff(BuffId::Battle), nullptr);
    EXPECT_TRUE(hero().checkDuplicateLimition());

    // Taken off in the hero menu, the piece takes the will with it when the menu closes.
    hero().fixWithUpdateAWeapon(oath.getWeaponType(), nullptr);
    // Taking the piece off is followed by this check, which is what removes the buff.
    hero().checkLimitionBuff();
    EXPECT_EQ(hero().checkExsitBuff(BuffId::Battle), nullptr);
    EXPECT_FALSE(hero().checkDuplicateLimition());
}

class BossSkillPlayTest : public BossFight {};

TEST_F(BossSkillPlayTest, TheSummonerLoosesHisPlagueArrowsOneAfterAnother)
{
    constexpr int kPlagueBolt = 84;
    ZBoss& goman = meet(6, ClassId::Invoker);
    // The first arrow flies on the tick that the interval begins.
    ASSERT_TRUE(tickUntil([&] { return skillId() == kPlagueBolt && !goman.intervals.empty(); }, 6000));
    std::vector<int> firings;
    for (int tick = 0; tick < 40; ++tick) {
        // The list is measured around every single tick, and a tick counts as a firing when the
        // list has grown. The first arrow is already in flight and not counted, so the entries 9
        // and 19 are the tenth and twentieth tick after it: one arrow every ten ticks.
        const std::size_t before = ParticleGroup::sharedParticleGroup().particles(kProjectileList).size();
        this->tick();
        if (ParticleGroup::sharedParticleGroup().particles(kProjectileList).size() > before)
            firings.push_back(tick);
    }
    EXPECT_THAT(firings, testing::ElementsAre(9, 19));
    // Once the last arrow is away the interval must be gone, or the boss would go on firing.
    EXPECT_TRUE(goman.intervals.empty());
}

TEST_F(BossSkillPlayTest, ThePrincessesStarsComeAfterTheirWarningWithTheirSound)
{
    constexpr int kStarBolts = 122;
    meet(8, ClassId::Princess);
    const auto markers = [] {
        return std::ranges::count_if(world().actorList,
                                     [](const ZObject* actor) { return actor->classId() == ClassId::Warning; });
    };
    const auto heard = [&] { return driver().host().audio().playCount("effect/Amy_Attack6.ogg"); };
    ASSERT_TRUE(tickUntil([&] { return skillId() == kStarBolts && markers() > 0; }, 6000));
    // Both counts are read while the warning markers still stand. A sound or star that came along
    // with the warning would be part of them, and the checks below would fail.
    const int before = heard();
    const std::size_t flying = ParticleGroup::sharedParticleGroup().particles(kProjectileList).size();
    ASSERT_TRUE(tickUntil([&] { return markers() == 0; }, 60));
    tick(2);
    EXPECT_EQ(heard(), before + 1);
    EXPECT_GT(ParticleGroup::sharedParticleGroup().particles(kProjectileList).size(), flying);
}

} // namespace
} // namespace game
