#pragma once

// Projectiles, effects, summons and the looks of buffs (docs/effects.md). It declares the names of the kinds
// "particle" and "summon".

#include "frame/Plan.h"

namespace content {

void planEffects(Plan& plan);

} // namespace content
