#pragma once

#include "core/tables/Prize.h"

#include <functional>
#include <optional>
#include <span>

// The rolls behind the reward records. They deal in ids; the records turn those into items.

namespace game {

struct SweepReward;

/// The level of an equipment template; none when there is no such template.
using EquipmentLevels = std::function<std::optional<int>(int id)>;
/// The `EquipmentLevels` of the shipped templates.
std::optional<int> equipmentLevel(int id);

/// One prize of a drop group, with equipment as near to `level` as the drawn rate group has it.
/// None, and an error in the log, when the group has nothing to give.
std::optional<Prize> rollDrop(int dropGroup, int level, const EquipmentLevels& levelOf);

/// As `rollDrop`, but it looks upward from `level` first, and takes a rate group whatever its minimum level.
std::optional<Prize> rollSacrifice(int dropGroup, int level, const EquipmentLevels& levelOf);

/// The same for a box of the results screen, which prefers equipment a little above `level`.
std::optional<Prize> rollResultsBox(int dropGroup, int level, const EquipmentLevels& levelOf);

/// Rolls every drop slot of a sweep, and calls `drop` with the slot's drop group for each success.
void rollDropSlots(const SweepReward& sweep, const std::function<void(int dropGroup)>& drop);

/// At least `size` of the candidates near `heroLevel`, or none when none has a playable level. Each wider search
/// adds the nearer ones again, which makes them likelier.
std::vector<int> poolNearLevel(std::span<const int> candidates, int size, int heroLevel,
                               const EquipmentLevels& levelOf);

/// Up to `count` entries of the pool, in the order of drawing.
std::vector<int> drawOffers(std::vector<int> pool, int count);

/// Makes the first `count` chapter awards due. True when that changed one.
bool makeAwardsDue(int count);

} // namespace game
