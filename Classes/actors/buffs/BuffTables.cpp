/*
 * Answers whether a buff id belongs to a named group, by searching one fixed row of ids.
 */
#include "actors/buffs/BuffTables.h"

#include "actors/ZObject.h"

#include <algorithm>

namespace game {
namespace {

/// Buff ids, ended by 0.
using BuffRow = std::array<int, kBuffIdCount - 1>;

// Two rows use this list. The fourth row spells out the same ids before 47 and 32, so a change
// here does not reach it.
constexpr BuffRow kDebuffs{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 33, 41};

// `BuffTable` names the rows that are read.
constexpr EnumArray<BuffTable, BuffRow, 20> kBuffArray{{
    BuffRow{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 26, 28, 29, 30, 31, 35, 40, 42},
    kDebuffs,
    kDebuffs,
    BuffRow{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 33, 41, 47, 32},
    BuffRow{27},
    BuffRow{32},
    BuffRow{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 28, 29, 30, 31},
    BuffRow{13, 14, 15, 16},
    BuffRow{50},
    BuffRow{48},
    BuffRow{45, 46},
    BuffRow{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 29, 30, 31, 35, 40},
}};

} // namespace

bool isInBuffTable(BuffTable table, BuffId id)
{
    // Short rows are filled up with 0, which must not count as a match for `None`.
    return id != BuffId::None && std::ranges::count(kBuffArray[table], toInt(id)) != 0;
}

} // namespace game
