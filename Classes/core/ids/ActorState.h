#pragma once

#include "core/ids/Enum.h"

namespace game {

/// The states that actors share. Each class names its own further ones, from `FirstOwn` up.
enum class ActorState {
    Stand = 0,
    Move = 1,
    AutoMove = 2, ///< A script walks the actor.
    Action = 3,   ///< A script or a cut-scene plays one of its animations.
    Walk = 4,
    Attack = 5,
    Hurt = 6,
    Die = 7,
    Find = 8,
    Down = 9,
    HitUp = 10, ///< Launched or pushed back.
    UpToDown = 11,
    FallDown = 12,
    Landing = 13,
    FirstOwn = 14,

    // Heroes and ordinary monsters.
    Attack1 = 14,
    Attack2 = 15,
    Attack3 = 16,
    Hurt1 = 17,
    Hurt2 = 18,
    Hurt3 = 19,
    Hurt4 = 20,
};

constexpr ActorState operator+(ActorState state, int steps)
{
    return ActorState{toInt(state) + steps};
}

} // namespace game
