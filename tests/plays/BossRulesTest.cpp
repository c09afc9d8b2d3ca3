/*
 * Checks the rules of the boss scripts one at a time, mostly with small scripts that replace the
 * shipped ones. A test meets a boss, hands script() a list of actions and a phase, and follows the
 * fight through nextSkill(), untilState() and ticksInState(). In a phase the health thresholds
 * come first and the cycle second, and both name actions by their index in the list. The first
 * test is different: it loads the shipped files and checks what the boss classes take for granted.
 */
#include "actors/bosses/ZBoss60.h"
#include "actors/bosses/ZBossPrincess68.h"
#include "actors/bosses/ZBossSword65.h"
#include "actors/bosses/ZBossWolf62.h"
#include "core/items/Skill.h"
#include "tests/plays/BossFight.h"
#include "tests/support/Monsters.h"

#include <map>

namespace game {
namespace {

constexpr int kStand = 0;
// Long enough that no further action starts while a test looks at the effects of the one before.
constexpr int kLongWait = 900;

class BossRulesTest : public BossFight {
protected:
    /// An action of the summoner that is over after so many ticks.
    static ActionData chant(int skill, int ticks = 3) { return {skill, {{16, ticks}}}; }
    /// The skill of the next action that differs from the present one.
    int nextSkill()
    {
        // Right after script() there is no action and skillId() is -1, so the first call returns
        // the first skill. Two actions in a row with the same skill look like one here, which is
        // why the scripts below vary their ids.
        const int present = skillId();
        EXPECT_TRUE(tickUntil([&] { return skillId() != present; }));
        return skillId();
    }
};

/// The actions that an entry may play.
std::vector<const ActionData*> actionsOf(const AIManager& ai, const AIExcute& entry)
{
    std::vector<const ActionData*> actions;
    const bool draws = entry.actionIndex == AIExcute::kDrawFromSet;
    for (int index : draws ? ai.randomSets.at(entry.randomSetIndex).actionIndices : std::vector{entry.actionIndex})
        actions.push_back(&ai.actions.at(index));
    return actions;
}

bool hasStep(const ActionData& action, int state, int leastFrames = 0)
{
    return std::ranges::any_of(
        action.steps, [&](const ActionInfos& step) { return step.state == state && step.frames >= leastFrames; });
}

TEST_F(BossRulesTest, TheShippedScriptsKeepWhatTheirClassesRelyOn)
{
    const auto load = [](std::string_view path) {
        AIManager ai;
        ai.load(path);
        // Without this a file that failed to load would pass, since the loops below would have
        // nothing to go through.
        EXPECT_FALSE(ai.phases.empty()) << path;
        return ai;
    };
    // Only the maul lets go of a caught hero, so it follows every grab.
    const AIManager werewolf = load("AI/Boss_Moren.bin");
    for (const AIInfos& phase : werewolf.phases) {
        for (std::size_t i = 0; i < phase.excutes.size(); ++i) {
            for (const ActionData* action : actionsOf(werewolf, phase.excutes[i])) {
                if (action->skillId != 74)
                    continue;
                // The remainder lets the first entry follow the last, as the cycle does.
                for (const ActionData* next : actionsOf(werewolf, phase.excutes[(i + 1) % phase.excutes.size()]))
                    EXPECT_EQ(next->steps.back().state, 27) << "after entry " << i;
            }
        }
        // What comes after a threshold is not fixed by the entry beside it, so a grab there could
        // not be sure of its maul.
        for (const HPInfos& entry : phase.hpInfos) {
            for (const ActionData* action : actionsOf(werewolf, entry))
                EXPECT_NE(action->skillId, 74);
        }
    }
    // After the slash and the backhand the guard holds still until a chain moves him on.
    const AIManager guard = load("AI/Boss_Langren.bin");
    for (const AIInfos& phase : guard.phases) {
        for (const AIExcute& entry : phase.excutes) {
            for (const ActionData* action : actionsOf(guard, entry))
                EXPECT_TRUE(entry.chainNext == 1 || (!hasStep(*action, 14) && !hasStep(*action, 15)));
        }
        for (const HPInfos& entry : phase.hpInfos) {
            for (const ActionData* action : actionsOf(guard, entry))
                EXPECT_TRUE(!hasStep(*action, 14) && !hasStep(*action, 15));
        }
    }
    // The sword holds skill 0 alone, in the first three phases of the file that it shares.
    const AIManager sea = load("AI/Boss_HaiGui.bin");
    for (int form = 0; form < 3; ++form) {
        for (const AIExcute& entry : sea.phases.at(form).excutes) {
            for (const ActionData* action : actionsOf(sea, entry))
                EXPECT_EQ(action->skillId, 0) << "form " << form;
        }
    }
    // The princess's spells act on the fourth tick of their loop.
    const AIManager princess = load("AI/Boss_GongZhu.bin");
    for (const ActionData& action : princess.actions) {
        EXPECT_TRUE(!isWithin(action.skillId, 125, 127) || hasStep(action, 14, 4)) << action.skillId;
    }
}

TEST_F(BossRulesTest, ThresholdsPlayOnceInOrderAndLeaveTheCycleWhereItWas)
{
    meet(6, ClassId::Invoker);
    // Indices 0 to 3 stand for the skills 78, 81, 82 and 84. At 40 per cent both thresholds, 80
    // and 50, are met at once: they play 82 and 84 in turn, then the cycle goes on with 81, the
    // entry that was due after 78.
    script({chant(78), chant(81), chant(82), chant(84)}, {{{{2}, 80}, {{3}, 50}}, {{0}, {1}}});
    EXPECT_EQ(nextSkill(), 78);
    setHealth(40);
    for (int expected : {82, 84, 81, 78, 81})
        EXPECT_EQ(nextSkill(), expected);
}

TEST_F(BossRulesTest, RageStrengthensAndShortensTheWaitsOfSkillsButNotOfSpeeches)
{
    ZBoss& boss = meet(6, ClassId::Invoker);
    script({{78, {{16, 60}, {17, 0}}}, {ActionData::kSpeech, {{kStand, 0}}}}, {{}, {{0, 0, 100}, {1, 0, 120}}});
    // Set before the health falls, because the boss turns enraged in the tick after that.
    boss.rageAttrPercent = 200;
    boss.rageWaitPercent = 50;
    const int calm = boss.getAllAttribute(Attribute::PhysicalAttack);
    setHealth(boss.rageHpPercent);
    tick();
    EXPECT_NEAR(boss.getAllAttribute(Attribute::PhysicalAttack), 2 * calm, 1);
    EXPECT_EQ(ticksInState(), 60);
    ASSERT_TRUE(untilState(kStand));
    // The wait of 100 is halved to 50, and the speech keeps its 120. The speech plays in the
    // standing state too, so both make one unbroken stretch of 170 ticks. The step of 60 ticks
    // above is not shortened either.
    EXPECT_EQ(ticksInState(), 50 + 120);
}

TEST_F(BossRulesTest, AThresholdMetAtFullHealthIsTheFirstAction)
{
    meet(6, ClassId::Invoker);
    script({chant(78), chant(81)}, {{{{1}, 100}}, {{0}}});
    EXPECT_EQ(nextSkill(), 81);
    EXPECT_EQ(nextSkill(), 78);
}

TEST_F(BossRulesTest, RageWithoutAnAttributePercentLeavesTheWaitsAsWritten)
{
    ZBoss& boss = meet(6, ClassId::Invoker);
    script({{78, {{16, 60}, {17, 0}}}}, {{}, {{0, 0, 100}}});
    // The boss still becomes enraged, but with no percentage for its attributes the percentage for
    // the waits has no effect: 100 ticks stay 100 and do not become 50.
    boss.rageAttrPercent = 0;
    boss.rageWaitPercent = 50;
    setHealth(boss.rageHpPercent);
    tick();
    ASSERT_TRUE(boss.enraged);
    EXPECT_EQ(ticksInState(), 60);
    ASSERT_TRUE(untilState(kStand));
    EXPECT_EQ(ticksInState(), 100);
}

TEST_F(BossRulesTest, ADrawFromASetTakesEachOfItsActionsAlike)
{
    ZBoss& boss = meet(6, ClassId::Invoker);
    // script() replaces the actions and the phase but leaves the sets, so they can be put in
    // beforehand.
    boss.aiManager.randomSets = {{{0, 1, 2}}};
    // Each action is over after a tick, so every tick draws again.
    script({chant(78, 1), chant(81, 1), chant(82, 1)}, {{}, {{AIExcute::kDrawFromSet, 0}}});
    std::map<int, int> draws;
    for (int i = 0; i < 600; ++i) {
        tick();
        ++draws[skillId()];
    }
    EXPECT_EQ(draws.size(), 3u);
    for (const auto& [skill, count] : draws)
        EXPECT_NEAR(count, 200, 60) << skill;
}

TEST_F(BossRulesTest, EntriesThatCannotBePlayedArePassedOver)
{
    ZBoss& boss = meet(6, ClassId::Invoker);
    boss.aiManager.randomSets = {{}};
    // No such action, an empty set, no such set, a stranger's skill, no steps.
    script({chant(5), {78, {}}, chant(84)}, {{}, {{9}, {-1, 0}, {-1, 9}, {0}, {1}, {2}}});
    EXPECT_EQ(nextSkill(), 84);
    // With no actions and an empty phase there is nothing to pass on to, and the boss has to stand
    // still without hanging the game.
    script({}, {});
    tick(20);
    EXPECT_EQ(bossState(), kStand);
}

TEST_F(BossRulesTest, TheCureHealsLivingAlliesOnlyAndHelpersDieWithTheirMaster)
{
    ZBoss& boss = meet(6, ClassId::Invoker);
    ZObject& ally = spawn();
    ally.setAllAttribute(Attribute::HP, 1);
    hero().setAllAttribute(Attribute::HP, 100);
    boss.setAllAttribute(Attribute::HP, 1000);
    script({{85, {{19, 0}}}, {79, {{17, 0}}}}, {{}, {{0}, {1, 0, kLongWait}}});
    // The cure acts on a single tick: after 45 nothing has changed, and the 46th adds the skill's
    // flatDamage to the boss and the ally alike.
    tick(45);
    EXPECT_EQ(boss.getHP(), 1000);
    tick();
    const int heal = boss.getSkill(0, 85)->flatDamage;
    EXPECT_EQ(boss.getHP(), 1000 + heal);
    EXPECT_EQ(ally.getHP(), 1 + heal);
    EXPECT_LT(hero().getHP(), 200);

    ASSERT_TRUE(tickUntil([&] { return !boss.summons.empty(); }));
    // The reference keeps the helper alive as an object, so its health can still be read after the
    // boss has fallen.
    const RefPtr<ZObject> helper = boss.summons.front();
    boss.changeHP(-boss.getMAXHP());
    EXPECT_EQ(helper->getHP(), 0);
    EXPECT_GT(ally.getHP(), 0);
}

TEST_F(BossRulesTest, OnlyAChainedEntryGoesOnWithTheHeroOutOfReach)
{
    ZBoss& boss = meet(7, ClassId::Paladin);
    hero().setWorldX(boss.worldX() - 1500);
    // The last 1 of the first entry chains the second to it. So 114 follows with the hero still
    // more than 1000 points away, while the unchained return to 110 waits until the boss has
    // walked up to him.
    script({{110, {{14, 0}}}, {114, {{20, 0}}}}, {{}, {{0, 0, 5, 0, 1}, {1, 0, 5}}});
    EXPECT_EQ(nextSkill(), 110);
    EXPECT_EQ(nextSkill(), 114);
    EXPECT_TRUE(boss.checkExsitBuff(BuffId::ProvidenceEX));
    EXPECT_GT(boss.worldX() - hero().worldX(), 1000);
    EXPECT_EQ(nextSkill(), 110);
    EXPECT_LE(std::abs(boss.worldX() - hero().worldX()), boss.property(1));
}

TEST_F(BossRulesTest, AGrabHoldsThroughItsMaulAndAMissStartsTheCycleAgain)
{
    auto& wolf = meet<ZBossWolf62>(3, ClassId::Wolf62);
    const ActionData pause{71, {{20, 5}}};
    script({pause, {74, {{22, 0}, {23, 0}}}, {75, {{24, 0}, {27, 0}}}, {72, {{20, 5}}}},
           {{{{3}, 50}}, {{0}, {1}, {2, 0, 0, 0, 1}}});
    ASSERT_TRUE(tickUntil([&] { return wolf.grabbed; }));
    EXPECT_TRUE(hero().status.grabbed);
    // Meets the threshold of 50 during the hold. The maul 75 still comes first, because it alone
    // frees the hero, and the threshold's 72 is played after it.
    setHealth(40);
    EXPECT_EQ(nextSkill(), 75);
    EXPECT_EQ(nextSkill(), 72);
    EXPECT_FALSE(hero().status.grabbed);

    ASSERT_TRUE(untilState(23));
    // Takes the hero out of the grab's reach. With nobody caught the chained maul is left out, and
    // the cycle begins again with 71.
    hero().setWorldX(hero().worldX() - 900);
    EXPECT_EQ(nextSkill(), 71);
}

TEST_F(BossRulesTest, TheStoneFormHealsUntilATenthOfItsHealthBreaksIt)
{
    ZBoss& wolf = meet(3, ClassId::Wolf62);
    script({{76, {{28, 0}, {29, kLongWait}, {30, 0}}}}, {{}, {{}}});
    setHealth(60);
    const int before = wolf.getHP();
    ASSERT_TRUE(untilState(29));
    tick(80);
    EXPECT_EQ(wolf.getHP(), before + 2 * (wolf.getMAXHP() / 50));
    // One point less than a tenth does not break the stone, and the next point does. With a
    // maximum of 1000 these are 99 and then 1, and each of the two healing steps before gave 20.
    wolf.changeHP(1 - wolf.getMAXHP() / 10);
    tick();
    EXPECT_EQ(bossState(), 29);
    wolf.changeHP(-1);
    tick();
    EXPECT_EQ(bossState(), 30);
}

TEST_F(BossRulesTest, TheSwordSleepsInEachFormAndNeverLeaves)
{
    auto& sword = meet<ZBossSword65>(5, ClassId::Sword);
    EXPECT_EQ(sword.level, kMaxLevel);
    for (int stand : {26, 27, 25}) {
        EXPECT_GT(sword.skillWait, 9900);
        // The sleep of more than 9900 ticks is cut to one, so that the sword goes on to its next
        // form. The stands come as 26, 27 and then 25, the one it began with.
        sword.skillWait = 1;
        ASSERT_TRUE(untilState(stand));
    }
    sword.changeHP(-sword.getMAXHP());
    tick(200);
    EXPECT_EQ(sword.state(), ActorState::Die);
    EXPECT_TRUE(sword.hasFlag(ActorFlag::Active) && sword.canBeHurt());
}

TEST_F(BossRulesTest, TheSwordsBlowsEndInTheStandOfTheFormThatTheyBelongTo)
{
    const auto& sword = meet<ZBossSword65>(5, ClassId::Sword);
    const std::pair<int, int> blows[] = {{15, 25}, {18, 26}, {20, 27}};
    for (const auto& [blow, stand] : blows) {
        script({{0, {{blow, 0}}}}, {{}, {{0, 0, kLongWait}}});
        ASSERT_TRUE(untilState(blow));
        ASSERT_TRUE(tickUntil([&] { return bossState() != blow; }));
        EXPECT_EQ(bossState(), stand) << "after " << blow;
        // The form stays at 0 for all three blows, so the stand follows from the blow itself and
        // not from the form the sword is in.
        EXPECT_EQ(sword.formIndex, 0);
    }
}

TEST_F(BossRulesTest, TheDemonRisesInEveryFormAtTheLevelOfTheDifficulty)
{
    // Copied as a number, because the level is entered again below and the boss of the first
    // meeting does not last.
    const int easy = meet<ZBoss60>(1, ClassId::ThreeFormBoss).level;
    constexpr int kHard = 2;
    world().levelMode = kHard;
    auto& demon = meet<ZBoss60>(1, ClassId::ThreeFormBoss);
    const int raised = easy + kHard * world().enteredDuplicate->levelStep;
    ASSERT_GT(raised, easy);
    EXPECT_EQ(demon.level, raised);
    // It never stands below the monsters of its own dungeon.
    EXPECT_GE(demon.level, world().enteredDuplicate->getLevel(kHard));
    demon.changeHP(-demon.getMAXHP());
    ASSERT_TRUE(tickUntil([&] { return demon.formIndex == 1 && demon.canBeHurt(); }));
    EXPECT_EQ(demon.level, raised);
    EXPECT_EQ(demon.getHP(), demon.getMAXHP());
}

TEST_F(BossRulesTest, ThePrincessKeepsThreeKnightsAndDoesNotRunOutOfHerDeath)
{
    auto& nina = meet<ZBossPrincess68>(8, ClassId::Princess);
    // The first action goes on for 220 ticks, long enough to call more than three knights if
    // nothing held the number down.
    script({{128, {{15, 220}}}, {122, {{16, 20}}}}, {{}, {{0}, {1, 0, kLongWait}}});
    ASSERT_TRUE(tickUntil([&] { return nina.escaping; }));
    EXPECT_EQ(std::ranges::count(nina.summons, ClassId::Enemy30, &ZObject::classId), 3);
    EXPECT_FALSE(nina.checkSummonList(ClassId::Enemy32));
    // Kills her while she is running away. The flight must give way to the fall, or she would not
    // be removed within the 400 ticks.
    nina.changeHP(-nina.getMAXHP());
    EXPECT_TRUE(tickUntil([&] { return nina.hasFlag(ActorFlag::Removed); }, 400));
}

TEST_F(BossRulesTest, ThePrincessRunsAwayFromTheNearEdgeOfTheScreenAtAboutTenPointsATick)
{
    auto& nina = meet<ZBossPrincess68>(8, ClassId::Princess);
    for (const auto& [screenX, least, most] : {std::tuple{60, 1, 9}, {740, -9, -1}}) {
        SCOPED_TRACE(screenX);
        // Cleared because the flight of the round before has left it set, and the wait below would
        // end at once.
        nina.escaping = false;
        script({{122, {{16, 20}}}}, {{}, {{0, 0, kLongWait}}});
        ASSERT_TRUE(tickUntil([&, x = screenX] {
            // Set again in each tick, so that she keeps her distance from the edge even when the
            // camera moves.
            nina.setWorldX(world().cameraX + x);
            return nina.escaping;
        }));
        EXPECT_TRUE(isWithin(nina.escapeVx, least, most)) << nina.escapeVx;
        const int squared = nina.escapeVx * nina.escapeVx + nina.escapeVy * nina.escapeVy;
        // The two parts are whole numbers, so the speed comes out a little under 10: 6 and 8 give
        // 100, 9 and 1 give 82.
        EXPECT_TRUE(isWithin(squared, 82, 100)) << nina.escapeVx << ", " << nina.escapeVy;
        ASSERT_TRUE(untilState(toInt(ActorState::Walk)));
        EXPECT_EQ(nina.facesLeft(), nina.escapeVx < 0);
    }
}

TEST_F(BossRulesTest, TheEternalNightBindsAndKillsTheHero)
{
    ZBoss& nina = meet(8, ClassId::Princess);
    // meet() has made the hero unable to die, which this spell has to be able to do.
    world().setScriptVar(ScriptVar::HeroCannotDie, 0);
    script({{134, {{27, 0}}}}, {{}, {{0, 0, kLongWait}}});
    tick(3);
    EXPECT_TRUE(hero().status.bound);
    EXPECT_TRUE(tickUntil([&] { return hero().getHP() == 0; }));
    EXPECT_EQ(nina.getHP(), nina.getMAXHP());
}

} // namespace
} // namespace game
