/*
 * Checks which touches the control gate swallows: a guide step, while enabled, decides by its
 * rectangle, and otherwise a counted lock on the hero does.
 */
#include "core/input/GameControl.h"

#include <gtest/gtest.h>

namespace game {
namespace {

bool swallows(GameControl& gate, Point location)
{
    return gate.touchBegan({.location = location});
}

TEST(InputGateTest, LetsThroughOnlyTheGuidedRectangle)
{
    const RefPtr<GameControl> gate = makeRef<GameControl>();
    gate->DisableControlHero();
    gate->EnableSpecialGrid(GuideStep::BlockAll);
    EXPECT_TRUE(swallows(*gate, {500, 200}));

    gate->EnableSpecialGrid(GuideStep::StartDungeon);
    EXPECT_FALSE(swallows(*gate, {500, 200})) << "the guide goes before the hero's lock";
    // The right edge belongs to the rectangle: 680 passes and 681 is swallowed.
    EXPECT_FALSE(swallows(*gate, {680, 270}));
    EXPECT_TRUE(swallows(*gate, {681, 270}));
    EXPECT_TRUE(swallows(*gate, {10, 10}));

    gate->DisableSpecialGrid(GuideStep::StartDungeon);
    EXPECT_TRUE(swallows(*gate, {500, 200}));
}

TEST(InputGateTest, LocksNestAndNeverGoIntoDebt)
{
    const RefPtr<GameControl> gate = makeRef<GameControl>();
    gate->DisableControlHero();
    gate->DisableControlHero();
    gate->EnableControlHero();
    EXPECT_TRUE(swallows(*gate, {10, 10}));
    gate->EnableControlHero();
    EXPECT_FALSE(swallows(*gate, {10, 10}));
    // This release has no lock to undo. If the count fell below zero, the next lock would only
    // bring it back to zero and let touches through.
    gate->EnableControlHero();
    gate->DisableControlHero();
    EXPECT_TRUE(swallows(*gate, {10, 10}));
}

} // namespace
} // namespace game
