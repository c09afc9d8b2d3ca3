/*
 * Plays hits, buffs, launches, level changes and monster behaviour in a field and compares them
 * with numbers worked out by hand. Where chance matters, a test first fixes the rolls or sets
 * script variables, then writes the attributes that the formula reads. Most cases call one step
 * directly, such as the damage calculation, while others tick the game until a state is reached.
 * Tests of bare formulas use a lone actor without the field.
 */
#include "actors/HitReactions.h"
#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "actors/monsters/ZMonster.h"
#include "core/data/DuplicateInfos.h"
#include "core/data/GameData.h"
#include "core/data/GlobalData.h"
#include "core/items/GoodsBase.h"
#include "core/tables/ProgressRecords.h"
#include "tests/support/GameTest.h"
#include "tests/support/Monsters.h"

namespace game {
namespace {

using enum Attribute;

class CombatTest : public FieldTest {
protected:
    /// Makes every per-ten-thousand roll give this number.
    static void fixRolls(int value) { ZTools::setRandomTable(std::vector(ZTools::kPerTenThousand, value)); }

    // Returns what the attacker has recorded after all reductions. The call is a real hit: the
    // victim loses that health too.
    static int damageOf(ZObject& attacker, ZObject& victim)
    {
        ZObject::calculateAttack(attacker, victim);
        return attacker.damageDealt;
    }

    /// The field counts as a dungeon from now on.
    static DuplicateInfos& enterDungeon() { return *(world().enteredDuplicate = makeRef<DuplicateInfos>()); }

    // A running total, so a later check also counts what was heard before.
    int heard(std::string_view effect)
    {
        return driver().host().audio().playCount(fmt::format("effect/{}.ogg", effect));
    }

