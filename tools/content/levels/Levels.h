#pragma once

#include "frame/Plan.h"

namespace content {

/// Compiles content/levels (docs/levels.md), and declares each level's name as a "level".
void planLevels(Plan& plan);

} // namespace content
