/*
 * Decides whether a touch gets past the gate. A bit set holds the enabled guide steps: while any
 * bit is set, a touch passes only inside the rectangle of an enabled step, and a step that a tap
 * anywhere ends takes the touch for itself. With no bit set, the counter of hero locks decides
 * instead. A result of true claims the touch, so it does not go on to the game.
 */
#include "core/input/GameControl.h"

#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kGateTouchPriority = -1000;

// `step` is the value of a `GuideStep`, and `rect` holds x, y, width and height. Step 0 spans 64
// to 196 across and 34 to 166 in height, which centres it on `HRocker::kRestPoint`.
struct Grid {
    int step;
    Rect rect;
};

// Each layout must keep its guided control under the step's rectangle, or the guide locks the game.
constexpr Grid kGrids[] = {
    {0, {64, 34, 132, 132}},    {1, {684, 14, 92, 92}},     {2, {740, 424, 80, 80}},    {3, {3, 325, 150, 40}},
    {4, {470, 310, 80, 78}},    {5, {442, 28, 70, 31}},     {6, {0, 420, 60, 60}},      {7, {16, 385, 80, 80}},
    {8, {460, 10, 60, 60}},     {9, {540, 10, 60, 60}},     {10, {0, 375, 330, 100}},   {11, {261, 0, 170, 60}},
    {12, {450, 0, 360, 200}},   {13, {736, 413, 80, 80}},   {14, {165, 278, 80, 78}},   {15, {506, 27, 70, 30}},
    {16, {203, 132, 194, 40}},  {17, {10, 1, 128, 104}},    {18, {200, 218, 105, 104}}, {19, {330, 218, 105, 104}},
    {20, {200, 108, 105, 104}}, {21, {330, 108, 105, 104}}, {22, {265, 206, 110, 108}}, {23, {175, 120, 450, 280}},
    {24, {265, 206, 110, 108}}, {25, {175, 120, 450, 280}}, {26, {655, 15, 60, 60}},    {27, {610, 80, 60, 60}},
    {28, {610, 80, 60, 60}},    {29, {610, 80, 60, 60}},    {30, {610, 80, 60, 60}},    {31, {450, 0, 360, 200}},
    {32, {562, 308, 80, 80}},   {33, {562, 308, 80, 80}},   {34, {658, 308, 80, 80}},   {35, {658, 308, 80, 80}},
    {36, {442, 28, 70, 31}},    {37, {442, 28, 70, 31}},    {38, {0, 420, 60, 60}},     {39, {10, 330, 80, 20}},
    {40, {250, 145, 300, 200}}, {41, {736, 424, 80, 80}},   {42, {3, 190, 150, 40}},    {43, {429, 304, 32, 32}},
    {44, {656, 42, 125, 30}},   {45, {0, 420, 60, 60}},     {46, {304, 381, 60, 50}},   {47, {205, 375, 50, 50}},
    {48, {660, 390, 56, 56}},   {49, {420, 20, 140, 40}},   {50, {480, 190, 200, 80}},  {51, {475, 120, 90, 40}},
    {52, {248, 378, 74, 32}},   {53, {552, 7, 60, 60}},     {54, {470, 10, 60, 60}},    {55, {202, 185, 116, 150}},
    {56, {530, 0, 200, 76}},    {57, {258, 0, 64, 64}},     {58, {3, 150, 150, 40}},    {59, {225, 190, 350, 140}},
    {60, {368, 0, 64, 64}},     {61, {258, 0, 64, 64}},     {62, {313, 88, 64, 64}},    {63, {368, 0, 64, 64}},
    {64, {375, 100, 120, 60}},  {65, {402, 10, 50, 50}},    {66, {340, 130, 120, 60}},  {67, {430, 65, 180, 290}},
    {68, {430, 65, 180, 290}},  {69, {450, 0, 200, 80}},    {70, {550, 290, 40, 40}},   {71, {310, 368, 140, 44}},
    {72, {580, 385, 60, 70}},   {73, {580, 385, 60, 70}},   {74, {660, 390, 56, 56}},   {75, {470, 10, 60, 60}},
    {76, {405, 15, 50, 50}},    {127, {-100, -100, 1, 1}},
};

