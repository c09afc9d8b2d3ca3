#pragma once

#include "core/ids/DungeonMode.h"

namespace game {

/// What a kill that is worth `base` gives; at least 1. `levelGap` is the victim's level less the hero's.
int killExperience(int base, int levelGap, DungeonMode mode, bool online);

} // namespace game
