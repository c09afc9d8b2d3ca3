#pragma once

#include "core/Engine.h"

#include <vector>

namespace game {

/// A cut-scene track: where its actors stand and what they play, key by key.
struct GameTrailer : Ref {
    struct Key {
        int tick = 0;
        int column = 0; ///< Of the actor's animation row.
        int x = 0;
        int y = 0;
        bool entersState = false; ///< The actor enters the state that shows the column, and moves by itself.
    };
    struct Actor {
        int slot = 0;
        std::vector<Key> keys; ///< In rising time.
    };

    std::vector<Actor> actors;
    int duration = 0; ///< The tick of the last key.
};

} // namespace game
