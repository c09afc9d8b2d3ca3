/*
 * Works out, for a tutorial step and the rectangle it highlights, where the hint box and the
 * pointing hand go and which form holds the control. The answers come from tables keyed by the
 * step's number, with a hand tapping the middle of the grid as the default. Nothing is stored
 * between calls, so the same input gives the same look.
 */
#include "forms/overlay/GuideLook.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int kTapMovement = 3;
constexpr float kGapBelowPoints = 20;
// Measured from the grid's lower right corner. A grid that ends at x = 500 and starts at y = 100
// puts the hand at (430, 130).
constexpr Point kFromMessageCorner{-70, 30};

// The steps that have a hint box, by its place beside the grid.
constexpr int kRightBelow[] = {3, 5, 6, 7, 36, 37, 38, 39, 40, 42, 43, 45, 49, 57, 58, 60, 61, 62, 63};
constexpr int kLeft[] = {2, 8, 9, 15, 26, 41, 44};
constexpr int kAbove[] = {4,  14, 16, 18, 21, 22, 24, 27, 28, 29, 30, 31, 46, 47,
                          50, 51, 52, 53, 54, 55, 56, 64, 65, 67, 68, 69, 70};
constexpr int kBelowLeft[] = {23, 25};
constexpr int kBelowHalfLeft[] = {32, 33, 34, 35};
constexpr int kBelow[] = {48, 71, 72};

/// The steps whose hand does not simply tap the middle of the grid.
struct SpecialHand {
    int step;
    int movement;
    // Empty means the middle of the grid; otherwise a fixed point that ignores the grid.
    std::optional<Point> position;
};
constexpr SpecialHand kSpecialHands[] = {
    {0, 2, {}},
    {1, 4, {}},
    {10, 5, Point{327, 410}},
    {11, 6, Point{345, 135}},
    {12, 7, Point{620, 190}},
    {13, 8, Point{650, 440}},
    {23, kTapMovement, Point{270, 150}},
    {25, kTapMovement, Point{270, 150}},
    {39, kTapMovement, Point{40, 345}},
    {73, 9, Point{400, 240}},
    {74, 10, Point{400, 240}},
    {75, 11, Point{400, 240}},
    {76, 12, Point{400, 240}},
};

struct Holder {
    // The list does not own its numbers. They live as long as `kHolders` because the table is
    // filled in place; giving `Holder` a constructor would end that.
    FormId form;
    std::initializer_list<int> steps;
};
// Each layout must keep the step's control under the middle of its grid.
const Holder kHolders[] = {
    {FormId::Hud, {1, 2, 7, 8, 9, 26, 27, 28, 29, 30, 39, 41, 46, 48, 53, 54, 57, 60, 61, 62, 63, 65, 72}},
    {FormId::HeroMenu, {3, 4, 5, 6, 18, 21, 42, 43, 52, 58, 71}},
    {FormId::BuffDisplay, {40}},
    {FormId::SacrificeType, {22}},
    {FormId::SacrificeResult, {23}},
    {FormId::MilitaryTitle, {49}},
    {FormId::SelectLevel, {50}},
    {FormId::LevelEntry, {51}},
    {FormId::TowerMode, {55}},
    {FormId::SelectTower, {56}},
    {FormId::MessageBox, {59}},
    {FormId::Revive, {66}},
    {FormId::ModeChoice, {67, 68}},
    {FormId::PlayerRegister, {70}},
};

// Drops the fraction towards zero: 12.7 becomes 12 and -3.7 becomes -3.
Point whole(float x, float y)
{
    return {std::trunc(x), std::trunc(y)};
}

// Gives the box's lower left corner, with y growing upwards. For a grid at (100, 200) of 80 by 60
// and a box of 200 by 50, left gives (-100, 200), above (40, 260) and below left (100, 130). No
// step stands in two lists, so the order of the tests does not matter; a step in none has no box.
std::optional<Point> textPosition(GuideStep step, Rect grid, Size box)
{
    const auto isIn = [step](const auto& steps) { return std::ranges::count(steps, toInt(step)) > 0; };
    const float centred = grid.center().x - box.width / 2;
    if (isIn(kRightBelow))
        return whole(grid.maxX(), grid.y);
    if (isIn(kLeft))
        return whole(grid.x - box.width, grid.y);
    if (isIn(kAbove))
        return whole(centred, grid.maxY());
    if (isIn(kBelowLeft))
        return whole(grid.x, grid.y - box.height - kGapBelowPoints);
    // Centres the box on the grid's left edge, not on its middle.
    if (isIn(kBelowHalfLeft))
        return whole(grid.x - box.width / 2, grid.y - box.height - kGapBelowPoints);
    if (isIn(kBelow))
        return whole(centred, grid.y - box.height);
    return std::nullopt;
}

} // namespace

// Starts from the default look and changes only what differs. A special row without a position
// keeps the middle, as step 0 does with movement 2. The table comes first, so a step listed there
// never reaches the named cases below it.
GuideLook guideLookOf(GuideStep step, Rect grid, Size textBox)
{
    GuideLook look{textPosition(step, grid, textBox), whole(grid.center().x, grid.center().y), kTapMovement};
    const auto* special = std::ranges::find(kSpecialHands, toInt(step), &SpecialHand::step);
    if (special != std::end(kSpecialHands)) {
        look.hand = special->position.value_or(*look.hand);
        look.handMovement = special->movement;
    } else if (step == GuideStep::CloseMessage) {
        look.hand = whole(grid.maxX() + kFromMessageCorner.x, grid.y + kFromMessageCorner.y);
    } else if (step == GuideStep::ExplainCombo) {
        // Only the position is cleared and the movement number stays, so an empty `hand` is what
        // says that no hand is shown.
        look.hand.reset();
    }
    return look;
}

// Gives nothing for a step that no row lists, such as 0 or 10. Each listed step stands in one row
// only, so the first match is the only one.
std::optional<FormId> guideHolderOf(GuideStep step)
{
    for (const Holder& holder : kHolders) {
        if (std::ranges::count(holder.steps, toInt(step)) > 0)
            return holder.form;
    }
    return std::nullopt;
}

} // namespace game
