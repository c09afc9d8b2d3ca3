/*
 * Checks the arithmetic of killExperience and the placing done by guideLookOf with tables of
 * inputs and expected results, without starting a game.
 */
#include "forms/overlay/GuideLook.h"
#include "forms/overlay/KillExperience.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(KillExperience, FollowsTheLevelGap)
{
    // For a base of 100, each level below zero costs 3, so -10 gives 70, and each level above 5
    // adds 10, so 10 gives 150. Beyond -14 and 15 the result drops to 20.
    constexpr std::pair<int, int> kByGap[] = {{-15, 20}, {-14, 58}, {-10, 70}, {0, 100}, {5, 100},
                                              {6, 110},  {10, 150}, {15, 200}, {16, 20}};
    for (const auto& [gap, expected] : kByGap)
        EXPECT_EQ(killExperience(100, gap, DungeonMode::Story, false), expected) << "gap " << gap;
}

TEST(KillExperience, TruncatesAfterEachFactorAndGivesAtLeastOne)
{
    using enum DungeonMode;
    // Compete triples online and gives half as much again offline. A base of 4 at gap -20 comes to
    // 0.8, is cut to 0 and then raised to 1.
    const struct {
        int base, gap;
        DungeonMode mode;
        bool online;
        int expected;
    } cases[] = {
        {200, 0, Compete, true, 600}, {100, 0, Compete, false, 150},  {100, 0, GodTower, true, 150},
        {7, 0, TrialTower, false, 8}, {9, 15, TrialTower, false, 20}, {100, 0, Epic, true, 100},
        {0, 0, Story, false, 1},      {4, -20, Story, false, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(killExperience(c.base, c.gap, c.mode, c.online), c.expected) << c.base << " in " << toInt(c.mode);
}

TEST(GuideLook, PlacesTheHintAndTheHandByStep)
{
    // The odd width shows that halves are dropped: 300 + 50 gives 350. With a box 200 wide, a hint
    // left of the grid starts at 100, and one to its right at 401.
    constexpr Rect kGrid{300, 200, 101, 40};
    constexpr Point kMiddle{350, 220};
    const struct {
        int step;
        GuideLook expected;
    } cases[] = {
        {0, {{}, kMiddle, 2}},
        {2, {Point{100, 200}, kMiddle, 3}},
        {3, {Point{401, 200}, kMiddle, 3}},
        {4, {Point{250, 240}, kMiddle, 3}},
        {12, {{}, Point{620, 190}, 7}},
        {23, {Point{300, 130}, Point{270, 150}, 3}},
        {31, {Point{250, 240}, {}, 3}},
        {33, {Point{200, 130}, kMiddle, 3}},
        {39, {Point{401, 200}, Point{40, 345}, 3}},
        {59, {{}, Point{331, 230}, 3}},
        {71, {Point{250, 150}, kMiddle, 3}},
        {76, {{}, Point{400, 240}, 12}},
        {100, {{}, kMiddle, 3}},
    };
    for (const auto& [step, expected] : cases) {
        const GuideLook look = guideLookOf(GuideStep{step}, kGrid, {200, 50});
        EXPECT_TRUE(look.text == expected.text) << "step " << step;
        EXPECT_TRUE(look.hand == expected.hand) << "step " << step;
        EXPECT_EQ(look.handMovement, expected.handMovement) << "step " << step;
    }
}

} // namespace
} // namespace game
