/*
 * Feeds touches to the joystick and the guide and checks what reaches the hero. The fixture puts a
 * hero, a joystick and the game control into one scene, and push() plays a thumb through the touch
 * dispatcher, so input takes the route it has in play. World, director and guide are shared
 * between tests, which is why the fixture sets the world up anew and purges it at the end.
 */
#include "actors/hero/ZHero.h"
#include "core/input/GameControl.h"
#include "core/input/HRocker.h"
#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/scene/Director.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::Director;

/// A standing hero, the joystick and the gate, without a level.
class SteeringTest : public testing::Test {
protected:
    static constexpr Point kThumb{200, 200};

    SteeringTest()
    {
        // The script variables need their slots before a test sets InputLock or reads Guide.
        world().scriptVars.assign(256, 0);
        world().curState = GameState::Run;
        world().hero = ZHero::create();
        hero().setAllAttribute(Attribute::HP, 1);
        // The expected steps in the tests are shares of this 40.
        hero().setAllAttribute(Attribute::MoveSpeed, 40);

        platform::Scene* scene = platform::Scene::create();
        HRocker* rocker = HRocker::createHRocker("rocker/rocker.png", "rocker/rockerBG.png", HRocker::kRestPoint);
        rocker->startRocker(true);
        scene->addChild(rocker);
        scene->addChild(world().gameControl);
        Director::shared().runScene(scene);
        m_host.step();
    }
    ~SteeringTest() override { ZGame::pureZGame(); }

    static ZHero& hero() { return *world().hero; }
    static KeyCondition& guide() { return *world().keyCondition; }
    static platform::TouchDispatcher& touches() { return Director::shared().touches(); }

    static void push(Point from, Point offset)
    {
        // A push leaves finger 0 down, so the next one has to lift it before it can land again.
        touches().touchUp(0, from);
        touches().touchDown(0, from);
        // This small move makes the last one a change of position even when the offset is {0, 0}.
        touches().touchMove(0, from + Point(1, 1));
        touches().touchMove(0, from + offset);
    }

    platform::HeadlessHost m_host;
};

TEST_F(SteeringTest, TheThumbGivesDirectionAndSpeed)
{
    using enum Direction;
    // Steps are cut to whole numbers and the vertical one is three quarters of its share: {48, 20}
    // has length 52, so x is 40 * 48 / 52 = 36 and y is 40 * 20 / 52 * 0.75 = 11. The sectors are
    // not mirrored: the same tilt is Right on one side and UpLeft on the other. A centred thumb
    // still gives a step of 8.
    const struct {
        Point offset;
        Direction direction;
        int stepX, stepY;
    } cases[] = {
        {{30, 40}, UpRight, 24, 24},    {{50, 0}, Right, 40, 0},        {{-50, 0}, Left, 40, 0},
        {{0, 50}, Up, 0, 30},           {{0, -50}, Down, 0, 30},        {{-40, 30}, UpLeft, 32, 18},
        {{-30, -40}, DownLeft, 24, 24}, {{40, -30}, DownRight, 32, 18}, {{48, 20}, Right, 36, 11},
        {{-48, 20}, UpLeft, 36, 11},    {{0, 0}, Left, 8, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", expected.offset.x, expected.offset.y));
        push(kThumb, expected.offset);
        EXPECT_EQ(hero().moveDirection(), expected.direction);
        EXPECT_EQ(hero().stepX, expected.stepX);
        EXPECT_EQ(hero().stepY, expected.stepY);
        EXPECT_EQ(hero().isPressLeft(), expected.offset.x < 0);
        EXPECT_EQ(hero().isPressRight(), expected.offset.x > 0);
    }
}

TEST_F(SteeringTest, TheJoystickLetsGoWhenThePlayerMayNotSteer)
{
    // A finger that lands this far from the joystick does not take hold of it.
    push({400, 200}, {50, 0});
    EXPECT_FALSE(hero().isPressRight());

    push(kThumb, {50, 0});
    ASSERT_TRUE(hero().isPressRight());
    world().setScriptVar(ScriptVar::InputLock, 1);
    // The offset differs from the last one, so that this is a real move made under the lock.
    touches().touchMove(0, kThumb + Point(51, 0));
    EXPECT_FALSE(hero().isPressRight());

    world().setScriptVar(ScriptVar::InputLock, 0);
    touches().touchMove(0, kThumb + Point(52, 0));
    EXPECT_FALSE(hero().isPressRight()) << "the thumb has to land anew";

    world().curState = GameState::Pause;
    push(kThumb, {50, 0});
    EXPECT_FALSE(hero().isPressRight());
}

TEST_F(SteeringTest, AScenarioWaitsForEachStepInTurn)
{
    guide().initKeyConditions(4);
    // Steps 4 and 5 come twice, so a scenario is a sequence and not a set. Ending the following
    // step too early is refused and must not advance the guide.
    for (int step : {2, 3, 4, 5, 4, 5, 6}) {
        EXPECT_FALSE(guide().hitKeyConditionsEnd(GuideStep{step + 1}));
        EXPECT_TRUE(guide().hitKeyConditionsBegin(GuideStep{step}));
        EXPECT_TRUE(guide().hitKeyConditionsEnd(GuideStep{step}));
    }
    EXPECT_FALSE(guide().active);
    EXPECT_EQ(world().scriptVar(ScriptVar::Guide), kGuideOver);

    guide().initKeyConditions(7);
    EXPECT_FALSE(guide().active) << "it has no steps";
}

TEST_F(SteeringTest, AScenarioQueuesBehindTheRunningOne)
{
    guide().initKeyConditions(1);
    EXPECT_FALSE(guide().paused);
    guide().initKeyConditions(15);
    EXPECT_TRUE(guide().paused);
    // This push moves the guide on to ExplainCombo, the step that the rest of the test needs.
    push(kThumb, {50, 0});
    ASSERT_TRUE(guide().isShowing(GuideStep::ExplainCombo));

    world().gameControl->EnableSpecialGrid(GuideStep::ExplainCombo);
    push(kThumb, {50, 0});
    EXPECT_FALSE(guide().active) << "a tap anywhere ends this step";
    EXPECT_FALSE(guide().paused);
    EXPECT_FALSE(hero().isPressRight()) << "and reaches nothing else";
}

} // namespace
} // namespace game
