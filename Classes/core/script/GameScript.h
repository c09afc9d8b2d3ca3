#pragma once

#include "core/script/ScriptCodes.h"
#include "core/text/GbkText.h"

#include <utility>
#include <vector>

namespace game {

class DataInputStream;

struct ScriptCondition {
    ConditionKind kind = ConditionKind::Variable;
    int sub = 0; ///< A `BelongingKind`, for `ConditionKind::Belonging`.
    int extra = 0;
    int index = 0; ///< The variable, mission, `HeroValue` or goods class.
    int op = 0;    ///< For `ZTools::compare`.
    int value = 0;
};

/// One command of a script. `CommandKind` says which operands each one reads.
struct GameScriptResult {
    using Pairs = std::vector<std::pair<int, int>>;

    CommandKind kind = CommandKind::Give;
    int p1 = 0;
    int p2 = 0;  ///< The object's slot.
    int p3 = 0;  ///< The dialog's side.
    int p4 = 0;  ///< What is meant: a variable, level, mission, goods class or weapon.
    int p5 = 0;  ///< The operation.
    int p6 = 0;  ///< The value, state, time or amount.
    int p7 = 0;  ///< x
    int p8 = 0;  ///< y
    int p9 = 0;  ///< The facing.
    int p10 = 0; ///< The animation column.
    std::vector<GameScriptResult> children{};
    Pairs pairs1{};
    Pairs pairs2{};
    GbkText text{};
};

/// A script of a level's object. It starts whenever its trigger and all its conditions hold.
struct GameScript {
    ScriptTrigger trigger = ScriptTrigger::Always;
    std::vector<ScriptCondition> conditions;
    std::vector<GameScriptResult> commands;
};

/// Reads the scripts of one object. The stream fails on counts that it cannot hold and on commands nested too deeply.
std::vector<GameScript> readScripts(DataInputStream& stream);
GameScriptResult readAGameScriptResult(DataInputStream& stream, int depth = 0);

} // namespace game
