/*
 * Tests buffs on the bare stage, where an actor's base values are known and time moves by `tick`.
 * One table of expected facts drives a test through each buff that the factory makes; the other
 * tests cover replacement, shared buff objects, the arithmetic of heals and hits, removal during a
 * walk, immunity and exhausted pools. `sure` raises the chance of a buff, so that the results do
 * not hang on a roll.
 */
#include "tests/actors/BareStage.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffInfo.h"

#include <cstring>
#include <map>
#include <set>

namespace game {
namespace {

using testing::IsEmpty, testing::SizeIs;
using Status = ZObject::Status;

// The factory returns null for an id that it does not make, so `id` must be one that it knows.
BuffBase* sure(BuffId id, int level = 1)
{
    return BuffSystem::produceBuff(id, level)->addExtraProbability(100);
}

// What one buff should show right after it is made and while it is held.
struct Expected {
    int id;
    // A value of -1 still takes a slot, as the test compares with 0 alone.
    int ticks;
    // The chance as the factory sets it, before the test adds its 100.
    int chance;
    // The amounts tell which base value was read: -64 at index 6 is 4 % of 1600, and -72 at index
    // 8 is 4 % of 1800.
    std::map<int, int> bonuses = {}; ///< By attribute index.
    // Null when the buff should leave the whole status untouched.
    bool Status::*flag = nullptr;
};

// At level 2, with 3 stacks. No ticks: it takes no slot.
const Expected kCatalogue[] = {
    {1, 400, 2, {{5, 30}}},
    {2, 400, 2, {{7, 30}}},
    {3, 400, 2, {{6, 30}}},
    {4, 400, 2, {{8, 30}}},
    {5, 400, 2, {{9, 50}}},
    {6, 400, 2, {{10, 50}}},
    {7, 400, 4, {{5, 40}, {7, 40}}},
    {8, 400, 4, {{6, 40}, {8, 40}}},
    {9, 400, 4, {{17, 600}, {18, 600}}},
    {10, 400, 4, {{11, 42}, {12, 88}}},
    {11, 400, 4, {{5, 40}, {6, 40}, {7, 40}, {8, 40}}},
    {12, 0, 2},
    {13, 200, 2, {{22, -384}}},
    {14, 120, 2, {{8, -800}, {16, -208000}}, &Status::frozen},
    {15, 120, 2, {}, &Status::dazed},
    {16, 200, 2, {}, &Status::asleep},
    {17, 800, 2},
    {18, 320, 2},
    {19, 200, 4, {{17, -400}, {18, -400}}},
    {20, 200, 4, {{6, -64}}},
    {21, 200, 4, {{8, -72}}},
    {22, 240, 4, {{5, -60}, {6, -64}, {7, -68}, {8, -72}}},
    {23, 240, 4, {{5, -90}, {7, -102}}},
    {24, 240, 4, {{6, -96}, {8, -108}}},
    {25, 240, 4, {}, &Status::judged},
    {26, 0, 2},
    {27, 0, 5},
    {28, 160, 6, {}, &Status::abnormalResistance},
    {29, 400, 6, {}, &Status::absorbsDamage},
    {30, 400, 6, {}, &Status::zoradImmune},
    {31, 400, 6, {}, &Status::physicalImmune},
    {32, 0, 0},
    {33, 800, 20},
    {35, 600, 6, {}, &Status::holyShield},
    {36, -1, 100, {{15, 150}}},
    {37, -1, 100, {{5, 450}, {7, 510}}},
    {38, -1, 100, {}, &Status::disperseMatrix},
    {39, -1, 100, {{5, 450}, {7, 510}}},
    {40, 80, 100, {}, &Status::distorted},
    {41, 160, 100, {}, &Status::bound},
    {42, 160, 100, {}, &Status::zoradSwallow},
    {43, -1, 100, {{5, 2250}, {7, 2550}}},
    {44, -1, 100, {{6, 2400}, {8, 2700}}},
    {45, 400, 100, {{8, -800}}},
    {46, 400, 100, {{6, -900}}},
    {47, -1, 100},
    {48, 600, 100, {{5, -750}, {6, -800}, {7, -850}, {8, -900}}},
    {49, 0, 10},
    {50, 400, 4, {{5, 600}, {7, 640}, {6, 680}, {8, 720}}},
    {51, -1, 100},
};

// Compares all bytes, so a flag added to Status is covered without a change here. This needs a
// Status of plain values with no padding between them.
bool same(const Status& a, const Status& b)
{
    return std::memcmp(&a, &b, sizeof(Status)) == 0;
}

using Buffs = BareStage;

TEST_F(Buffs, EachDoesItsWorkAndLeavesTheHolderAsItWas)
{
    // Ids on both sides of the range and the gap inside it give null instead of a buff.
    for (const int unmade : {0, 34, 52})
        EXPECT_EQ(BuffSystem::produceBuff(BuffId{unmade}, 1), nullptr);
    // The table holds each buff that the factory makes, once.
    std::set<int> listed;
    for (const Expected& expected : kCatalogue)
        EXPECT_TRUE(listed.insert(expected.id).second) << expected.id;
    // Checks both ways: a buff missing from the table fails, and so does an entry that the factory
    // does not make.
    for (int id = 1; id < kBuffIdCount; ++id)
        EXPECT_EQ(listed.contains(id), BuffSystem::produceBuff(BuffId{id}, 1) != nullptr) << id;
    ZObject& holder = addActor();
    // Copied before the first buff and compared after each one, so anything that a buff leaves
    // behind shows under its own id.
    const Attributes before = holder.attributes;
    for (const Expected& expected : kCatalogue) {
        SCOPED_TRACE(expected.id);
        const RefPtr<BuffBase> buff = BuffSystem::produceBuff(BuffId{expected.id}, 2);
        EXPECT_EQ(buff->affectTime, expected.ticks);
        EXPECT_EQ(buff->probability, expected.chance);
        buff->count = 3;
        ASSERT_TRUE(buff->addExtraProbability(100)->affectObject(holder));
        holder.refreshAttributes();
        tick(2);

        // Starts from zeros, so that a bonus at an index which the table does not list fails too.
        Properties bonuses{};
        for (const auto& [index, amount] : expected.bonuses)
            bonuses[index] = amount;
        Status status;
        if (expected.flag)
            status.*expected.flag = true;
        EXPECT_EQ(holder.bonusProperties, bonuses);
        EXPECT_TRUE(same(holder.status, status));
        // The comparison gives a size of 0 or 1. A buff that takes no slot still shows its name
        // and its particles.
        EXPECT_THAT(holder.activeBuffs, SizeIs(expected.ticks != 0));
        EXPECT_THAT(holder.buffNames, SizeIs(1));
        EXPECT_THAT(particles(kBuffParticleList), SizeIs(2));

        holder.removeAllBuffInfo();
        // Gives the names and particles time to run out, so that the next buff meets a clean
        // holder.
        tick(60);
        EXPECT_EQ(holder.attributes, before);
        EXPECT_TRUE(same(holder.status, {}));
        EXPECT_THAT(holder.buffNames, IsEmpty());
        EXPECT_THAT(particles(), IsEmpty());
    }
}

TEST_F(Buffs, OnlyAStrongerOneReplacesAndItBlinksBeforeItEnds)
{
    ZObject& holder = addActor();
    sure(BuffId::IronWall, 2)->affectObject(holder);
    tick(10);
    // A buff of equal level is refused and does not renew the time either: 400 less the 10 ticks
    // gone by is 390.
    EXPECT_FALSE(sure(BuffId::IronWall, 2)->affectObject(holder));
    EXPECT_EQ(holder.activeBuffs[0]->remainTime, 390);
    EXPECT_TRUE(sure(BuffId::IronWall, 3)->affectObject(holder));
    // Level 3 gives 3 x 15 = 45. Had it been added to the 30 of level 2, this would be 75.
    EXPECT_EQ(holder.bonusProperties[Attribute::PhysicalDefence], 45);
    // The replacement starts again with 400 ticks. After 282 of them it is fading, after 117 more
    // it has one tick left, and the single tick below ends it.
    tick(282);
    EXPECT_EQ(holder.activeBuffs[0]->alpha, 229);
    tick(117);
    EXPECT_EQ(holder.activeBuffs[0]->flashPeriod, 3);
    tick();
    EXPECT_THAT(holder.activeBuffs, IsEmpty());
}

// One buff object is applied to two holders with different defence and debuff scale, so whatever
// depends on the holder must not be kept in the shared object.
TEST_F(Buffs, OneObjectKeepsItsHoldersApart)
{
    ZObject& plain = addActor();
    ZObject& tough = addActor();
    tough.debuffScalePercent = 50;
    tough.baseProperties[Attribute::PhysicalDefence] = 5000;
    for (BuffBase* buff : {sure(BuffId::BreakArmour, 5), sure(BuffId::Poison), sure(BuffId::Decelerate, 11)}) {
        buff->affectObject(plain);
        buff->affectObject(tough);
    }
    // The loss is 10 % of 5000, halved by the holder's debuff scale.
    EXPECT_EQ(tough.bonusProperties[Attribute::PhysicalDefence], -250);
    EXPECT_EQ(tough.bonusProperties[Attribute::MoveSpeed], -1920);
    tick(800);
    // Poison hits once in 80 ticks, so 800 ticks make ten hits. Half of 65 is cut to 32 at each
    // hit, not once at the end: the tough holder loses 320, not 325.
    EXPECT_EQ(plain.getHP(), 1100 - 10 * 65);
    EXPECT_EQ(tough.getHP(), 1100 - 10 * 32);
    EXPECT_EQ(plain.bonusProperties, Properties{});
    EXPECT_EQ(tough.bonusProperties, Properties{});
}

TEST_F(Buffs, HealsAndHitsKeepToTheirCapsAndFloors)
{
    // A holder of 1100 HP at most. Each case: buff, level, HP before, damage dealt, debuff scale, ticks, HP after.
    struct Case {
        BuffId id;
        int level;
        int hp;
        int dealt;
        // With 0 the damage stays whole: Flame takes its full 20 from 1000.
        int scale;
        int ticks;
        int after;
    };
    // LoseBlood shows the floor: 10 % of 24 is cut to 2 and raised to 3 for level 3, and two hits
    // in 160 ticks turn 1000 into 994. Flame works on what is left: 2 % of 1000 is 20, then 2 % of
    // 980 is cut to 19.
    const Case cases[]{
        {BuffId::Blessed, 3, 100, 0, 0, 0, 166},       // 6 % of 1100.
        {BuffId::Blessed, 20, 100, 0, 0, 0, 320},      // 40 % capped at a fifth.
        {BuffId::SuckBlood, 1, 100, 30, 0, 0, 130},    // What was dealt.
        {BuffId::SuckBlood, 1, 100, 500, 0, 0, 155},   // Capped at a twentieth.
        {BuffId::Flame, 1, 1000, 0, 0, 80, 961},       // 20, then 19 of what is left.
        {BuffId::LoseBlood, 3, 1000, 0, 10, 160, 994}, // 24 scaled to 2, raised to the level.
        {BuffId::Poison, 1, 1000, 0, 50, 80, 968},     // 65 halved.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toInt(c.id));
        ZObject& holder = addActor();
        // Set before the buff is applied, because the cases with 0 ticks act at once.
        holder.setAllAttribute(Attribute::HP, c.hp);
        holder.damageDealt = c.dealt;
        holder.debuffScalePercent = c.scale;
        sure(c.id, c.level)->affectObject(holder);
        tick(c.ticks);
        EXPECT_EQ(holder.getHP(), c.after);
    }
}

// Walks over the active buffs during which one buff takes away others, so a position kept from
// before such a step may no longer be valid.
TEST_F(Buffs, OneMayRemoveOthersInMidWalk)
{
    ZObject& holder = addActor();
    for (const BuffId id : {BuffId::AbnormalResistance, BuffId::BreakArmour})
        sure(id, 5)->affectObject(holder);
    // The resistance removes the broken armour along with its bonus and stays as the one buff
    // left.
    holder.refreshAttributes();
    EXPECT_THAT(holder.activeBuffs, SizeIs(1));
    EXPECT_EQ(holder.bonusProperties, Properties{});

    holder.removeAllBuffInfo();
    for (const BuffId id : {BuffId::Sleepy, BuffId::IronWall, BuffId::Poison})
        sure(id)->affectObject(holder);
    // The first hit of the poison falls on tick 80 and wakes the sleeper.
    tick(80);
    EXPECT_FALSE(holder.status.asleep);
    world().fightMode = FightMode::Arena;
    // With one point left, the next hit takes the last of the health, and all buffs go while they
    // are being walked.
    holder.setAllAttribute(Attribute::HP, 1);
    tick(80);
    EXPECT_THAT(holder.activeBuffs, IsEmpty());
}

TEST_F(Buffs, ImmunityResistsOnlyDebuffsAndInvincibilityCuresThem)
{
    ZObject& holder = addActor();
    sure(BuffId::Poison)->affectObject(holder);
    // The effect lasts two calls of logicZEffect: it still holds after the first and is gone after
    // the second. The poison goes at once, without waiting for a call.
    holder.createAZEffect(TimedEffect::Invincibility, 2);
    EXPECT_THAT(holder.activeBuffs, IsEmpty());
    holder.logicZEffect();
    EXPECT_TRUE(holder.isInvincible());
    holder.logicZEffect();
    EXPECT_FALSE(holder.isInvincible());

    holder.initDefaultBuff(4901095);
    // A resisted debuff still returns true, so the result does not tell whether the status
    // changed.
    EXPECT_TRUE(sure(BuffId::Dazed)->affectObject(holder));
    EXPECT_FALSE(holder.status.dazed);
    sure(BuffId::IronWall)->affectObject(holder);
    // The single entry is IronWall: the resisted debuff took no slot, and a helpful buff passes
    // the immunity.
    EXPECT_THAT(holder.activeBuffs, SizeIs(1));
}

// Seventy holders use up the pool of names. A buff must work without one, and a holder that leaves
// must give its name back.
TEST_F(Buffs, ACrowdOutgrowsThePoolsAndReturnsItsNames)
{
    for (int i = 0; i < 70; ++i)
        sure(BuffId::IronWall)->affectObject(addActor());
    EXPECT_EQ(world().actorList.back()->bonusProperties[Attribute::PhysicalDefence], 15);
    EXPECT_EQ(BuffSystem::sharedBuffSystem().createBuffName(), nullptr);
    world().actorList.front()->unactivateMyself();
    EXPECT_NE(BuffSystem::sharedBuffSystem().createBuffName(), nullptr);
    BuffSystem::purgeBuffSystem();
    EXPECT_THAT(world().getRootNode(RootLayer::BuffNames)->children(), IsEmpty());
    // The holders still have their buffs after the purge, and ticking them must do no harm.
    tick(60);
}

} // namespace
} // namespace game
