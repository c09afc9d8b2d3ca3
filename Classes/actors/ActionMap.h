#pragma once

// Which column of the animation index ("XAction.bin") shows which state of an actor.
//
// Every state has a column in every row, so a new actor needs no change here. It is the index that says whether the
// actor has an animation for the state, by holding -1 where it has none:
//
//     const int column = actionColumn(row, state);
//     const int animation = column < 0 ? -1 : ZTools::getAni(row, column); // below 0: no animation
//
// Treat both cases alike: in setState, in a summon's attack chain and in getStateIndexBystid. The content compiler
// includes this header to lay out the index, so it must not depend on the rest of the game.

#include "core/ids/ActorRow.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace game {

constexpr int kActionRowCount = 103;
constexpr int kActionStateCount = 100;

namespace detail {

using ActionRow = std::array<std::int32_t, kActionStateCount>;

constexpr ActionRow plainActionRow()
{
    ActionRow row{};
    for (int state = 0; state < kActionStateCount; ++state)
        row[state] = state;
    return row;
}

/// The hero selection shows a hero's three attacks by column, so the heroes' rows are ordered differently.
constexpr ActionRow heroActionRow(int lastAttackColumn)
{
    const std::pair<int, int> columnOfState[] = {{2, 5},   {5, 21},  {6, 7},   {7, 19},  {10, 12},
                                                 {11, 13}, {12, 14}, {13, 15}, {14, 22}, {16, lastAttackColumn}};
    ActionRow row = plainActionRow();
    // Swapping keeps one column for each state.
    for (const auto& [state, column] : columnOfState) {
        int holder = 0;
        while (row[holder] != column)
            ++holder;
        std::swap(row[holder], row[state]);
    }
    return row;
}

/// A rival's skills begin at state 26, and show the columns of its hero's skill states.
constexpr ActionRow rivalActionRow(ActionRow row, int firstHeroSkillState, int lastHeroSkillState)
{
    std::rotate(row.begin() + 26, row.begin() + firstHeroSkillState, row.begin() + lastHeroSkillState + 1);
    return row;
}

inline constexpr ActionRow kPlainActionRow = plainActionRow();
inline constexpr ActionRow kHero0ActionRow = heroActionRow(23);
inline constexpr ActionRow kHero1ActionRow = heroActionRow(24);
inline constexpr ActionRow kRival0ActionRow = rivalActionRow(kHero0ActionRow, 53, 72);
inline constexpr ActionRow kRival1ActionRow = rivalActionRow(kHero1ActionRow, 28, 52);

} // namespace detail

/// `kZObjActionMap[row][state]` is a column.
struct ActionMap {
    constexpr const detail::ActionRow& operator[](int row) const
    {
        if (row == kHero0Row)
            return detail::kHero0ActionRow;
        if (row == kHero1Row)
            return detail::kHero1ActionRow;
        if (row == kRival0Row)
            return detail::kRival0ActionRow;
        if (row == kRival1Row)
            return detail::kRival1ActionRow;
        return detail::kPlainActionRow;
    }
};
inline constexpr ActionMap kZObjActionMap;

/// The column for a state, or -1 when the row or the state is out of range.
constexpr int actionColumn(int row, int state)
{
    if (row < 0 || row >= kActionRowCount || state < 0 || state >= kActionStateCount)
        return -1;
    return kZObjActionMap[row][state];
}

/// The column for a state as a rig numbers it. A rival wears its hero's rig, so there the hero's states count.
constexpr int rigColumn(int row, int state)
{
    return actionColumn(row == kRival0Row ? kHero0Row : row == kRival1Row ? kHero1Row : row, state);
}

/// The first state that a column shows, or -1.
constexpr int actionState(int row, int column)
{
    for (int state = 0; column >= 0 && state < kActionStateCount; ++state) {
        if (actionColumn(row, state) == column)
            return state;
    }
    return -1;
}

} // namespace game
