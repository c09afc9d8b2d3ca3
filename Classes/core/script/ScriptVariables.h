#pragma once

#include "core/script/ScriptSystem.h"

namespace game {

/// Whether the world has that variable. A number that names none is an error in the log.
bool checkScriptVariable(int number);

/// Runs a `CommandKind::Variable`. Most variables just take the value; writing to some is an order to the game.
ScriptFlow writeScriptVariable(const GameScriptResult& command, bool skipping);

} // namespace game
