#pragma once

#include "frame/Plan.h"

namespace content {

/// content/game/: "gameData.bin" and the tables that go with it. See docs/items.md.
void planGameData(Plan& plan);

} // namespace content