    // The extra 100 makes the buff take hold whatever its own chance is.
    static void give(ZObject& holder, BuffId id, int level)
    {
        BuffSystem::produceBuff(id, level)->addExtraProbability(100)->affectObject(holder);
    }
};

// Rates count per ten thousand. Neighbouring inputs check the joints of a curve: from 3000 to 3001
// the flat reduction drops from 651 to 501. The far ones check its ends: a defence of 90000 stops
// at 9500, and one of -9000 at -2500, which makes hits stronger.
TEST(AttributeCurves, TurnCombatValuesIntoRates)
{
    const struct {
        Attribute source;
        int value;
        Attribute result;
        int expected;
    } cases[] = {
        {PhysicalDefence, 1000, PhysicalReductionRate, 2000},
        {PhysicalDefence, 1001, PhysicalReductionRate, 2001},
        {PhysicalDefence, 3000, PhysicalFlatReduction, 651},
        {PhysicalDefence, 3001, PhysicalFlatReduction, 501},
        {PhysicalDefence, 90000, PhysicalReductionRate, 9500},
        {PhysicalDefence, -9000, PhysicalReductionRate, -2500},
        {ZoradDefence, 100, ZoradReductionRate, 700},
        {ZoradDefence, 4000, ZoradFlatReduction, 111},
        {BlockPower, 0, BlockReduction, 2000},
        {BlockPower, 600, BlockReduction, 3700},
        {BlockPower, 2000, BlockReduction, 5000},
        {CritResistance, 600, CritDamageReduction, 1700},
        {CritResistance, 1200, CritRateReduction, 1100},
        {Hit, 1001, HitRate, 13002},
        {Dodge, 1002, DodgeRate, 3003},
    };
    for (const auto& [source, value, result, expected] : cases) {
        // A new actor for each case, so that no attribute from an earlier one has a part in the
        // result.
        const RefPtr<ZObject> actor = makeRef<ZObject>();
        actor->attributes[source] = value;
        actor->attributeTransform();
        EXPECT_EQ(actor->attributes[result], expected) << "attribute " << toInt(source) << " at " << value;
    }
}

// A curve is made of stretches, each a polynomial over the levels since the last one ended.
// Stretches already passed add their final value.
TEST(RoleCurves, AddUpTheirFinishedStretches)
{
    const GameRole role{.curves = {{{10, 0, 0, 2.5f, 100}, {20, 0, 1, 0, 0}}}};
    const RefPtr<ZObject> actor = makeRef<ZObject>();
    actor->role = &role;
    // Level 1 gives 100 + 2.5, cut to 102, and level 10 ends the first stretch at 125. Level 13 is
    // 3 levels into the second, which adds 3 x 3 = 9. Level 99 stops at the end of that one, level
    // 20, with 125 + 10 x 10 = 225.
    for (const auto& [level, value] : {std::pair{1, 102}, {10, 125}, {13, 134}, {99, 225}})
        EXPECT_EQ(actor->getPropertyBYLevel(0, level), value) << level;
    // The role has no second curve, which counts as 0.
    EXPECT_EQ(actor->getPropertyBYLevel(1, 5), 0);
}

TEST_F(CombatTest, ARankScalesItsCurvesWholeAndItsMoneyByAFraction)
{
    // In single precision 90 x 130 / 100 is 117, but 90 x 1.3 falls just short of it.
    const GameRole role{.curves = std::vector(17, std::vector{GameRole::KeyPoint{.endLevel = 200, .d = 90}})};
    std::vector<GlobalData::MonsterRank>& ranks = world().data->monsterRanks;
    // The ranks belong to data that the world shares, so they are copied here and put back as soon
    // as the monster has its values.
    const std::vector<GlobalData::MonsterRank> shipped = ranks;
    ranks.emplace_back().fill(130);
    ZObject& monster = spawn();
    monster.role = &role;
    // The rank is an index into the table, here that of the entry just added.
    monster.rank = static_cast<int>(ranks.size()) - 1;
    monster.updateBornPropertyBYLevel(1);
    ranks = shipped;

    // The money is multiplied by the fraction 1.3 and falls just short of 117, so cutting it
    // leaves 116.
    EXPECT_EQ(monster.moneyDropped, 116);
    for (int curve = 1; curve < 17; ++curve)
        EXPECT_EQ(monster.bornProperties[curve], 117) << curve;
    EXPECT_EQ(monster.bornProperties[HP], 117);
}

TEST_F(CombatTest, PercentagesScaleTheAttacksOneAfterAnother)
{
    ZObject& monster = spawn();
    monster.bornProperties[MaxHP] = 1000;
    // Odd values make the cut between the two steps visible. Tripled at once, 101 would give 303
    // and 51 would give 153 instead of 152.
    monster.bornProperties[PhysicalAttack] = 101;
    monster.bornProperties[ZoradAttack] = 51;
    monster.bornProperties[PhysicalDefence] = 41;
    monster.maxHPPercent = 150;
    monster.attackPercent = 150;
    enterDungeon().enemyPercent = 200;
    monster.updateAllAttribute();
    // The dungeon's 200 percent does not touch the maximum health, or this would be 3000.
    EXPECT_EQ(monster.attributes[MaxHP], 1500);
    // 101 x 1.5 = 151 first, then doubled; the defence only doubles.
    EXPECT_EQ(monster.attributes[PhysicalAttack], 302);
    EXPECT_EQ(monster.attributes[ZoradAttack], 152);
    EXPECT_EQ(monster.attributes[PhysicalDefence], 82);
}

TEST_F(CombatTest, EndlessWavesAndDungeonFloorsRaiseAMonster)
{
    ZGame& game = world();
    ZObject& monster = spawn();
    monster.baseLevel = 10;
    // Works the level out anew from `baseLevel` on each call, so the raises below do not pile up.
    const auto levelNow = [&] {
        monster.adapterWithLevelMode();
        return monster.level;
    };
    EXPECT_EQ(levelNow(), 10);
    DuplicateInfos& dungeon = enterDungeon();
    dungeon.levelStep = 5;
    game.levelMode = 2;
    // Mode 2 with a step of 5 adds 10 levels.
    EXPECT_EQ(levelNow(), 20);
    game.tutorialMode = true;
    EXPECT_EQ(levelNow(), 10);
    game.tutorialMode = false;
    game.fightMode = FightMode::Endless;
    game.endlessWave = 3;
    // Wave 3 adds 6 levels. The dungeon is still entered, but its 10 levels are not added on top,
    // which would give 26.
    EXPECT_EQ(levelNow(), 16);

    // The rank picks the ring, and every ten waves add a point of speed, up to twice the monster's own.
    game.endlessSummon.pending = true;
    // Wave 25 holds two full tens and turns a speed of 6 into 8. Wave 200 would add 20, but twice
    // the monster's own speed is 12, so it ends at 18.
    const struct {
        int rank, wave, ring, speed;
    } cases[] = {{2, 25, 4, 8}, {3, 0, 0, 6}, {4, 200, 5, 18}, {5, 10, 7, 7}, {9, 10, -1, 7}};
    for (const auto& [rank, wave, ring, speed] : cases) {
        game.endlessSummon.rank = rank;
        game.endlessWave = wave;
        // Ring and speed are changed in place, so both are set anew for each case.
        monster.auras.group = 7;
        monster.baseProperties[MoveSpeed] = 6;
        monster.initPropertyWithMode();
        EXPECT_EQ(monster.rank, rank);
        EXPECT_EQ(monster.auras.group, ring) << rank;
        EXPECT_EQ(monster.baseProperties[MoveSpeed], speed) << wave;
    }
    game.fightMode = FightMode::Normal;
}

TEST(Currencies, StayWithinTheirCaps)
{
    const RefPtr<ZObject> actor = makeRef<ZObject>();
    actor->setMoney(3);
    // Spending more than there is ends at 0, not at -2.
    actor->addMoney(-5, false);
    EXPECT_EQ(actor->getMoney(), 0);
    actor->setDiamond(7);
    // The plain sum of 7 and the largest int does not fit an int, so the cap must take hold before
    // or without that overflow.
    actor->addDiamond(std::numeric_limits<int>::max(), false);
    EXPECT_EQ(actor->getDiamond(), 100'000'000);
    actor->setTowerValue(2'000'000);
    EXPECT_EQ(actor->getTowerValue(), 1'000'000);
}

// A hit goes through a fixed chain, and the cuts to whole numbers make the order matter: defence
// first, then critical, block and element.
TEST_F(CombatTest, DamagePassesDefenceCriticalBlockAndElementInOrder)
{
    // The highest roll there is, so neither the critical nor the block happens.
    constexpr int kNever = 9999;
    // Defence takes 20 % and then the flat part: 1000 becomes 800, less 301 is 499. If less than
    // an eighth is left, an eighth goes through: 100 / 8 is cut to 12, and 3 / 8 is raised to 1.
    // With a roll of 0, 125 becomes 100, a critical makes it 150 and the block 120. Elements turn
    // 100 into 120 or 80.
    const struct {
        const char* what;
        int attack, flat, roll, attackElement, defenceElement, expected;
    } cases[] = {
        {"defence", 1000, 301, kNever, 0, 0, 499},
        {"an eighth gets through", 100, 301, kNever, 0, 0, 12},
        {"at least 1", 3, 301, kNever, 0, 0, 1},
        {"critical, then block", 125, 0, 0, 0, 0, 120},
        {"no overflow", 1'000'000, 0, 0, 0, 0, 960'000},
        {"stronger element", 125, 0, kNever, 2, 1, 120},
        {"weaker element, round the cycle", 125, 0, kNever, 3, 1, 80},
    };
    for (const auto& hit : cases) {
        ZObject& attacker = spawn();
        // Enough health to outlive the largest hit of 960,000, so that the loss can be compared in
        // full.
        ZObject& victim = spawn({.health = 2'000'000});
        attacker.attributes[PhysicalAttack] = hit.attack;
        // Half as much again, per ten thousand. In the largest case 800,000 x 15,000 goes beyond
        // 32 bits.
        attacker.attributes[CritDamage] = 15000;
        attacker.attackElement = hit.attackElement;
        victim.defenceElement = hit.defenceElement;
        victim.attributes[PhysicalReductionRate] = victim.attributes[BlockReduction] = 2000;
        victim.attributes[PhysicalFlatReduction] = hit.flat;
        victim.attributes[FlatReduction] = victim.attributes[CritDamageReduction] = 0;
        fixRolls(hit.roll);
        EXPECT_EQ(damageOf(attacker, victim), hit.expected) << hit.what;
        EXPECT_EQ(victim.getHP(), 2'000'000 - hit.expected) << hit.what;
    }
}

TEST_F(CombatTest, TheHitRateFollowsTheGapInLevelAndStaysWithinItsBounds)
{
    // Ten levels of difference change nothing, 12 move the rate by 1000 and 20 by 2500. The result
    // then stays between 2000 and 9500: a dodge of 4000 would leave 1000, which is raised to 2000.
    const struct {
        int gap, dodge, rate;
    } cases[] = {
        {10, 0, 5000}, {12, 0, 6000}, {-12, 0, 4000}, {20, 0, 7500}, {-20, 0, 2500}, {0, 4000, 2000}, {0, -9000, 9500},
    };
    ZObject& attacker = spawn();
    ZObject& defender = spawn();
    for (const auto& [gap, dodge, rate] : cases) {
        attacker.attributes[HitRate] = 5000;
        attacker.level = 50 + gap;
        defender.level = 50;
        defender.attributes[DodgeRate] = dodge;
        // Tests the exact border. A roll below the rate is a hit, for which isHitZObject gives
        // false; from the rate on it gives true.
        fixRolls(rate - 1);
        EXPECT_FALSE(attacker.isHitZObject(defender)) << gap << " " << dodge;
        fixRolls(rate);
        EXPECT_TRUE(attacker.isHitZObject(defender)) << gap << " " << dodge;
    }
}

TEST_F(CombatTest, AnImmuneVictimTakesNothingUnlessAScriptFixesTheDamage)
{
    fixRolls(ZTools::kPerTenThousand - 1);
    ZObject& attacker = spawn();
    ZObject& victim = spawn();
    victim.status.physicalImmune = true;
    attacker.attributes[PhysicalAttack] = attacker.attributes[ZoradAttack] = 5000;
    attacker.attributes[AttackType] = 0;
    EXPECT_EQ(damageOf(attacker, victim), 0);
    // The immunity covers attack type 0 and lets type 1 through, against the same victim.
    attacker.attributes[AttackType] = 1;
    EXPECT_GT(damageOf(attacker, victim), 0);
    attacker.attributes[AttackType] = 0;
    world().setScriptVar(ScriptVar::FixedDamage, 7);
    // The fixed damage is put in place of the result, so even the immunity does not lower it.
    EXPECT_EQ(damageOf(attacker, victim), 7);
}

TEST_F(CombatTest, ShieldsNeverTurnAHitIntoHealing)
{
    ZObject& victim = spawn();
    give(victim, BuffId::SuckDamage, 10);
    give(victim, BuffId::HolyShield, 10);
    victim.attributes[HP] = 500;
    hero().attributes[PhysicalAttack] = 5000;
    // If the two shields cut more than the hit holds, the damage must stop at 0, as a negative one
    // would add health.
    EXPECT_EQ(damageOf(hero(), victim), 0);
    EXPECT_EQ(victim.getHP(), 500);
}

TEST_F(CombatTest, ShieldsSwallowAndBurstChangeAHitInTheirOrder)
{
    // The factors apply one after another: the matrix leaves 700 of 1000, and the swallow makes
    // that 1050. Absolute damage skips the matrix but not the burst.
    const struct {
        const char* what;
        bool absolute;
        int matrixLevel;
        bool swallow;
        int burstLevel;
        int expected;
    } cases[] = {
        {"plain", false, 0, false, 0, 1000},
        {"the matrix takes 30 percent", false, 3, false, 0, 700},
        {"then the swallow adds half", false, 3, true, 0, 1050},
        {"a burst of level 2 adds half", false, 0, false, 2, 1500},
        {"absolute damage passes the matrix", true, 3, false, 0, 1000},
        {"and bursts", true, 0, false, 2, 1500},
    };
    fixRolls(ZTools::kPerTenThousand - 1);
    for (const auto& hit : cases) {
        ZObject& attacker = spawn();
        ZObject& victim = spawn();
        // Given in each case, the plain one included, so that the rows differ just in what they
        // list.
        give(victim, BuffId::Decelerate, 1);
        if (hit.matrixLevel > 0)
            give(victim, BuffId::DisperseMatrix, hit.matrixLevel);
        victim.status.zoradSwallow = hit.swallow;
        // With the three defences at 0, the attack of 1000 arrives whole and the result shows the
        // factors alone.
        for (Attribute cut : {PhysicalReductionRate, PhysicalFlatReduction, FlatReduction})
            victim.attributes[cut] = 0;
        attacker.attributes[AttackType] = 0;
        attacker.attributes[PhysicalAttack] = 1000;
        attacker.status.absoluteDamage = hit.absolute;
        if (hit.burstLevel > 0) {
            // The burst is carried by the attacker and acts through its hit; it is not applied to
            // the victim beforehand.
            attacker.carriedBuffs.emplace_back(BuffSystem::produceBuff(BuffId::Burst, hit.burstLevel));
            attacker.attackStyle = AttackStyle::Normal;
        }
        ASSERT_EQ(victim.status.disperseMatrix, hit.matrixLevel > 0) << hit.what;
        EXPECT_EQ(damageOf(attacker, victim), hit.expected) << hit.what;
    }
}

TEST_F(CombatTest, TheFightingValueAddsTheTitlesToItsWholePart)
{
    ZObject& monster = spawn();
    // Clears the other sources of the value, so that the numbers below are all that counts.
    hero().worn = {};
    monster.passiveSkills.clear();
    monster.activeSkills.clear();
    monster.bornProperties = {};
    // 35 x 0.2 = 7, and 7 / 5 = 1.4, of which 1 counts.
    monster.bornProperties[PhysicalAttack] = 35;
    EXPECT_EQ(monster.getFightingValue(), 1);

    // 7 x 0.02 x 5 = 0.7 comes on top of that 1, not of the 1.4.
    const RefPtr<MilitaryTitle> title = makeRef<MilitaryTitle>();
    title->bonuses[0] = 7;
    title->bFinished = true;
    monster.militaryTitles = {title};
    // 1 + 0.7 is cut to 1. Had the 1.4 been kept whole, the sum of 2.1 would give 2.
    EXPECT_EQ(monster.getFightingValue(), 1);
    // With 10 x 0.2 x 5 = 10 more: 1 + 10.7.
    title->bonuses[2] = 10;
    // 11.7 is cut to 11, where the uncut 1.4 would lead to 12.1 and so to 12.
    EXPECT_EQ(monster.getFightingValue(), 11);
}

// The health is gone before the flight begins, but the monster must go through the whole flight
// before it counts as finished.
TEST_F(CombatTest, ALaunchedMonsterFliesBackAndDiesOnlyAfterItsLanding)
{
    ZObject& monster = spawn({.health = 10});
    monster.setFacing(Direction::Left);
    const int x = monster.worldX();
    const int ground = monster.groundY();
    monster.addAHurt(FrameKind::HitNear, 72, 0);
    monster.changeHP(-99);

    // Each change of state is added once, so the list shows the order of the flight and not its
    // length.
    std::vector<ActorState> states{monster.state()};
    int highest = ground;
    ASSERT_TRUE(tickUntil([&] {
        // Heights grow downwards, so the smallest y is the highest point. The ground stays where
        // it was during the flight; just the drawn height changes.
        highest = std::min(highest, monster.worldY());
        EXPECT_EQ(monster.groundY(), ground);
        if (monster.state() != states.back())
            states.push_back(monster.state());
        return !monster.launch;
    }));
    EXPECT_EQ(states.front(), ActorState::HitUp);
    EXPECT_EQ(states[1], ActorState::UpToDown);
    // One more state follows the landing, so it stands next to last.
    EXPECT_EQ(states[states.size() - 2], ActorState::Landing);
    EXPECT_TRUE(monster.hasFlag(ActorFlag::Finished));
    EXPECT_LT(highest, ground - 50);
    // The monster faces left and is therefore thrown to the right.
    EXPECT_GT(monster.worldX(), x);
    EXPECT_EQ(hero().run.killAmyCount, 1);
}

TEST_F(CombatTest, ALaunchRisesAlongItsCurveAndARelaunchBanksItsHeight)
{
    ZObject& monster = spawn();
    monster.setFacing(Direction::Left);
    monster.setWorldX(hero().worldX());
    const int x = monster.worldX();
    const int ground = monster.groundY();
    const auto launchAgain = [&] { monster.addAttackfly(std::make_unique<Attackfly>(monster, 500, 270, 27)); };
    const auto riseAfterTick = [&] {
        // Updates the launch by itself, without a game tick, so that nothing else moves the
        // monster between two readings.
        monster.launch->update();
        return ground - monster.worldY();
    };
    launchAgain();
    // Lifts int(270t - 250t²) of 5 and 10 at t = 0.02 and 0.04, in units of 0.15 point: 33.3 and 66.7 points, which
    // truncate to a point higher. Sideways int(27 x 0.03 / 0.15) = 5 points a tick.
    EXPECT_EQ(riseAfterTick(), 34);
    EXPECT_EQ(riseAfterTick(), 67);
    EXPECT_EQ(monster.worldX(), x + 10);

    // The first tick after a relaunch only banks the lift of 10; then 10 more make 20 / 0.15 = 133.3.
    launchAgain();
    EXPECT_EQ(riseAfterTick(), 67);
    EXPECT_EQ(riseAfterTick(), 134);
    EXPECT_EQ(monster.worldX(), x + 10);
}

// The whole push takes the 6 ticks below. A second push that started anew would carry the monster
// beyond 200 points or leave it still moving at the end.
TEST_F(CombatTest, APushCarries200PointsAndIgnoresASecondPush)
{
    ZObject& monster = spawn();
    monster.setFacing(Direction::Left);
    const int x = monster.worldX();
    monster.addAHurt(FrameKind::HitNear, 60, 0);
    tick(2);
    monster.addAHurt(FrameKind::HitNear, 61, 0);
    tick(4);
    EXPECT_EQ(monster.worldX(), x + 200);
    EXPECT_EQ(monster.state(), ActorState::Landing);
    EXPECT_FALSE(monster.pushBack);
}

TEST_F(CombatTest, AnEdgeBounceNearTheScreensEdgeStopsAtOnceAndRestsTwentyTicks)
{
    ZObject& monster = spawn();
    monster.setFacing(Direction::Right);
    monster.setWorldX(world().cameraX + 150);
    // The bounce is not attached to the monster, so it moves only through the updates made here.
    AttackBack bounce(monster, AttackBack::Mode::EdgeBounce);
    bounce.update();
    // At 150 points from the edge the first update already brings the monster to its stopping
    // place, 60 points inside the view.
    EXPECT_EQ(monster.worldX(), world().cameraX + 60);
    // With the update above these make 20, after which the bounce still rests. The next one ends
    // it.
    for (int tick = 1; tick < 20; ++tick)
        bounce.update();
    EXPECT_FALSE(bounce.isDone());
    bounce.update();
    EXPECT_TRUE(bounce.isDone());
    EXPECT_EQ(monster.state(), ActorState::Landing);
    EXPECT_EQ(monster.worldX(), world().cameraX + 60);
}

TEST_F(CombatTest, AnEdgeBounceStopsAtAWallAndFreesTheCamera)
{
    hero().setWorldX(900);
    tick();
    // Puts a wall 100 points to the left. The hero faces right and is thrown that way, so it meets
    // the wall first.
    world().mapArea.x0 = hero().worldX() - 100;
    hero().setFacing(Direction::Right);
    hero().addAHurt(FrameKind::HitNear, 7, 0);
    EXPECT_EQ(world().edgeBounceCount, 1);
    // A running bounce bars the way to town, so the count must return to 0 even when a wall cuts
    // the bounce short.
    EXPECT_FALSE(hero().isAbleBackMainTown());
    EXPECT_TRUE(tickUntil([] { return hero().state() == ActorState::Stand; }, 200));
    EXPECT_EQ(world().edgeBounceCount, 0);
}

TEST_F(CombatTest, AHitIdOutsideTheVictimsTableIsAPlainHit)
{
    // A negative id has to be caught before it serves as an index.
    for (int hitId : {-1, 5, 50}) {
        ZObject& monster = spawn();
        monster.addAHurt(FrameKind::HitNear, hitId, 3);
        EXPECT_EQ(monster.state(), ActorState::Hurt) << hitId;
    }
}

TEST_F(CombatTest, ALevelUpFillsTheNewMaximaUnderABuffAndStopsAtTheTop)
{
    give(hero(), BuffId::IronWall, 1);
    hero().changeHP(-10);
    const int oldMaximum = hero().getMAXHP();
    const int points = hero().freedomSkillPoint;
    // One point more than the level needs: the level takes its share and the one left over is
    // carried on.
    hero().changeEXP(hero().getMAXEXP() + 1);
    EXPECT_EQ(hero().level, 2);
    EXPECT_EQ(hero().getCurEXP(), 1);
    EXPECT_EQ(hero().freedomSkillPoint, points + 5);
    EXPECT_GT(hero().getHP(), oldMaximum);
    // The buff is still held during the level up, and the health is filled to the new maximum that
    // includes it.
    EXPECT_EQ(hero().getHP(), hero().getMAXHP());

    hero().levelUP(kMaxLevel - 1);
    hero().changeEXP(std::numeric_limits<int>::max());
    EXPECT_EQ(hero().level, kMaxLevel);
    // At the top level there is nothing to carry over to, so the surplus is dropped and the bar
    // stays full.
    EXPECT_EQ(hero().getCurEXP(), hero().getMAXEXP());
}

TEST_F(CombatTest, AMonsterNoticesChasesAndHitsOncePerSwing)
{
    world().setScriptVar(ScriptVar::NeverMiss, 1);
    // With each hit worth 1, the total damage suffered is the number of hits.
    world().setScriptVar(ScriptVar::FixedDamage, 1);
    ZObject& monster = spawn({.aheadOfHero = 300, .viewDistance = 400});
    // Each state is awaited in turn, so one that comes too early or not at all runs into the limit
    // of 200 ticks.
    for (ActorState state : {ActorState::Find, ActorState::Walk, ActorState::Stand, ActorState::Attack})
        ASSERT_TRUE(tickUntil([&] { return monster.state() == state; }, 200)) << toInt(state);
    ASSERT_TRUE(tickUntil([&] { return monster.state() == ActorState::Stand; }, 200));
    EXPECT_EQ(hero().run.sufferTotalDamage, 1);
    // The wind-up whooshes and the blow lands with a thud, once each.
    EXPECT_EQ(heard("Swing_WP2"), 1);
    EXPECT_EQ(heard("Amy_Attack3"), 1);
}

/// A summoned minion, awake, at that distance from the hero and facing it.
ZObject& minion(int ahead, int below, int viewDistance, int trackDistance)
{
    ZGame& game = world();
    const int slot = game.getAvailableExtendActor();
    // The table keeps the minion alive after the local reference ends, so the returned reference
    // is good for as long as the slot holds it. The same slot number goes into the base
    // information below.
    const RefPtr<ZObject> minion = game.objectTable[slot] = ZGame::produceActor(ClassId::Minion);
    minion->initBaseInfo(std::array{toInt(ClassId::Minion), 2, slot, 0, game.hero->baseInfo[BaseInfo::DrawLayer], 0,
                                    game.hero->worldX() + ahead, game.hero->groundY() + below});
    // Reach, view, track, tracking delay, attack wait, role, lying, preparing, level, -, rest, rank.
    minion->initProperty({70, viewDistance, trackDistance, 2, 4, 10, 20, 2, 10, 10, 4, 1, 0, 5, 1});
    minion->initAnimation();
    minion->activateMyself();
    // Comes last, as it needs the position from the base information.
    minion->setFace2Hero();
    return *minion;
}

TEST_F(CombatTest, AMinionMeasuresTheStraightLineToTheHeroInFull)
{
    // The line is the root of 300 x 300 + 1, about 300.002, so a view of 300 misses it and 301
    // reaches it. Behind its back a minion sees a third as far: 903 counts as 301 and 900 as 300.
    const struct {
        int ahead, below, view, track;
        bool notices;
    } cases[] = {
        // 300 and a hair away: only a truncated distance would call that 300.
        {300, 1, 300, 2000, false},
        {300, 1, 301, 2000, true},
        {-300, 1, 903, 2000, true},
        {-300, 1, 900, 2000, false},
    };
    for (const auto& expected : cases) {
        ZObject& watcher = minion(expected.ahead, expected.below, expected.view, expected.track);
        // Those on the hero's left turn their backs on it.
        watcher.setFacing(Direction::Left);
        tick(3);
        EXPECT_EQ(watcher.checkBoolConditions(kConditionAlerted), expected.notices)
            << expected.ahead << " " << expected.view;
        // Takes the watcher off the field before the next case places its own.
        watcher.unactivateMyself();
    }

    // A track distance beyond 16 bits keeps the minion on the hero's heels: cut to them it would be 1000.
    ZObject& chaser = minion(1500, 0, 2000, 66'536);
    ASSERT_TRUE(tickUntil([&] { return chaser.state() == ActorState::Walk; }, 60));
    const int x = chaser.worldX();
    tick(60);
    // One stride alone would have been 80 points.
    EXPECT_GE(x - chaser.worldX(), 200);
}

TEST_F(CombatTest, CoinsAndAFullFuryAreHeard)
{
    hero().setMoney(3);
    // Takes the last 3 coins and is heard once as a loss, the 7 once as a gain. A change of 0
    // makes no sound.
    hero().addMoney(-5, true);
    hero().addMoney(7, true);
    hero().addMoney(0, true);
    EXPECT_EQ(heard("Goods_Throw"), 1);
    EXPECT_EQ(heard("Gold_Had"), 1);

    hero().setSPValue(-kMaxFury);
    // One point below full is still silent. The next change fills the fury and is heard, and the
    // one after finds it full and adds no second sound.
    hero().changeSP(kMaxFury - 1);
    EXPECT_EQ(heard("Prepare_SP"), 0);
    hero().changeSP(5);
    hero().changeSP(5);
    EXPECT_EQ(heard("Prepare_SP"), 1);
}

TEST_F(CombatTest, AMonsterWithoutAttackWeightsNeverAttacks)
{
    // The hero is near and in view, so the missing weights alone keep the monster from attacking.
    spawn({.aheadOfHero = 50, .viewDistance = 400, .attackWeights = {}});
    tick(400);
    EXPECT_EQ(hero().run.sufferTotalDamage, 0);
}

TEST_F(CombatTest, ASkirmisherRunsFortyStepsAwayAndClass32IsNeverThrown)
{
    ZObject& monster =
        spawn({.classId = ClassId::Enemy31, .aheadOfHero = 60, .viewDistance = 400, .escapeDistance = 100});
    const int x = monster.worldX();
    // The distance is part of the condition because the monster may also stand before it runs
    // away.
    ASSERT_TRUE(tickUntil([&] { return monster.worldX() > x + 100 && monster.state() == ActorState::Stand; }, 400));
    // Forty steps of 4 points are 160; the tolerance of 10 leaves room at either end.
    EXPECT_NEAR(monster.worldX(), x + 40 * 4, 10);
    EXPECT_TRUE(monster.facesLeft());

    ZObject& steady = spawn({.classId = ClassId::Enemy32});
    // The same hit id launches an ordinary monster, but this class takes it as a plain hit.
    steady.addAHurt(FrameKind::HitNear, 72, 0);
    EXPECT_EQ(steady.state(), ActorState::Hurt);
    EXPECT_FALSE(steady.launch);
}

TEST_F(CombatTest, AScriptedWalkArrivesExactlyEvenAfterBlockedWalks)
{
    // This target cannot be reached, and the walk must still end with the hero standing. The next
    // walk then has to start without anything left over from it.
    hero().autoMove(-500, hero().groundY(), Direction::Left);
    ASSERT_TRUE(tickUntil([] { return hero().state() == ActorState::Stand; }));
    const int y = hero().groundY() + 7;
    hero().autoMove(611, y, Direction::Right);
    ASSERT_TRUE(tickUntil([] { return hero().state() == ActorState::Stand; }));
    EXPECT_EQ(hero().worldX(), 611);
    EXPECT_EQ(hero().groundY(), y);
    EXPECT_EQ(hero().facing(), Direction::Right);
}

TEST_F(CombatTest, AFramesScreenEffectStartsOnceWhetherItsHitLandsOrNot)
{
    world().setScriptVar(ScriptVar::NeverMiss, 1);
    world().setScriptVar(ScriptVar::FixedDamage, 1);
    for (const bool withVictim : {false, true}) {
        const ZObject* victim = withVictim ? &spawn() : nullptr;
        hero().setFacing(Direction::Right);
        hero().setState(ActorState::Attack3);
        // Keeps the largest number of effects seen at one time. A second start while the first
        // still runs would make it 2.
        std::size_t most = 0;
        ASSERT_TRUE(tickUntil([&] {
            most = std::max(most, hero().screenEffects.size());
            return hero().state() == ActorState::Stand;
        }));
        EXPECT_EQ(most, 1u) << withVictim;
        // Makes sure that the case with a victim really was a hit.
        EXPECT_TRUE(!victim || victim->damageTaken > 0);
    }
}

TEST_F(CombatTest, ADungeonsHandicapFavoursTheHeroAndStopsGrowing)
{
    ZObject& monster = spawn();
    fixRolls(ZTools::kPerTenThousand - 1);
    monster.attributes[PhysicalAttack] = 5000;
    // Enough health to outlast all the hits of the test.
    hero().attributes[HP] = hero().attributes[MaxHP] = 100'000;
    // With an attack of 0, what the hero deals is the dungeon's bonus alone.
    hero().attributes[PhysicalAttack] = 0;
    // Measured before the dungeon is entered, as the comparison for the reduced hits below.
    const int plain = damageOf(monster, hero());

    DuplicateInfos& dungeon = enterDungeon();
    dungeon.limitationBuffs = {toInt(BuffId::IronWall)};
    // From level 49 to 50 the handicap rises a step, from 1000 and 400 to 2000 and 600. At level
    // 900 it has stopped at 5000 and 1500.
    for (const auto& [level, bonus, penalty] : {std::array{49, 1000, 400}, {50, 2000, 600}, {900, 5000, 1500}}) {
        dungeon.baseLevel = level;
        EXPECT_EQ(damageOf(hero(), monster), bonus) << level;
        EXPECT_EQ(damageOf(monster, hero()), plain - penalty) << level;
    }
}

TEST_F(CombatTest, FuryRaisesTheHerosAttributes)
{
    const int critRate = hero().attributes[CritRate];
    hero().addfullSP();
    hero().intoFuryState();
    // Rates count per ten thousand, so fury adds 30 percentage points.
    EXPECT_EQ(hero().attributes[CritRate], critRate + 3000);
}

TEST(HealthBar, IsEmptyForAnActorWithoutHealth)
{
    const RefPtr<ZObject> actor = makeRef<ZObject>();
    // The maximum health is 0 here, so the share must not be found by dividing by it.
    actor->logicZObjectHP();
    EXPECT_EQ(actor->hpBar.percent, 0);
}

TEST_F(CombatTest, AChestGivesOneItemInADungeonAndNeedsASpareSlot)
{
    // Counts the single items and the pieces of each stack, so a gain shows wherever it is stored.
    const auto belongings = [] {
        auto count = std::ssize(hero().inventory);
        for (const GoodsBase* goods : hero().ownedGoods)
            count += goods->getCount();
        return count;
    };
    ZObject& monster = spawn({.dropRate = 100});
    // The field comes first, since entering the dungeon lasts for the rest of the test.
    for (const bool inDungeon : {false, true}) {
        if (inDungeon)
            enterDungeon().baseLevel = 1;
        const auto before = belongings();
        // The chest takes the next free slot, so its number has to be read before the chest is
        // made.
        const int slot = world().getAvailableExtendActor();
        monster.createAZBox();
        const ZObject* chest = world().objectTable[slot];
        ASSERT_TRUE(chest);
        // The hero steps onto the chest, and the slot becomes empty once the chest is gone.
        hero().setWorldX(chest->worldX());
        ASSERT_TRUE(tickUntil([&] { return !world().objectTable[slot]; }, 400));
        EXPECT_EQ(belongings(), before + (inDungeon ? 1 : 0));
    }

    while (world().getAvailableExtendActor() != kNoSlot)
        spawn();
    // With all slots taken, the call must leave the table exactly as it is, without replacing an
    // actor.
    const auto full = world().objectTable;
    monster.createAZBox();
    EXPECT_TRUE(world().objectTable == full);
}

TEST_F(CombatTest, AChangeOfLevelLeavesNoBuffOnTheHeroAndIsNoLevelUp)
{
    give(hero(), BuffId::IronWall, 1);
    ASSERT_FALSE(hero().buffNames.empty());
    hero().CleanMySelf();
    EXPECT_TRUE(hero().activeBuffs.empty());
    EXPECT_TRUE(hero().buffNames.empty());

    // Both marks are cleared by hand, so that one found set afterwards can only come from the
    // change of level.
    world().heroLevelledUp = false;
    world().newTips.bSkillPointNewTips = false;
    world().send(kTownLevel);
    awaitLevel(kTownLevel);
    EXPECT_FALSE(world().heroLevelledUp);
    EXPECT_FALSE(world().newTips.bSkillPointNewTips);
}

} // namespace
} // namespace game
