/*
 * Exercises the script system in two ways. Some tests place trigger objects in the level and let
 * ticks run their scripts, which report back by writing a script variable; others hand single
 * commands straight to simulateNormalScript or simulateSkipScript. Script variables live in the
 * shared world, so scripts that run side by side need guards of their own. Many cases use numbers
 * that name nothing, and the game has to carry on after them.
 */
#include "core/effects/GameEffect.h"
#include "core/io/DataInputStream.h"
#include "core/items/GoodsBase.h"
#include "core/script/GameScript.h"
#include "core/script/ScriptSystem.h"
#include "platform/scene/Director.h"
#include "tests/support/GameTest.h"
#include "tests/support/Monsters.h"

namespace game {
namespace {

using enum CommandKind;

constexpr int kGuard = 50;
constexpr int kMark = 51;
constexpr int kEqual = 2;

// Makes the command that changes a script variable: p4 is the variable, p5 the operation and p6
// the value.
GameScriptResult set(int variable, int value, ScriptOperation operation = ScriptOperation::Set)
{
    return {.kind = Variable, .p4 = variable, .p5 = toInt(operation), .p6 = value};
}

int valueOf(int variable)
{
    return world().scriptVar(ScriptVar{variable});
}

class ScriptTest : public FieldTest {
protected:
    static ScriptSystem& runner() { return ScriptSystem::sharedScriptSystem(); }

    // Puts a trigger with the given scripts into a free slot of the object table. The world holds
    // the object, so the returned reference is good only while it stays in that slot.
    static ZObject& addTrigger(std::vector<GameScript> scripts)
    {
        const int slot = world().getAvailableExtendActor();
        ZObject& trigger = *(world().objectTable[slot] = ZGame::produceActor(ClassId::ScriptTrigger));
        trigger.initBaseInfo(std::array{toInt(ClassId::ScriptTrigger), 102, slot, 0, 0, toInt(ActorFlag::WakeAtOnce)});
        trigger.scripts.all = std::move(scripts);
        return trigger;
    }

    // Adds a script that runs a single time. Its condition holds until the guard changes, and the
    // first command sets the guard to 1. That command has to come first, ahead of any wait. Two
    // such scripts in one test need different guards, or the first to run would shut out the
    // other.
    static ZObject& runOnce(std::vector<GameScriptResult> commands, int guard = kGuard)
    {
        commands.insert(commands.begin(), set(guard, 1));
        return addTrigger({{.conditions = {{.index = guard, .op = kEqual}}, .commands = std::move(commands)}});
    }

