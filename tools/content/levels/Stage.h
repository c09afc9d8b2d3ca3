#pragma once

#include "levels/Level.h"

namespace content::levels {

/// The heroes, the speakers and the townspeople.
Yaml readCast(Job& job);

/// Gives a slot to the heroes, the root, the spawn templates, the named objects and the arenas with their monsters.
void placeObjects(Level& level);

/// Each member of each wave of an arena, one for each of a `count`.
std::vector<Yaml> arenaMembers(const Yaml& arena);

/// Refuses a boss, a hazard, a person of the cast or a prop that no level of the game puts before the player.
void checkEverythingAppears(Job& job, const std::vector<Yaml>& levels);

/// Makes the level's tracks, in the order of its `cutscenes`.
void compileCutScenes(Level& level);

} // namespace content::levels
