#pragma once

namespace game {

class ZHero;

/// Readies the boxes of the tower floor that this dungeon is, after a clear or a sweep.
void markFloorCleared(ZHero& hero, int dungeonId);

} // namespace game