// The order counts: if several of these steps are enabled, a tap ends the one that stands first
// here.
constexpr GuideStep kTapAnywhereSteps[] = {
    GuideStep::ExplainBars,  GuideStep::ExplainPotions, GuideStep::ExplainSkills,  GuideStep::ExplainMenu,
    GuideStep::ExplainCombo, GuideStep::ExplainTitle,   GuideStep::PointAtFriends, GuideStep::PointAtArena,
    GuideStep::PointAtTower, GuideStep::PointAtEpic,    GuideStep::CloseSkills,
};

// Guards the bit set, whose index operator does not check its range. The last value that passes is
// 127.
bool isGrid(GuideStep grid)
{
    return isWithin(toInt(grid), 0, kGuideStepCount - 1);
}

} // namespace

GameControl::GameControl()
{
    setTouchMode(platform::TouchMode::Swallowing, kGateTouchPriority);
    setTouchEnabled(true);
}

bool GameControl::touchBegan(const platform::Touch& touch)
{
    if (!isNeedCheck())
        return checkControlHero();
    // A step that a tap anywhere ends is tried first, and its tap is swallowed even inside a
    // rectangle. With `BlockAll` alone enabled, no touch on the screen hits the rectangle at -100,
    // so all are claimed.
    return checkFullScreenGrid() || !checkSpecialGrid(touch.location);
}

// Gives the same answer as `touchBegan` but ends no step, so asking changes nothing.
bool GameControl::wouldClaim(Point location)
{
    if (!isNeedCheck())
        return checkControlHero();
    return shownTapAnywhereStep() || !checkSpecialGrid(location);
}

void GameControl::EnableSpecialGrid(GuideStep grid)
{
    if (isGrid(grid))
        m_enabledGrids[toInt(grid)] = true;
}

void GameControl::DisableSpecialGrid(GuideStep grid)
{
    if (isGrid(grid))
        m_enabledGrids[toInt(grid)] = false;
}

bool GameControl::checkSpecialGrid(Point point) const
{
    // An enabled step without a row in the table adds no opening. If it is the only one enabled,
    // each touch is claimed.
    return std::ranges::any_of(
        kGrids, [&](const Grid& grid) { return m_enabledGrids[grid.step] && grid.rect.contains(point); });
}

const GuideStep* GameControl::shownTapAnywhereStep() const
{
    const auto* const step =
        std::ranges::find_if(kTapAnywhereSteps, [&](GuideStep candidate) { return m_enabledGrids[toInt(candidate)]; });
    return step == std::end(kTapAnywhereSteps) ? nullptr : step;
}

bool GameControl::checkFullScreenGrid()
{
    const GuideStep* step = shownTapAnywhereStep();
    if (!step)
        return false;
    // `step` points into the constant list, so it stays valid whatever ending the step does to the
    // bits. The touch is claimed even if `KeyCondition` shows another step and ignores this call.
    world().keyCondition->hitKeyConditionsEnd(*step);
    return true;
}

bool GameControl::endsAtATapAnywhere(GuideStep step)
{
    return std::ranges::count(kTapAnywhereSteps, step) > 0;
}

Rect GameControl::getSpecialGridArray(GuideStep grid)
{
    const Grid* found = std::ranges::find(kGrids, toInt(grid), &Grid::step);
    return found == std::end(kGrids) ? Rect() : found->rect;
}

void GameControl::EnableControlHero()
{
    // Stops at zero, because `checkControlHero` takes any other count, even -1, as locked. After
    // two locks, one unlock leaves the count at 1 and the hero still locked.
    m_heroLocks = std::max(m_heroLocks - 1, 0);
}

} // namespace game
