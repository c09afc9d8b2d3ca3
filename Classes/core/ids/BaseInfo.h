#pragma once

#include "core/ids/Enum.h"

namespace game {

/// The entries of an actor's `baseInfo`, in the order of the level file.
enum class BaseInfo {
    ClassId = 0,
    Row = 1,  ///< The animation row.
    Slot = 2, ///< The actor's place in the object table.
    State = 3,
    DrawLayer = 4, ///< Higher layers are drawn first.
    Flags = 5,
    X = 6,
    Y = 7, ///< Grows downward. Lifted while the actor is launched.
    MoveDirection = 8,
    Facing = 9,
    PreviousState = 10,
    BornState = 12,
};

constexpr int kBaseInfoCount = 14;
constexpr BaseInfo BASEINFO_OBJID = BaseInfo::Row;

using BaseInfoArray = EnumArray<BaseInfo, int, kBaseInfoCount>;

} // namespace game
