#pragma once

#include "core/ids/DungeonMode.h"

namespace game {

class ZHero;

/// The index of the floor that comes next today.
int& towerLevel(DungeonMode tower);
/// The tries left today.
int& towerTries(DungeonMode tower);

/// Readies the boxes of the tower floor that this dungeon is, after a clear or a sweep.
void markFloorCleared(ZHero& hero, int dungeonId);

} // namespace game