    /// How many errors the work logs; they do not fail the test.
    int errorsOf(const std::function<void()>& work)
    {
        work();
        return static_cast<int>(driver().host().takeErrors().size());
    }
};

TEST(ScriptFileTest, RefusesEndlessNestingAndHugeCounts)
{
    Bytes nested;
    // Each level takes 36 bytes, and its last byte says that one child follows, so the data nests
    // 1000 deep. The reader has to give up in the first half, that is, before level 500.
    for (int depth = 0; depth < 1000; ++depth) {
        nested.resize(nested.size() + 35); // The operands, and the child count but for its last byte.
        nested.push_back(1);
    }
    DataInputStream deep("deep", nested);
    readAGameScriptResult(deep);
    EXPECT_TRUE(deep.failed());
    EXPECT_LT(deep.position(), nested.size() / 2);

    // The first four bytes are a count of 2147483647, with only four bytes of data behind it. The
    // reader must refuse it, not make room for that many scripts.
    DataInputStream huge("huge", {0x7f, 0xff, 0xff, 0xff, 0, 0, 0, 0});
    EXPECT_TRUE(readScripts(huge).empty());
    EXPECT_TRUE(huge.failed());
}

TEST_F(ScriptTest, AWaitingScriptHoldsBackAllOthers)
{
    // This script is in the lower slot, so the waiting one below starts first and holds it back.
    // The final 11 proves the order: 1 is set after the wait and then 10 is added. The other way
    // round, the set would leave 1.
    runOnce({set(kMark, 10, ScriptOperation::Add)}, 52);
    // Higher slots take their turns first.
    runOnce({{.kind = Wait, .p6 = 1000}, set(kMark, 1)});
    tick(41);
    EXPECT_EQ(valueOf(kMark), 0);
    tick();
    EXPECT_EQ(valueOf(kMark), 11);
    EXPECT_FALSE(runner().isRunning());
}

TEST_F(ScriptTest, TriggersFollowTheHeroAndTheOwner)
{
    ZObject& trigger = addTrigger({});
    // Gives the trigger one script of the given kind and runs it directly, without a tick. The
    // mark is cleared first so that an earlier hit can't count again.
    const auto fires = [&](ScriptTrigger kind) {
        world().setScriptVar(ScriptVar{kMark}, 0);
        trigger.scripts.all = {{.trigger = kind, .commands = {set(kMark, 1)}}};
        runner().doScript(trigger);
        return valueOf(kMark) == 1;
    };
    // Lists the kinds from 0 to 7 that fire in the present situation, as a string of digits.
    const auto firing = [&] {
        std::string kinds;
        for (int kind = 0; kind <= 7; ++kind)
            kinds += fires(ScriptTrigger{kind}) ? std::to_string(kind) : "";
        return kinds;
    };
    hero().setFlag(ActorFlag::TalkRequest);
    // Kinds 0, 5 and 7 fire in all three situations. Kind 2 fires only here, while the hero is
    // outside the trigger's area.
    EXPECT_EQ(firing(), "0257");
    // The area ends exactly at the hero's position, so its far edge has to count as inside. That
    // brings in kind 1, and kind 6 because of the talk request. Kind 4 follows the trigger's own
    // Finished flag.
    trigger.area = {hero().worldX() - 10, hero().worldY() - 10, 10, 10};
    trigger.setFlag(ActorFlag::Finished);
    EXPECT_EQ(firing(), "014567");
    hero().clearFlag(ActorFlag::TalkRequest);
    hero().setFlag(ActorFlag::Finished);
    // Without the talk request kind 6 drops out, and the hero's Finished flag brings in kind 3.
    EXPECT_EQ(firing(), "013457");
}

TEST_F(ScriptTest, ConditionsCompareWhatTheyName)
{
    hero().setMoney(70);
    world().choiceIndex = 9999;
    ZObject& trigger = addTrigger({{}});
    // The check reads its conditions from the current script, so the trigger's single empty script
    // is made current, and holds swaps conditions into it.
    trigger.scripts.current = &trigger.scripts.all.front();
    const auto holds = [&](ScriptCondition condition) {
        trigger.scripts.current->conditions = {condition};
        return ScriptSystem::checkConditon(trigger);
    };
    using enum ConditionKind;
    EXPECT_TRUE(holds({.kind = HeroValue, .index = 0, .op = 3, .value = 70}));
    EXPECT_FALSE(holds({.kind = HeroValue, .index = 0, .op = 4, .value = 70}));
    EXPECT_FALSE(holds({.kind = HeroValue, .index = 0, .op = 6, .value = 70}));
    EXPECT_TRUE(holds({.kind = HeroValue, .index = 9, .op = kEqual, .value = 0}));
    // The choice index is 9999, yet the condition sees 5.
    EXPECT_TRUE(holds({.kind = Answer, .op = kEqual, .value = 5}));
    EXPECT_TRUE(holds({.kind = Belonging, .index = 15, .op = kEqual, .value = 0}));
    EXPECT_FALSE(holds({.kind = Belonging, .sub = 1, .op = kEqual}));
    EXPECT_TRUE(holds({.kind = Belonging, .sub = 2, .op = 6}));
    // An unknown variable and an unknown mission each log one error, and the condition counts as
    // not met.
    EXPECT_EQ(2, errorsOf([&] {
                  EXPECT_FALSE(holds({.kind = ConditionKind::Variable, .index = 5000, .op = kEqual}));
                  EXPECT_FALSE(holds({.kind = ConditionKind::Mission, .index = 5000, .op = kEqual}));
              }));
}

TEST_F(ScriptTest, NumbersThatNameNothingDoNothing)
{
    const GameScriptResult commands[] = {set(-1, 1),
                                         {.kind = GiveGoods, .p4 = 999, .p6 = 1},
                                         {.kind = GiveEquipment, .p4 = 99999},
                                         {.kind = Shop, .p6 = 999},
                                         {.kind = CutScene, .p4 = 0}};
    for (const GameScriptResult& command : commands) {
        // Each command runs once normally and once as a skip. Both runs have to log an error and
        // still go on to the next command.
        EXPECT_GE(errorsOf([&] {
                      EXPECT_EQ(runner().simulateNormalScript(command), ScriptFlow::Next);
                      EXPECT_EQ(runner().simulateSkipScript(command), ScriptFlow::Next);
                  }),
                  2);
    }
    errorsOf([&] { EXPECT_EQ(runner().simulateNormalScript({.kind = PanToObject, .p2 = 900}), ScriptFlow::Next); });
    EXPECT_EQ(world().curState, GameState::Run);
}

TEST_F(ScriptTest, ShowingCommandsReadTheirOperandsAsWritten)
{
    // 10 ms is no whole tick, yet the script still waits for its next turn.
    runOnce({{.kind = Wait, .p6 = 10}, set(kMark, 1)});
    tick();
    EXPECT_EQ(valueOf(kMark), 0);
    tick();
    EXPECT_EQ(valueOf(kMark), 1);

    // Each toggle turns the black screen the other way.
    const GameScriptResult toggle{.kind = Screen, .p4 = toInt(ScreenCommand::ToggleBlack), .p6 = 500};
    runner().simulateNormalScript(toggle);
    EXPECT_EQ(world().blackShown, 1);
    runner().simulateNormalScript(toggle);
    EXPECT_EQ(world().blackShown, 0);

    ZObject& monster = spawn();
    const int x = monster.worldX();
    // kKeepPlace leaves a coordinate alone, so only y changes, to 300.
    runner().simulateNormalScript({.kind = Place, .p2 = monster.slot(), .p7 = kKeepPlace, .p8 = 300, .p9 = 2});
    EXPECT_EQ(std::pair(monster.worldX(), monster.worldY()), std::pair(x, 300));
    // Adding 20 to a facing keeps the direction but stops the return after the action: 23 faces 3
    // and stays, while plain 3 faces 3 and returns.
    for (const auto& [facing, finalFacing, returns] : {std::tuple{23, 3, false}, {3, 3, true}, {22, 2, false}}) {
        runner().simulateNormalScript({.kind = Animate, .p2 = monster.slot(), .p9 = facing});
        EXPECT_EQ(monster.state(), ActorState::Action) << facing;
        EXPECT_EQ(toInt(monster.facing()), finalFacing) << facing;
        EXPECT_EQ(monster.returnsAfterAction, returns) << facing;
    }
}

TEST_F(ScriptTest, ASkipKeepsWhatLastsAndDropsWhatShows)
{
    constexpr int kGoods = 7;
    ZObject& monster = spawn();
    monster.unactivateMyself();
    const int y = monster.worldY();
    world().setScriptVar(ScriptVar::Skip, kSkipping);
    runOnce({{.kind = Wait, .p6 = 9000},
             {.kind = Say, .text = "你好"_gbk},
             {.kind = Screen, .p4 = toInt(ScreenCommand::ToggleBlack)},
             {.kind = Walk, .p7 = 700, .p8 = 400, .p9 = toInt(Direction::Left)},
             {.kind = Place, .p2 = monster.slot(), .p7 = 2000, .p8 = kKeepPlace, .p9 = 2},
             {.kind = GiveGoods, .p4 = kGoods, .p6 = 5},
             set(toInt(ScriptVar::Results), 1),
             set(toInt(ScriptVar::Acknowledged), 7),
             set(toInt(ScriptVar::Skip), 0),
             {.kind = GiveGoods, .p4 = kGoods, .p6 = 5}});
    // One tick is enough for the whole list, although it starts with a wait of 9000.
    tick();
    EXPECT_FALSE(runner().isRunning());
    EXPECT_EQ(world().curState, GameState::Run);
    EXPECT_EQ(world().blackShown, 0);
    EXPECT_EQ(hero().worldX(), 700);
    EXPECT_EQ(std::pair(monster.worldX(), monster.worldY()), std::pair(2000, y));
    EXPECT_TRUE(monster.hasFlag(ActorFlag::Removed));
    // The result is 1 + 5 and not 1 + 10, so only one of the two gifts counts. Setting Skip back
    // to 0 comes between them.
    EXPECT_EQ(hero().getAGoods(kGoods)->getCount(), 1 + 5);
    // Both variables were set during the skip, but only Acknowledged keeps its value.
    EXPECT_EQ(world().scriptVar(ScriptVar::Results), 0);
    EXPECT_EQ(world().scriptVar(ScriptVar::Acknowledged), 7);

    // Placed by the skip, the inactive monster ended up with the Removed flag. Placing it normally
    // takes the flag away, even with both coordinates kept.
    runner().simulateNormalScript({.kind = Place, .p2 = monster.slot(), .p7 = kKeepPlace, .p8 = kKeepPlace, .p9 = 2});
    EXPECT_FALSE(monster.hasFlag(ActorFlag::Removed));
}

TEST_F(ScriptTest, SpecialVariablesTakeOnlyWhatTheirOrderKeeps)
{
    struct Case {
        int variable, operation, value, after;
    };
    // The rows build on one another, since the variables keep their values: 51 goes from 5 to 8,
    // and the unknown operation 7 leaves it there. Variable 106 takes an added value as its new
    // value, so adding 0 after 1 gives 0.
    constexpr Case kCases[] =
        {
            {kMark, 0, 5, 5},  {kMark, 1, 3, 8},   {kMark, 7, 3, 8},   {113, 1, 2510, 100},
            {153, 0, 1, 1001}, {162, 0, 9, 0},     {133, 0, 1, 0},     {106, 1, 1, 1},
            {106, 1, 0, 0},    {121, 0, 100, 100}, {115, 0, 99999, 0}, // No such dungeon, so the write is undone.
        };
    world().curDuplicateMode = DungeonMode::Epic;
    for (const Case& c : kCases) {
        runner().simulateNormalScript(set(c.variable, c.value, ScriptOperation{c.operation}));
        EXPECT_EQ(valueOf(c.variable), c.after) << c.variable;
    }
    EXPECT_EQ(world().curDuplicateMode, DungeonMode::Epic);
}

TEST_F(ScriptTest, ASkipChangesWhatSomeVariablesDo)
{
    // Each is dropped or written like any other variable, and none opens its screen.
    const std::pair<int, int> kAdded[] = {{101, 0}, {112, 0}, {122, 0}, {123, 0}, {149, 0}, {132, 2}, {153, 2},
                                          {154, 2}, {159, 2}, {186, 2}, {194, 2}, {203, 2}, {204, 2}};
    // Each variable starts at 5 and has 2 added. An expected change of 0 means that the skip drops
    // the write; otherwise the result is 7.
    for (const auto& [variable, added] : kAdded) {
        world().setScriptVar(ScriptVar{variable}, 5);
        EXPECT_EQ(runner().simulateSkipScript(set(variable, 2, ScriptOperation::Add)), ScriptFlow::Next) << variable;
        EXPECT_EQ(valueOf(variable), 5 + added) << variable;
    }
    EXPECT_EQ(world().curState, GameState::Run);
}

TEST_F(ScriptTest, TheLevelRunsOnAfterWildValues)
{
    // The errors are collected only so that they don't fail the test. What counts is the end: a
    // new script must still run within 10 ticks.
    errorsOf([&] {
        for (const int value : {-7, 99999}) {
            for (const int variable : {101, 102, 107, 111, 115, 117, 119, 121, 125, 126, 127,
                                       128, 138, 144, 146, 164, 165, 167, 168, 186, 198, 204}) {
                runner().simulateNormalScript(set(variable, value));
                tick();
            }
            const GameScriptResult commands[] = {{.kind = SetState, .p6 = value},
                                                 {.kind = Animate, .p9 = 200, .p10 = value},
                                                 {.kind = CommandKind::Mission, .p4 = value, .p6 = 2},
                                                 {.kind = TakeGoods, .p4 = value},
                                                 {.kind = TakeEquipment, .p4 = value},
                                                 {.kind = SwitchState, .p6 = value}};
            for (const GameScriptResult& command : commands) {
                runner().simulateNormalScript(command);
                tick();
            }
        }
        runOnce({set(kMark, 1)});
        EXPECT_TRUE(tickUntil([] { return valueOf(kMark) == 1; }, 10));
    });
}

TEST_F(ScriptTest, AGuidedWalkEndsInATalk)
{
    // The area spans x from 650 to 750 and includes the walk's goal at 700, 400. The test never
    // sets a talk request, so the guided walk has to cause the talk on arrival.
    ZObject& listener = addTrigger({{.trigger = ScriptTrigger::Talk, .commands = {set(kMark, 1)}}});
    listener.area = {650, 0, 100, 480};
    runOnce({{.kind = Walk, .p7 = 700, .p8 = 400, .p9 = kGuidedWalk}});
    ASSERT_TRUE(tickUntil([] { return valueOf(kMark) == 1; }, 100));
    EXPECT_EQ(hero().worldX(), 700);
}

TEST_F(ScriptTest, ATimedEffectLastsItsTimeHoweverManyObjectsAct)
{
    // Idle triggers that only add more acting objects. If the effect's time were counted once per
    // object, the shake would be over well before tick 20.
    for (int i = 0; i < 4; ++i)
        addTrigger({});
    runOnce({{.kind = Screen, .p4 = toInt(ScreenCommand::ChooseEffect), .p6 = toInt(EffectPreset::LightShake)},
             {.kind = Screen, .p4 = toInt(ScreenCommand::TimedEffect), .p6 = 500}});
    const Node& actors = *world().getRootNode(RootLayer::Actors);
    tick(20);
    EXPECT_NE(actors.position(), Point());
    tick(4);
    EXPECT_EQ(actors.position(), Point());
}

TEST_F(ScriptTest, LeavingInSlowMotionRestoresTheSpeed)
{
    // The time scale belongs to the shared scheduler, which outlives the level, so leaving without
    // an end command must still set it back to 1.
    runOnce({{.kind = Screen, .p4 = toInt(ScreenCommand::Effect), .p6 = toInt(EffectPreset::SlowMotion)},
             {.kind = Send, .p4 = kTownLevel, .p7 = 500, .p8 = 400, .p9 = toInt(Direction::Left)}});
    awaitLevel(kTownLevel);
    EXPECT_EQ(platform::Director::shared().scheduler().timeScale(), 1);
    EXPECT_EQ(hero().worldX(), 500);
    EXPECT_TRUE(hero().facesLeft());
}

} // namespace
} // namespace game
