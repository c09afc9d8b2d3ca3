#pragma once

#include "levels/Level.h"

namespace content::levels {

/// The heroes, the speakers and the townspeople.
Yaml readCast(Job& job);

/// Gives a slot to the heroes, the root, the spawn templates, the named objects and the arenas with their monsters.
void placeObjects(Level& level);

/// Makes the level's tracks, in the order of its `cutscenes`.
void compileCutScenes(Level& level);

} // namespace content::levels
