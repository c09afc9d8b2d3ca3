/*
 * Tests skills, potions, a protective state, a monster's chest and a mission by pressing buttons
 * or letting an AutoPlayer act, then reading the shared hero and world. Each test starts on a
 * level and lets the fade-in ticks pass before it acts. Time moves by ticks, so an action's effect
 * is read after more ticks have run. The skill test repeats for two heroes and both facings.
 */
#include "actors/buffs/BuffBase.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/Mission.h"
#include "core/script/ScriptSystem.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Monsters.h"

#include <set>

namespace game {
namespace {

constexpr int kFadeInTicks = 40;

class SkillPlayTest : public GameTest, public testing::WithParamInterface<std::tuple<int, Direction>> {
protected:
    static void learnEverything()
    {
        hero().levelUP(60);
        hero().OpenSkillAvailable(hero().getSkillList(false));
        // cast expects all buffs of a skill to land, so each gets 100 extra probability here
        // rather than being left to chance.
        for (const Skill* skill : hero().activeSkills) {
            for (BuffBase* buff : skill->getBuffList())
                buff->addExtraProbability(100);
        }
    }

    /// One press of the button, at a fresh monster in the middle of the field.
    void cast(int button, const Skill& skill, Direction facing)
    {
        SCOPED_TRACE(skill.name.utf8());
        hero().setWorldX(800);
        hero().setFacing(facing);
        hero().addfullMP();
        // The sign of the offset follows the facing, -100 for left and 100 for right, so the blow
        // goes towards the monster. Holding a RefPtr keeps its health readable even if the skill
        // kills it and the world lets it go.
        const RefPtr<ZObject> monster = &spawn({.aheadOfHero = facing == Direction::Left ? -100 : 100});
        tick(SkillGroup::kSwitchTicks);

        click(fmt::format("Button_Skill{}", button));
        ASSERT_TRUE(tickUntil([&] { return hero().currentSkill == &skill; }, 5));
        EXPECT_TRUE(skill.cooling);
        EXPECT_LT(hero().getMP(), hero().getMAXMP());
        std::set<BuffId> landed;
        // Buffs can come and go on different ticks, so the condition also collects: each check
        // adds the buffs present now, looking for debuffs on the monster and for the others on the
        // hero. It is met once the hero has left the skill state and the monster has lost health.
        EXPECT_TRUE(tickUntil(
            [&] {
                for (const BuffBase* buff : skill.getBuffList()) {
                    const bool harms = isInBuffTable(BuffTable::Debuffs, buff->buffID);
                    if ((harms ? *monster : hero()).checkExsitBuff(buff->buffID))
                        landed.insert(buff->buffID);
                }
                return !hero().isSkillState() && monster->getHP() < monster->getMAXHP();
            },
            SkillGroup::kRestoreTicks))
            << "it must hurt, and end while its chain still waits for the next press";
        // The set holds each id once, so the sizes agree only if the skill's buffs have distinct
        // ids and each was seen at least once.
        EXPECT_EQ(landed.size(), skill.getBuffList().size());
        // The monster is taken out of the world so that the next cast meets only its own.
        world().cleanAttackedMonster(monster);
        world().removeZObject(monster);
    }
};

TEST_P(SkillPlayTest, EachSkillIsCastFromItsButtonHurtsAndLandsItsBuffs)
{
    const auto [heroId, facing] = GetParam();
    startIn(kTestFieldLevel, heroId);
    world().setScriptVar(ScriptVar::NeverMiss, 1);
    learnEverything();
    tick(3 * kFadeInTicks);

    std::set<int> keys;
    for (int button = 1; const SkillGroup* group : hero().skillGroups) {
        for (const int key : group->entries) {
            // insert reports false for a key seen before, so a skill that sits in two groups is
            // cast once, from the first button that has it.
            if (key != SkillGroup::kEmpty && keys.insert(key).second)
                cast(button, *hero().activeSkills.at(key), facing);
        }
        ++button;
    }
    // Without the exact count the test would also pass with empty groups, when nothing is cast at
    // all.
    EXPECT_EQ(keys.size(), heroId == 0 ? 12u : 10u);
}

// Two heroes times two facings make four runs.
INSTANTIATE_TEST_SUITE_P(Heroes, SkillPlayTest,
                         testing::Combine(testing::Values(0, 1), testing::Values(Direction::Right, Direction::Left)));

using GrowthPlayTest = GameTest;

DuplicateInfos& firstDungeon()
{
    return *world().dungeonLists[DungeonMode::Story].at(0);
}

TEST_F(GrowthPlayTest, APotionFillsTheBarAndThenCools)
{
    startIn(kTestFieldLevel);
    const auto drink = [&](GoodsId id, const char* button, Attribute bar, int full) {
        SCOPED_TRACE(button);
        const GoodsBase& potion = *hero().addAGoods(toInt(id), 3);
        // Read after the three are added, so potions the hero already had do not matter. The
        // potion is held by reference and its later counts are current: from 3, the first press
        // leaves 2, the press while cooling still 2, and the one after the cooldown 1.
        const int count = potion.getCount();
        // Sets the bar to 1 before each press, so a potion that is still cooling shows as a bar
        // that is not full and the result is false.
        const auto pressWhenLow = [&] {
            hero().setAllAttribute(bar, 1);
            click(button);
            tick(2);
            return hero().attributes[bar] == full;
        };
        tick(kFadeInTicks);
        EXPECT_TRUE(pressWhenLow());
        EXPECT_FALSE(pressWhenLow());
        EXPECT_EQ(potion.getCount(), count - 1);
        tick(potion.getCoolDown());
        EXPECT_TRUE(pressWhenLow());
        EXPECT_EQ(potion.getCount(), count - 2);
    };
    drink(GoodsId::HPPotion, "BTN_ADD_HP", Attribute::HP, hero().getMAXHP());
    drink(GoodsId::MPPotion, "BTN_ADD_MP", Attribute::MP, hero().getMAXMP());
}

TEST_F(GrowthPlayTest, HolyWaterShowsItsStateWhoseIconExplainsItDuringAPause)
{
    startIn(kTestFieldLevel);
    hero().addAGoods(toInt(GoodsId::HolyPotion), 1);
    tick(kFadeInTicks);
    click("BTN_ADD_DISTORTION");
    tick(2);
    // An assertion, since the rest of the test reads the icon and text of this state.
    ASSERT_TRUE(hero().getBuffInfo(BuffId::Distortion));
    click("BTN_BUFF_H0");
    tick(20);
    ASSERT_TRUE(shownForm(FormId::BuffDisplay));
    EXPECT_EQ(world().curState, GameState::Pause);
    EXPECT_TRUE(shows("失真"));
    EXPECT_TRUE(shows("不受任何伤害"));
    click("BTN_BACK");
    tick(20);
    EXPECT_FALSE(shownForm(FormId::BuffDisplay));
    EXPECT_EQ(world().curState, GameState::Run);
}

TEST_F(GrowthPlayTest, ASlainMonstersChestGivesOneItemToWhoeverStepsOnIt)
{
    const auto chestLies = [] {
        return std::ranges::count(world().actorList, ClassId::DropChest, &ZObject::classId) != 0;
    };
    const auto belongings = [] {
        // Inventory entries count one apiece and owned goods count by stack, so the sum rises by
        // one whichever kind of item the chest gives.
        auto count = std::ssize(hero().inventory);
        for (const GoodsBase* goods : hero().ownedGoods)
            count += goods->getCount();
        return count;
    };
    startIn(kTownLevel);
    tick(2);
    world().EnterDuplicate(&firstDungeon());
    world().send(kTestFieldLevel);
    awaitLevel(kTestFieldLevel);
    tick(kFadeInTicks);
    // One point of health lets the first wound kill, and a rate of 100 percent takes chance out of
    // the drop.
    spawn({.aheadOfHero = 200, .health = 1}).drops[0] = {.ratePercent = 100, .chestId = 0};
    const auto before = belongings();

    AutoPlayer player(driver());
    // Two waits separate the drop from the pick-up: first the chest lies there with the belongings
    // unchanged, then it is gone and there is one item more.
    ASSERT_TRUE(player.playUntil(chestLies, 600));
    EXPECT_EQ(belongings(), before);
    ASSERT_TRUE(player.playUntil([&] { return !chestLies(); }, 600));
    EXPECT_EQ(belongings(), before + 1);
}

TEST_F(GrowthPlayTest, TheCaptainsErrandIsTakenFoughtForAndPaidOnce)
{
    constexpr int kErrand = 8;
    AutoPlayer player(driver());
    const auto isCalm = [] { return !ScriptSystem::sharedScriptSystem().isRunning(); };
    // Looks the mission up on each call, so the waits below see the state change while the game
    // runs.
    const auto state = [] { return hero().getMission(kErrand)->state; };
    const auto travel = [&](int level) {
        world().send(level);
        tick();
        awaitLevel(level);
        tick(kFadeInTicks);
        ASSERT_TRUE(player.readUntil(isCalm));
    };
    const auto talkToCaptain = [&] {
        ASSERT_TRUE(player.walkTo(1770, 355));
        tick(10);
        click("BTN_NPC_TALK");
        tick(10);
        ASSERT_TRUE(player.readUntil(isCalm));
    };
    startIn(kTownLevel);
    tick(kFadeInTicks);
    ASSERT_TRUE(player.readUntil(isCalm));
    // Offered directly, so the test does not depend on whatever would normally lead up to this
    // errand.
    hero().getMission(kErrand)->state = MissionState::Offered;
    talkToCaptain();
    ASSERT_EQ(state(), MissionState::Accepted);

    hero().levelUP(20);
    DuplicateInfos& ruins = firstDungeon();
    // One run may not meet the objectives. A run ends when the state leaves Accepted or the hero
    // is back in town, and the loop stops early on success: if the second run meets them, there is
    // no third.
    for (int run = 0; run < 5 && state() == MissionState::Accepted; ++run) {
        world().EnterDuplicate(&ruins);
        travel(ruins.levelId);
        ASSERT_TRUE(
            player.playUntil([&] { return state() != MissionState::Accepted || world().curSceneID == kTownLevel; }));
    }
    ASSERT_EQ(state(), MissionState::ObjectivesMet);

    travel(kTownLevel);
    const int money = hero().getMoney();
    // Both visits compare with the money held before the first. With a reward of 500, the total
    // must be money + 500 after each visit; a second payment would make it money + 1000.
    for (int visit = 0; visit < 2; ++visit) {
        talkToCaptain();
        EXPECT_EQ(state(), MissionState::Completed);
        EXPECT_EQ(hero().getMoney(), money + hero().getMission(kErrand)->getRewardProperty().front().count);
    }
}

} // namespace
} // namespace game
