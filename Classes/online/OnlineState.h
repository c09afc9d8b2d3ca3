#pragma once

namespace game {

/// What the world remembers of the game server.
struct OnlineState {
    int opponentCacheUses = 0; ///< How often the cached random opponents have been drawn from.
};

} // namespace game
