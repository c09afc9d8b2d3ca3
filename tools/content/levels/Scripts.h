#pragma once

#include "levels/Level.h"

namespace content::levels {

/// Compiles the scripts of the level and of its objects, and adds the triggers that carry them.
void compileScripts(Level& level);

/// Appends the commands of a list of steps.
void compileSteps(Level& level, const Yaml& steps, std::vector<Command>& commands);
Command setVariable(int variable, int value, const Yaml& source);
/// The number of a mission's state.
int readMissionState(const Yaml& state);

/// Fails on what would lock the game, lose something to a skip, or repeat for ever.
void checkScripts(const Level& level);

} // namespace content::levels
