#pragma once

#include "core/ids/Enum.h"

namespace game {

/// The bits of `BaseInfo::Flags`.
enum class ActorFlag {
    Dormant = 0x1,   ///< Shows no health bar.
    KeyMember = 0x4, ///< Its battle ends when all key members are dead.
    Visible = 0x40,
    WakeOnScreen = 0x80,
    WakeAtOnce = 0x100,
    StartsFacingLeft = 0x200,
    Active = 0x10000,
    Finished = 0x20000,    ///< Dead, or a battle that is won.
    Removed = 0x40000,     ///< Takes no more turns.
    TalkRequest = 0x80000, ///< Set on the hero for one tick.
};

} // namespace game
