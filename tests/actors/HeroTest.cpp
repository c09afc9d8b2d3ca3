/*
 * Drives a live hero on a test field by faking input or calling its methods, then ticks the game
 * and compares the outcome with exact values. HeroTest takes one rule at a time, while
 * EverySkillTest repeats its checks for hero 0 and hero 1. The hero and the world keep what
 * earlier lines did to them, so the steps within a test depend on their order. On-screen tips and
 * played sounds serve as evidence next to the hero's own state.
 */
#include "actors/hero/HeroStates.h"
#include "actors/hero/SkillGroup.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/GoodsBase.h"
#include "core/items/Mission.h"
#include "core/items/Skill.h"
#include "core/items/Weapon.h"
#include "core/tables/RewardManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Monsters.h"

namespace game {
namespace {

using enum ActorState;

class HeroTest : public FieldTest {
protected:
    /// Presses attack, and gives the state that it led to once that has ended.
    ActorState attack()
    {
        hero().checkPressAttack();
        tick();
        // Saved before the wait, because the wait ends in Stand whatever was started. A refused
        // press already reads as Stand here.
        const ActorState started = hero().state();
        EXPECT_TRUE(tickUntil([] { return hero().state() == Stand; }));
        return started;
    }

    // Sets the whole request before its single tick. With the default of -1 the press names a
    // skill directly; the chain test passes 0 to go through the first group. Callers that count
    // ticks must include the one spent here.
    void press(int skillIndex, int group = -1)
    {
        hero().setPressSkill(true);
        hero().input.skillIndex = skillIndex;
        hero().setSkillTableID(group);
        tick();
    }

    static RefPtr<Weapon> piece(WeaponType type, int quality, int attack = 0)
    {
        RefPtr<Weapon> weapon = Weapon::create();
        // The id depends on attack alone, so equal pieces share one: both swords with 50 get 9050,
        // and pieces without attack get 9000.
        weapon->id = 9000 + attack;
        weapon->type = type;
        weapon->quality = quality;
        weapon->totals.values[EquipAttribute::PhysicalAttack] = attack;
        hero().acquireAEquipMent(weapon, true);
        return weapon;
    }
};

TEST_F(HeroTest, AttacksChainOnlyInsideTheComboWindow)
{
    tick(40);
    EXPECT_EQ(attack(), Attack);
    // A pause of 38 ticks continues the chain, which wraps to Attack after Attack3. A pause of 40
    // restarts it; otherwise the last swing would be Attack1.
    tick(38);
    EXPECT_EQ(attack(), Attack1);
    EXPECT_EQ(attack(), Attack3);
    EXPECT_EQ(attack(), Attack);
    tick(40);
    EXPECT_EQ(attack(), Attack);

    world().setScriptVar(ScriptVar::AttackLock, 1);
    EXPECT_EQ(attack(), Stand);
}

TEST_F(HeroTest, ASwingHitsOnceAndOnlyWithinItsDepth)
{
    // With misses off and damage fixed at 1, damageTaken counts blows. The depth limit is pinned
    // from both sides: 39 is hit, 40 is not.
    world().setScriptVar(ScriptVar::NeverMiss, 1);
    world().setScriptVar(ScriptVar::FixedDamage, 1);
    hero().setFacing(Direction::Right);
    ZObject& near = spawn();
    ZObject& beside = spawn();
    ZObject& far = spawn();
    near.setWorldY(hero().groundY() - 39);
    far.setWorldY(hero().groundY() - 40);
    tick(40);
    attack();
    EXPECT_EQ(near.damageTaken, 1);
    EXPECT_EQ(beside.damageTaken, 1);
    EXPECT_EQ(far.damageTaken, 0);
    EXPECT_EQ(hero().fury.value, 100);
    // One whoosh and one blow, however many it strikes.
    const platform::SilentAudioDevice& audio = driver().host().audio();
    EXPECT_EQ(audio.playCount("effect/Swing_WP0.ogg"), 1);
    EXPECT_EQ(audio.playCount("effect/ATK0.ogg"), 1);
}

TEST_F(HeroTest, OnlyHeavyHitsInterruptInTheArenaAndSomeSkillsCannotBeHurt)
{
    const auto interrupting = [] {
        std::string ids;
        for (int id = 0; id <= 7; ++id)
            ids += hero().needSwitchToHurt(id) ? std::to_string(id) : "";
        return ids;
    };
    EXPECT_EQ(interrupting(), "01234567");
    world().fightMode = FightMode::Arena;
    EXPECT_EQ(interrupting(), "467");
    world().fightMode = FightMode::Normal;

    std::vector<int> shielded;
    // Includes states on both sides of each shielded run, such as 57 and 61 around 58 to 60, so a
    // shifted edge shows up.
    for (const int state : {0, 5, 6, 7, 13, 20, 24, 25, 26, 57, 58, 59, 60, 61}) {
        hero().setState(ActorState{state});
        if (!hero().canBeHurt())
            shielded.push_back(state);
    }
    EXPECT_EQ(shielded, (std::vector{7, 24, 25, 58, 59, 60}));
}

TEST_F(HeroTest, ASkillCostsManaCoolsDownAndOtherwiseBecomesAnAttack)
{
    Skill& skill = *hero().activeSkills.front();
    const int mana = hero().getMP();
    press(0);
    EXPECT_EQ(hero().state(), hero_state::kHero0Skills.front());
    EXPECT_EQ(hero().getMP(), mana - skill.getNeedMP());
    ASSERT_TRUE(tickUntil([] { return hero().state() == Stand; }));
    EXPECT_FALSE(hero().isSkillState());

    press(0);
    EXPECT_TRUE(hero().isPressAttack());
    tick(8);
    EXPECT_TRUE(shows("技能冷却中"));

    // The cooldown has to run out first, so that the lack of mana is the reason left for refusing
    // the press.
    ASSERT_TRUE(tickUntil([&] { return !skill.cooling; }));
    hero().changeMP(-hero().getMP());
    press(0);
    tick(8);
    EXPECT_TRUE(shows("MP不足"));

    hero().setState(Stand);
    hero().turnToSkill(12);
    EXPECT_EQ(hero().state(), Stand);
}

TEST_F(HeroTest, AChainSkipsClosedSkillsAndFallsBackToItsStart)
{
    hero().activeSkills[3]->checkOpen(1000);
    SkillGroup& group = *hero().skillGroups.front();
    // Slot 0 names no skill and slot 2 a closed one, so the chain starts at slot 1 and a cast
    // moves it to slot 3.
    group.setSkillList({99, 0, 2, 3});
    hero().updateSkillGroup();
    ASSERT_EQ(group.currentSlot, 1);

    press(0, 0);
    EXPECT_EQ(group.currentSlot, 3);
    // The press already used one tick, so this stops one short of kRestoreTicks and the next tick
    // makes the chain fall back.
    tick(SkillGroup::kRestoreTicks - 2);
    EXPECT_EQ(group.currentSlot, 3);
    tick();
    EXPECT_EQ(group.currentSlot, 1);

    // A hero with fewer skills than keys leaves the rest empty.
    hero().activeSkills.resize(2);
    for (Skill* skill : hero().activeSkills)
        skill->checkOpen(1000);
    hero().skillKeys.fill(kNoSkill);
    tick();
    EXPECT_EQ(hero().skillKeys, (decltype(hero().skillKeys){0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(HeroTest, EquipmentIsOrderedWornAndTakenOffWhenAScriptRemovesIt)
{
    // Loops over a copy, since each removal changes the inventory. Without the starting gear the
    // lists below can be compared whole.
    for (const RefPtr<Weapon>& starting : ZHero::Weapons(hero().inventory))
        hero().removeAEquipment(starting);
    const auto ring = piece(WeaponType::Ring, 3);
    const auto older = piece(WeaponType::Sword, 3, 50);
    const auto best = piece(WeaponType::Gem, 9);
    const auto lance = piece(WeaponType::Lance, 1);
    const auto newer = piece(WeaponType::Sword, 3, 50);
    // Quality decides first: 9, then 3, then 1. Within quality 3 the swords precede the ring, and
    // of two equal swords the later one leads.
    EXPECT_EQ(hero().bag, (ZHero::Weapons{best, newer, older, ring, lance}));
    EXPECT_EQ(hero().smeltList, (ZHero::Weapons{newer, older, lance}));
    EXPECT_FALSE(hero().checkWearEquipMent(*lance));

    const int bare = hero().getAllAttribute(Attribute::PhysicalAttack);
    hero().fixWithUpdateAWeapon(kMainWeaponSlot, older);
    EXPECT_EQ(hero().getAllAttribute(Attribute::PhysicalAttack), bare + 50);
    // Both swords carry id 9050, yet the worn one has to go: the slot empties, its 50 attack is
    // lost and the newer sword stays.
    hero().removeWeapon(older->id);
    EXPECT_FALSE(hero().worn[kMainWeaponSlot]);
    EXPECT_EQ(hero().getAllAttribute(Attribute::PhysicalAttack), bare);
    EXPECT_EQ(hero().inventory, (ZHero::Weapons{best, newer, ring, lance}));
}

TEST_F(HeroTest, RevivingRestoresTheHeroAndProlongsTheBlessing)
{
    world().fightMode = FightMode::Endless;
    // The second revival adds 800 to the 800 still left instead of resetting it. The blessing is
    // paused so that waiting does not alter the count.
    for (int blessingTicks : {800, 1600}) {
        hero().blessing.paused = true;
        hero().changeHP(-hero().getMAXHP());
        EXPECT_EQ(world().scriptVar(ScriptVar::HeroDead), 1);
        ASSERT_TRUE(tickUntil([&] { return shows("复活继续战斗"); }));
        hero().ReviveCallBack(FormResult::Yes);
        // The answer went straight to the callback, so the form is closed by hand; its text would
        // otherwise satisfy the next round's wait at once.
        closeForm(FormId::MessageBox);

        EXPECT_TRUE(hero().isAlive());
        EXPECT_FALSE(hero().hasFlag(ActorFlag::Finished));
        EXPECT_TRUE(hero().isInvincible());
        EXPECT_EQ(hero().getHP(), hero().getMAXHP());
        EXPECT_EQ(hero().fury.value, kMaxFury);
        EXPECT_EQ(hero().blessing.mStrengthAttributeCount, blessingTicks);
    }
}

TEST_F(HeroTest, GoodsJoinAndLeaveTheOwnedListAndUnknownOnesAreRefused)
{
    const int token = toInt(GoodsId::SilverSacrifice);
    hero().addAGoods(token, 2);
    EXPECT_EQ(hero().addAGoods(token, 1)->getCount(), 3);
    EXPECT_TRUE(world().newTips.bSacrificeNewTips);
    // Taking 5 from 3 stops at zero. The entry is still returned, although the owned list has
    // dropped it.
    EXPECT_EQ(hero().removeAGoods(token, 5)->getCount(), 0);
    EXPECT_FALSE(hero().getAGoods(token));
    EXPECT_FALSE(world().newTips.bSacrificeNewTips);
    EXPECT_FALSE(hero().addAGoods(kGoodsClassCount, 1));
    EXPECT_FALSE(hero().addAGoods(-1, 1));

    hero().addAGoods(token, 2);
    // 2 plus the largest int does not fit in an int, so a wrapped, negative count would fail here.
    EXPECT_GT(hero().addAGoods(token, std::numeric_limits<int>::max())->getCount(), 2);
}

TEST_F(HeroTest, ASaveThatDoesNotMatchTheTablesRestoresWhatFits)
{
    Table<AchieveMent> tooMany = cloneRows(hero().achievements);
    // Adds the same row object again, so finishing the surplus row also finishes the last row that
    // fits. The empty table afterwards must leave that result in place.
    tooMany.push_back(tooMany.back());
    tooMany.back()->bFinished = true;
    hero().updateAllAchieveMent(tooMany);
    hero().updateAllAchieveMent({});
    EXPECT_TRUE(hero().achievements.back()->bFinished);

    Table<Mission> unknown{makeRef<Mission>()};
    unknown.front()->id = 9999;
    hero().updateAllMission(unknown, unknown);
    EXPECT_TRUE(hero().currentMissions.empty());
}

class EverySkillTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EverySkillTest, IsCastFromItsButtonAndActs)
{
    startIn(kTestFieldLevel, GetParam());
    world().setScriptVar(ScriptVar::NeverMiss, 1);
    hero().levelUP(kMaxLevel);
    for (Skill* skill : hero().activeSkills)
        skill->checkOpen(kMaxLevel);
    tick();
    const int x = hero().worldX();
    // Walks a copy of the keys, so updates to the hero's own during the casts cannot disturb the
    // loop.
    for (const int index : std::array(hero().skillKeys)) {
        if (index < 0)
            continue;
        hero().setWorldX(x);
        hero().setFacing(Direction::Right);
        hero().addfullMP();
        const ZObject& victim = spawn({.classId = ClassId::Enemy32, .health = 100'000'000});
        hero().skillGroups.front()->setSkillList({index, -1, -1, -1});
        hero().updateSkillGroup();
        tick(SkillGroup::kSwitchTicks);
        click("Button_Skill1");
        ASSERT_TRUE(tickUntil([] { return hero().isSkillState(); }, 5)) << index;
        EXPECT_EQ(hero().currentSkill, hero().activeSkills[index]);
        EXPECT_TRUE(tickUntil([&] { return victim.damageTaken > 0 || !hero().activeBuffs.empty(); }, 300)) << index;
        ASSERT_TRUE(tickUntil([] { return hero().state() == Stand; })) << index;
        tick(200);
        // A buff counts as proof that a skill acted, so a leftover one would let the next skill
        // pass without doing anything.
        hero().removeAllBuffInfo();
    }
}

TEST_P(EverySkillTest, StartsAtTheFirstStepOfItsOwnFamily)
{
    startIn(kTestFieldLevel, GetParam());
    const std::vector<int> firstSteps = GetParam() == 0 ? std::vector{53, 62, 57, 58, 61, 56, 63, 64, 65, 68, 67, 69}
                                                        : std::vector{28, 29, 32, 40, 44, 37, 43, 42, 45, 47};
    // Runs one index past the table, 12 for hero 0 and 10 for hero 1, where the hero has to remain
    // in Stand.
    for (int index = 0; index <= std::ssize(firstSteps); ++index) {
        hero().setState(Stand);
        hero().turnToSkill(index);
        EXPECT_EQ(toInt(hero().state()), index < std::ssize(firstSteps) ? firstSteps[index] : toInt(Stand)) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, EverySkillTest, testing::Values(0, 1));

} // namespace
} // namespace game
